/*
 * Finds side chain poses of low bonded energy and fills sheet templates with them.
 * `relax_sidechain` runs the three solvers in a fixed order: position, then orientation along n,
 * which may correct the position, then the azimuth, which depends on both. The two makers add
 * backbone heights and leaf placement to these poses. `stack_monolayer` solves nothing and only
 * rearranges the shapes of an existing monolayer.
 */
#include "core/sheets/table_makers.h"

#include <algorithm>
#include <cstdio>
#include <numbers>

#include "core/math/polynomial.h"

namespace sheetmc {
namespace {

using std::numbers::pi;

double preferred_rdotn(int sidechainclass, double ndotn, const sidechain_params& p) {
  if (sidechainclass == charged_class) return polynomial(p.rdotncoef, ndotn);
  if (sidechainclass != ring_class) return ndotn;
  // The ring's terms are unchanged when ndotn and rdotn both change sign.
  const double u = std::abs(ndotn);
  // The arguments are the coefficients of rdotn^4 down to rdotn; a constant would not move the
  // minimum. Odd powers of rdotn carry odd powers of `u`, hence the sign flip on return.
  const double best =
      quartic_global_minimum(p.rdotn4, p.ndotnrdotn3 * u, polynomial(p.rdotn2coef, u * u),
                             polynomial(p.ndotnrdotncoef, u * u) * u);
  return ndotn < 0 ? -best : best;
}

}  // namespace

double_triple rsol(const sidechain_params& p) {
  const auto& c = p.thetacoef;
  const double slope = std::tan(quartic_global_minimum(c[4], c[3], c[2], c[1]));
  // The far crossing of the ray z = slope x with the circle.
  const double quadratic = square(slope) + 1;
  // Putting z = slope x into the circle's equation gives a quadratic in x, whose larger root is
  // taken. For a centre at x = 3, z = 0, radius 2 and slope 0, the roots are 1 and 5, and x is 5.
  const double linear = -2 * (p.circlerparallel * slope + p.circlerperp);
  const double constant =
      square(p.circlerperp) + square(p.circlerparallel) - square(p.circleradius);
  const double x =
      (std::sqrt(square(linear) - 4 * quadratic * constant) - linear) / (2 * quadratic);
  return {x, 0, slope * x};
}

double nparhardsol(int sidechainclass, double_triple& position, const sidechain_params& p) {
  if (sidechainclass == ring_class) return 0;
  const double npar = polynomial(p.ndotncoef, position.z);
  if (std::abs(npar) <= 1) return npar;

  const auto [k0, k1, k2] = p.ndotncoef;
  // Solves k0 + k1 z + k2 z^2 = 1. With coefficients -1, 1 and 1 this gives z = 1.
  const double z = (std::sqrt(k1 * k1 - 4 * k2 * (k0 - 1)) - k1) / (2 * k2);
  std::printf("changing sidechainrelativepos.z from %f to %f\n", position.z, z);
  position.z = z;
  position.x = std::sqrt(square(p.circleradius) - square(z - p.circlerparallel)) + p.circlerperp;
  return std::copysign(1.0, npar);
}

double nphihardsol(int sidechainclass, double npar, double_triple position,
                   const sidechain_params& p) {
  // Along n the azimuth has no meaning, and the division below would be by zero.
  if (std::abs(npar) == 1) return 0;
  const double cosine = (preferred_rdotn(sidechainclass, npar, p) - position.z * npar) /
                        (std::sqrt(1 - npar * npar) * position.x);
  // Where no azimuth reaches the preferred value, the clamp picks the nearest end: a cosine of 1.8
  // becomes 1, an azimuth of 0.
  return std::acos(std::clamp(cosine, -1.0, 1.0));
}

void relax_sidechain(monomer_shape& shape, int type, const bonded_params& bonded, bool mirrored) {
  const sidechain_params& p = bonded.sidechainparams[type];
  const int sidechainclass = bonded.sidechainclass[type];
  double_triple& position = shape.sidechainrelativepos;
  position = rsol(p);
  // Done before the solvers, so that the azimuth is solved for the reversed offset.
  if (mirrored) position.x = -position.x;
  shape.sidechainnpar = nparhardsol(sidechainclass, position, p);
  shape.sidechainnphi = nphihardsol(sidechainclass, shape.sidechainnpar, position, p);
}

shape_table initialize_polymer_config(backbone_pose pose, double height,
                                      const bonded_params& bonded) {
  shape_table shapes;
  for (const table_entry entry : stored_entries) {
    monomer_shape& shape = shapes[entry];
    shape.backbonenz = pose.nz;
    shape.backbonephi = pose.phi;
    relax_sidechain(shape, entry.type, bonded);
    // The reference entry comes first in `stored_entries`, so its side chain is already set when
    // the others read it here.
    shape.backboneoffset.z = height - shapes[reference_entry].sidechainrelativepos.z;
    if (entry.type != phenyl_type) shape.backboneoffset.z -= pose.zigzag;
  }
  return shapes;
}

void create_ordered_bilayer(bilayer& sheet, int chainlength, const ordered_bilayer_recipe& recipe,
                            const bonded_params& bonded) {
  sheet.derive_lengths(chainlength, recipe.residueshift);
  sheet.leaves = {};
  for (const int leaf : {0, 1}) {
    const bool mirrored = recipe.stacking.mirrors(leaf);
    for (const table_entry entry : stored_entries) {
      monomer_shape& shape = sheet.leaves[leaf][entry];
      shape.backboneoffset = recipe.stacking.offset(leaf, sheet);
      // The sign moves both leaves towards the middle. With a leaf spacing of 20, an offset of 1
      // and a zigzag of 0.5, phenyl backbones lie at -8.5 and 8.5.
      shape.backboneoffset.z += leaf_sign(leaf) * recipe.chargedbackbonezoffset;
      if (entry.type == phenyl_type) shape.backboneoffset.z += leaf_sign(leaf) * recipe.pose.zigzag;
      shape.backbonenz = recipe.pose.nz;
      // Reverses the x component of n and keeps y.
      shape.backbonephi = mirrored ? pi - recipe.pose.phi : recipe.pose.phi;
      relax_sidechain(shape, entry.type, bonded, mirrored);
    }
  }
}

bilayer stack_monolayer(const monolayer& source, const leaf_stacking& stacking) {
  const shape_table& shapes = source.leaves[0];
  bilayer sheet{source, {}};
  for (const int leaf : {0, 1})
    for (const table_entry entry : stored_entries) {
      monomer_shape shape = shapes[entry];
      // Measured from the reference entry, whose backbone therefore lands exactly on the stacking
      // offset.
      shape.backboneoffset -= shapes[reference_entry].backboneoffset;
      shape.backboneoffset.z *= leaf_sign(leaf);
      if (stacking.mirrors(leaf)) {
        shape.backboneoffset.x *= -1;
        shape.sidechainrelativepos.x *= -1;
        shape.backbonephi = pi - shape.backbonephi;
        shape.sidechainnphi = pi - shape.sidechainnphi;
      }
      // Added last, so that the sign changes above do not act on it.
      shape.backboneoffset += stacking.offset(leaf, sheet);
      sheet.leaves[leaf][entry] = shape;
    }
  return sheet;
}

}  // namespace sheetmc
