#pragma once

#include "energy/terms/backbone.h"

// The backbone terms around one node, in the combinations that add up to a chain piece by piece.
// Library routines: the programs take whole chains and differences from backbone.h.

namespace sheetmc {

/// The bond from `left`, times `bondedfactor`.
inline double calc_backbone_bonded_energy_onlyleft(const bonded_params& p, const node& site,
                                                   const node& left, const double_triple& box) {
  return p.bondedfactor * bond_energy(p, bond_between(left, site, box), left, site);
}

/// The bend alone, without `bondedfactor`.
inline double calc_backbone_bonded_energy_onlythreebody(const bonded_params& p, const node& site,
                                                        const node& left, const node& right,
                                                        const double_triple& box) {
  return bend_energy(p, bond_between(left, site, box), bond_between(site, right, box), site);
}

/// The bond from `left` and the bend, times `bondedfactor`.
inline double calc_backbone_bonded_energy_noriip1(const bonded_params& p, const node& site,
                                                  const node& left, const node& right,
                                                  const double_triple& box) {
  return calc_backbone_bonded_energy_onlyleft(p, site, left, box) +
         p.bondedfactor * calc_backbone_bonded_energy_onlythreebody(p, site, left, right, box);
}

/// The bond to `right` and the bend, times `bondedfactor`.
inline double calc_backbone_bonded_energy_norim1i(const bonded_params& p, const node& site,
                                                  const node& left, const node& right,
                                                  const double_triple& box) {
  return calc_backbone_bonded_energy_onlyleft(p, /*site=*/right, /*left=*/site, box) +
         p.bondedfactor * calc_backbone_bonded_energy_onlythreebody(p, site, left, right, box);
}

/// Both bonds and the bend, times `bondedfactor`.
inline double calc_backbone_bonded_energy(const bonded_params& p, const node& site,
                                          const node& left, const node& right,
                                          const double_triple& box) {
  return calc_backbone_bonded_energy_onlyleft(p, site, left, box) +
         calc_backbone_bonded_energy_norim1i(p, site, left, right, box);
}

}  // namespace sheetmc
