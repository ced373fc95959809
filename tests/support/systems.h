#pragma once

#include "core/files/configuration_file.h"
#include "core/sheets/sheet_template.h"
#include "energy/system_state.h"
#include "tests/support/testing.h"

// Systems to test with, and the slow, obvious calculations to hold the fast ones against.

namespace sheetmc {

chemistry chemistry_of(const std::string& words, int terminuscode = 0);

/// Not yet placed.
configuration chains_of(const std::string& words, int terminuscode = 0);

/// The templates of tests/data, in a box 100 high.
monolayer sound_monolayer(int chainlength = 17);
bilayer sound_bilayer(int chainlength = 17);

/// 24 chains of 17 monomers without overlap; 12 in one leaf under 20 Å of vacuum.
configuration bilayer_system();
configuration monolayer_system();
force_field slab_field();

/// Chains of `words` with the monolayer's shape, scattered through a box without overlap.
configuration solution(const std::string& words, int terminuscode, double_triple box,
                       const force_field& field = {});

/// Moves everything through the periodic box.
void translate_all(configuration& config, double_triple shift);

/// `bilayer_system`, about 25 Å thick, with its middle at `middle` in a box of another height.
configuration bilayer_in_box(double boxheight, double middle);

void store(const std::string& path, const configuration& config, const chemistry& chains,
           int interface = 0);

/// Every pair, bond and bend, one by one.
double all_pairs_total(const configuration& config, const force_field& field);
inline double all_pairs_total(const system_state& state) {
  return all_pairs_total(state.config, state.field);
}

/// Equal up to the rounding of a sum of this size, or both +infinity.
void expect_same_energy(double actual, double expected, double tolerance = 1e-7);

/// The cell lists hold each node where it is, the rows hold exactly the pairs within the cut-off,
/// each once, and the caches are current.
void expect_lists_current(const system_state& state);

}  // namespace sheetmc
