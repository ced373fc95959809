/*
 * Sums the bond and bend terms along a chain, and finds how that sum changes when one node turns
 * or moves. The two difference functions evaluate just the terms that can change, and take the
 * neighbours as fixed. Terms are added up raw and `bondedfactor` is applied once, on return.
 */
#include "energy/terms/backbone.h"

namespace sheetmc {

double chain_backbone_energy(const bonded_params& p, const configuration& config, int chain) {
  double energy = 0;
  bond left{};
  // Each bond is computed once: it is `right` at node m and `left` at node m + 1. Four nodes give
  // three bonds and two bends; a chain of one node gives 0.
  for (int m = 0; m + 1 < config.chainlength(chain); ++m) {
    const node& site = config.backbone(chain, m);
    const node& next = config.backbone(chain, m + 1);
    const bond right = bond_between(site, next, config.box_dimension);
    energy += bond_energy(p, right, site, next);
    if (m > 0) energy += bend_energy(p, left, right, site);
    left = right;
  }
  return p.bondedfactor * energy;
}

double calc_backbone_bonded_difference_twoneighbors_changen(const bonded_params& p,
                                                            const backbone_neighbors& around,
                                                            const node& before, const node& after,
                                                            const double_triple& box) {
  double change = 0;
  bond left{}, right{};
  if (const node* previous = around.left1) {
    // The node only turns, so `before` and `after` must share one position, and one bond serves
    // both. The bends at the neighbours depend on their own orientations and on unchanged bonds,
    // so they cancel.
    left = bond_between(*previous, after, box);
    change += bond_energy(p, left, *previous, after) - bond_energy(p, left, *previous, before);
  }
  if (const node* next = around.right1) {
    right = bond_between(after, *next, box);
    change += bond_energy(p, right, after, *next) - bond_energy(p, right, before, *next);
  }
  if (around.left1 && around.right1)
    change += bend_energy(p, left, right, after) - bend_energy(p, left, right, before);
  return p.bondedfactor * change;
}

double calc_backbone_bonded_difference_fourneighbors_changer(const bonded_params& p,
                                                             const backbone_neighbors& around,
                                                             const node& before, const node& after,
                                                             const double_triple& box) {
  // The outer bonds do not touch the moving node and are shared by both evaluations. A non-null
  // `left2` or `right2` requires the nearer neighbour to be non-null too.
  const bond far_left = around.left2 ? bond_between(*around.left2, *around.left1, box) : bond{};
  const bond far_right = around.right2 ? bond_between(*around.right1, *around.right2, box) : bond{};

  // The two bonds and three bends that depend on where the node is.
  const auto energy_at = [&](const node& site) {
    double energy = 0;
    bond left{}, right{};
    if (around.left1) {
      left = bond_between(*around.left1, site, box);
      energy += bond_energy(p, left, *around.left1, site);
      // This bend belongs to the neighbour and uses its orientation, but one of its bonds ends at
      // the moving node.
      if (around.left2) energy += bend_energy(p, far_left, left, *around.left1);
    }
    if (around.right1) {
      right = bond_between(site, *around.right1, box);
      energy += bond_energy(p, right, site, *around.right1);
      if (around.right2) energy += bend_energy(p, right, far_right, *around.right1);
    }
    // For the second node of a chain of four, `left2` is null, which leaves two bonds and two
    // bends: this one and the one at `right1`.
    if (around.left1 && around.right1) energy += bend_energy(p, left, right, site);
    return energy;
  };
  return p.bondedfactor * (energy_at(after) - energy_at(before));
}

}  // namespace sheetmc
