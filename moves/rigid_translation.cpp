/*
 * Shifts a whole chain or bilayer as a rigid body and accepts or rejects the shift by one
 * Metropolis test. Each public function draws a body at random and passes its index range, with a
 * filter for the partners outside it, to one shared routine. The state is only read until the test
 * passes, so a rejected move has nothing to undo.
 */
#include "moves/rigid_translation.h"

#include <vector>

#include "core/math/metropolis.h"
#include "core/model/unwrapping.h"
#include "energy/partner_sums.h"
#include "moves/commit.h"
#include "moves/rigid_body.h"

namespace sheetmc {
namespace {

/// Moves the nodes of `range` for which the filter `outside` is false.
template <class Filter>
void translate_body(system_state& state, index_range range, Filter outside, double step,
                    double kT) {
  const double_triple shift = random_displacement(step);
  const auto shifted = [&](int i) {
    return displaced(state.config.nodes[i], shift, state.config.box_dimension);
  };
  const auto inside = [&](const node& site) { return !outside(no_node, site); };

  std::vector<moved_node> moved;
  moved.reserve(range.size());
  double change = 0;
  for (const int i : range) {
    const node& site = state.config.nodes[i];
    if (is_empty(site) || !inside(site)) continue;
    moved.push_back({i, shifted(i)});
    // Nodes of the body keep their mutual distances under a common shift, so the two sums run over
    // outside partners only. The last term gets the opposite filter and the shift itself.
    change += nonbonded_energy(state, i, moved.back().site, from_row, outside) -
              nonbonded_energy(state, i, site, from_row, outside) +
              change_with_height(state, i, inside, shifted);
    // `moved` is incomplete after this exit, which relies on the test refusing an infinite change.
    if (change == infinity) break;
  }
  if (metropolis(change, kT)) commit_moved(state, moved);
}

}  // namespace

void mc_translate_wholepolymer(system_state& state, double maxtranslate, double kT) {
  const int chain = rand_int(state.config.Nchains());
  translate_body(state, state.config.chain_range(chain), outside_polymer(chain), maxtranslate, kT);
}

void mc_translate_wholebilayer(system_state& state, int Nbilayers, double maxtranslate, double kT) {
  const int chosen = rand_int(Nbilayers);
  translate_body(state, bilayer_range(state.config, chosen), outside_bilayer(chosen), maxtranslate,
                 kT);
}

}  // namespace sheetmc
