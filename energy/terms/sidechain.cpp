/*
 * Computes the bonded energy of a side chain from its coordinates relative to the backbone node: a
 * placement part that always applies, plus an orientation part chosen by the side chain's class.
 */
#include "energy/terms/sidechain.h"

#include "core/math/polynomial.h"
#include "core/model/local_geometry.h"

namespace sheetmc {
namespace {

// The first part is a spring to a circle in the (rperp, rparallel) plane. With the centre at (1,
// 1), radius 4.5 and strength 2, a site at (4, 5) lies 5 from the centre and costs 2 * 0.5^2 =
// 0.5.
double placement_energy(const sidechain_params& p, const sidechain_coordinates& c) {
  const double from_centre =
      std::sqrt(square(c.rperp - p.circlerperp) + square(c.rparallel - p.circlerparallel));
  const double elevation = std::atan(c.rparallel / c.rperp);
  return p.circlestrength * square(from_centre - p.circleradius) +
         polynomial(p.thetacoef, elevation);
}

// Two chained springs: rparallel sets the target of ndotn, and the actual ndotn, not its target,
// sets that of rdotn.
double charged_class_energy(const sidechain_params& p, const sidechain_coordinates& c) {
  return p.ndotnstrength * square(c.ndotn - polynomial(p.ndotncoef, c.rparallel)) +
         p.rdotnstrength * square(c.rdotn - polynomial(p.rdotncoef, c.ndotn));
}

double ring_class_energy(const sidechain_params& p, const sidechain_coordinates& c) {
  const double ndotn2 = square(c.ndotn);
  // Entry k multiplies rdotn^k. Odd entries are odd in ndotn and even ones even, so flipping both
  // signs together leaves the energy unchanged.
  const std::array<double, 5> in_rdotn = {
      (polynomial(p.ndotn2coef, c.rparallel) + p.ndotn4 * ndotn2) * ndotn2,
      polynomial(p.ndotnrdotncoef, ndotn2) * c.ndotn,
      polynomial(p.rdotn2coef, ndotn2),
      p.ndotnrdotn3 * c.ndotn,
      p.rdotn4,
  };
  return c.rparallel * polynomial(p.rparallelcoef, c.rparallel) + polynomial(in_rdotn, c.rdotn);
}

}  // namespace

double calc_sidechain_bonded_energy(const sidechain_params& p, const node& backbone,
                                    const node& side, const double_triple& box) {
  const sidechain_coordinates c = coordinates_of(backbone, side, box);
  double energy = placement_energy(p, c);
  if (side.sidechainclass == charged_class) energy += charged_class_energy(p, c);
  if (side.sidechainclass == ring_class) energy += ring_class_energy(p, c);
  return energy;
}

}  // namespace sheetmc
