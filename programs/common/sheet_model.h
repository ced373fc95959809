#pragma once

#include "core/sheets/sheet_template.h"
#include "energy/system_state.h"
#include "programs/common/energy_options.h"
#include "programs/common/template_options.h"

namespace sheetmc {

/// What the two searches and the scan share: one set of chains that is laid out again and again.
/// Nothing moves within a structure, so the cells have no skin and no rows are kept.
struct sheet_model {
  chemistry chains;
  system_state state;

  /// The length that a template's chain period is computed with.
  int chainlength() const { return chains.kinds.front().length(); }

  /// The energy of the structure that a builder has just left in `state.config`. Ends the run if
  /// its box is too small.
  double score(int Nleaves);
};

sheet_model read_sheet_model(command_line words, const energy_defaults& defaults);

/// The defaults of the two programs that build a bilayer from a monolayer template.
inline constexpr energy_defaults bilayer_defaults = {"13.27", "0", "20"};

/// The monolayer template that `-inputfile` names.
monolayer read_monolayer(command_line words, const sheet_model& model);

}  // namespace sheetmc
