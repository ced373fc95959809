#pragma once

#include "core/math/polynomial.h"
#include "core/model/bonded_params.h"
#include "core/model/configuration.h"
#include "core/model/local_geometry.h"

// The backbone: a term for every bond and a bend term at every node between two bonds.

namespace sheetmc {

/// A quartic in the bond's length, and a spring at either end that ties the angle between the bond
/// and the node's orientation to that length. Without `bondedfactor`.
inline double bond_energy(const bonded_params& p, const bond& b, const node& from, const node& to) {
  const double rrightdotn = dot_product(b.direction, from.n);
  const double rleftdotn = dot_product(b.direction, to.n);
  return polynomial(p.normrcoef, b.normr) +
         p.rrightdotnstrength *
             square(rrightdotn - (b.normr - p.rrightdotnoffset) / p.rrightdotnscale) +
         p.rleftdotnstrength * square(rleftdotn - (b.normr - p.rleftdotnoffset) / p.rleftdotnscale);
}

/// Without `bondedfactor`.
inline double bend_energy(const bonded_params& p, const bond& left, const bond& right,
                          const node& middle) {
  return polynomial(p.tripleproductcoef, tripleproduct(left, right, middle.n));
}

/// All bonds and bends of a chain, times `bondedfactor`.
double chain_backbone_energy(const bonded_params& p, const configuration& config, int chain);

/// The backbone nodes one and two monomers before and after a given one; null beyond an end.
struct backbone_neighbors {
  const node* left2;
  const node* left1;
  const node* right1;
  const node* right2;
};

inline backbone_neighbors neighbors_along_chain(const configuration& config, const node& site) {
  const auto at = [&](int m) {
    return m >= 0 && m < config.chainlength(site.chainid) ? &config.backbone(site.chainid, m)
                                                          : nullptr;
  };
  const int m = site.monomerid;
  return {at(m - 2), at(m - 1), at(m + 1), at(m + 2)};
}

// The change of `chain_backbone_energy` when one backbone node turns, or moves.
double calc_backbone_bonded_difference_twoneighbors_changen(const bonded_params& p,
                                                            const backbone_neighbors& around,
                                                            const node& before, const node& after,
                                                            const double_triple& box);
double calc_backbone_bonded_difference_fourneighbors_changer(const bonded_params& p,
                                                             const backbone_neighbors& around,
                                                             const node& before, const node& after,
                                                             const double_triple& box);

}  // namespace sheetmc
