#pragma once

#include "core/math/metropolis.h"
#include "core/math/periodic.h"
#include "core/model/energy_params.h"

namespace sheetmc {

/// Coulomb energy between the charge sites of two groups, in a dielectric that rises to water's as
/// they part, plus a bump for squeezing out the water between them. `pa` and `pb` describe `a` and
/// `b`. The cut-off applies to the nodes' centres.
inline double electrostatic_energy(double cutoffsquared, const node& a, const node& b,
                                   const charged_common& common, const charged_params& pa,
                                   const charged_params& pb, const double_triple& box) {
  const double_triple d = minimum_image(b.r - a.r, box);
  const double r2 = norm_squared(d);
  if (r2 > cutoffsquared) return 0;
  const double contact = pa.radius + pb.radius;
  if (r2 < square(contact)) return infinity;

  const double site_distance = norm(minimum_image(d + pb.shift * b.n - pa.shift * a.n, box));
  const double site_gap = site_distance - (contact - pa.shift - pb.shift);
  const double dielectric =
      site_gap > common.dielectricrange
          ? water_dielectric
          : common.contactdielectric +
                (water_dielectric - common.contactdielectric) * site_gap / common.dielectricrange;
  double energy = coulomb_constant * pa.charge * pb.charge / (site_distance * dielectric);

  if (r2 < square(contact + common.bumpwidth)) {
    const double x = (std::sqrt(r2) - contact) / common.bumpwidth - 0.5;
    energy += (1 - 4 * x * x) * (pa.transferenergy + pb.transferenergy) * common.bumpfactor;
  }
  return pa.sqrtchargedfactor * pb.sqrtchargedfactor * energy;
}

/// The electrostatic energy of two nodes, 0 unless both are charged.
struct charged_term {
  const energy_params& params;
  const double_triple& box;

  double operator()(const node& a, const node& b) const {
    if (!is_charged(a.nodetype) || !is_charged(b.nodetype)) return 0;
    return electrostatic_energy(params.cutoffsquared, a, b, params.common,
                                params.charged(a.nodetype), params.charged(b.nodetype), box);
  }
};

}  // namespace sheetmc
