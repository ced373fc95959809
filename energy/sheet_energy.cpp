#include "energy/sheet_energy.h"

#include "energy/partner_sums.h"
#include "energy/total_energy.h"

namespace sheetmc {
namespace {

constexpr int rows_in_cell = 2;

bool is_shifted_copy(const configuration& config, int chain, int original, double_triple shift) {
  constexpr double rounding = 1e-10;  // Å
  const periodic_box box(config.box_dimension);
  return std::ranges::equal(
      config.chain_nodes(chain), config.chain_nodes(original), [&](const node& a, const node& b) {
        if (a.nodetype != b.nodetype) return false;
        return is_empty(a) || (a.n == b.n && norm_squared(box.minimum_image(a.r - b.r - shift)) <
                                                 square(rounding));
      });
}

bool repeats(const configuration& config, int rows) {
  if (rows % rows_in_cell != 0 || config.Nchains() % rows != 0) return false;
  const double_triple shift = rows_in_cell * config.box_dimension.y / rows * y_axis;
  for (int chain = 0; chain < config.Nchains(); ++chain)
    if (chain % rows >= rows_in_cell &&
        !is_shifted_copy(config, chain, chain - rows_in_cell, shift))
      return false;
  return true;
}

/// The partners that `from_cells` gives, with a watch for one that lies on the cut-off itself.
/// Rounding decides whether such a pair counts, and need not decide alike in every row.
struct watched_partners {
  nodes_around around;
  bool& on_cutoff;
};

template <class Visit>
void for_each_partner(const watched_partners& partners, Visit visit) {
  constexpr double margin = 1e-8;  // Å
  nodes_around wider = partners.around;
  wider.distance += margin;
  double farthest = 0;  // squared
  for_each_partner(wider, [&](int j, double r2) {
    farthest = std::max(farthest, r2);
    visit(j);
  });
  if (farthest > square(partners.around.distance - margin)) partners.on_cutoff = true;
}

/// A chain's own energy and half of each of its pairs. It stops at an overlap.
double share_of_chain(const system_state& state, int chain, bool& on_cutoff) {
  const auto watched = [&](const auto&... where) {
    return watched_partners{from_cells(where...), on_cutoff};
  };
  double pairs = 0;
  for (const int i : state.config.chain_range(chain)) {
    const node& site = state.config.nodes[i];
    pairs += nonbonded_energy(state, i, site, watched, not_bonded_to(site));
    if (pairs == infinity) return infinity;
  }
  return 0.5 * pairs + chain_own_energy(state.config, state.field, chain);
}

}  // namespace

double periodic_sheet_energy(system_state& state, int Nleaves) {
  const int rows = state.config.Nchains() / Nleaves;
  if (!repeats(state.config, rows)) return total_energy_from_cells(state);

  sort_into_cells(state);
  double energy = 0;
  bool on_cutoff = false;
  for (int leaf = 0; leaf < Nleaves; ++leaf)
    for (int row = 0; row < rows_in_cell && energy != infinity; ++row)
      energy += share_of_chain(state, leaf * rows + row, on_cutoff);
  return on_cutoff ? total_energy_from_cells(state) : energy * rows / rows_in_cell;
}

}  // namespace sheetmc
