#pragma once

#include "core/math/metropolis.h"
#include "core/math/periodic.h"
#include "core/model/energy_params.h"
#include "energy/terms/onebody.h"

// Two aromatic rings: a Gay-Berne-type well with one set of parameters in vacuum and another in
// solvent, two solvent shells, and in vacuum the rings' quadrupoles.

namespace sheetmc {

/// How two rings lie to each other. u is the unit vector from a to b.
struct ring_pair {
  double r;    ///< distance, Å
  double ca;   ///< u . a.n
  double cb;   ///< u . b.n
  double c12;  ///< a.n . b.n

  /// F(chi) = 1 - (chi/2) [(ca + cb)^2 / (1 + chi c12) + (ca - cb)^2 / (1 - chi c12)], with the two
  /// fractions on one denominator. It is 1 for rings side by side.
  double anisotropy(double chi) const {
    return 1 - chi * (ca * ca + cb * cb - chi * (2 * ca * cb * c12)) / (1 - square(chi * c12));
  }

  /// The distance at which the well crosses zero.
  double contact(double sigma, double chi) const { return sigma / std::sqrt(anisotropy(chi)); }

  /// The well, in units of 4 epsilon; `width` is in Å.
  double well(double contact_distance, double width, double chi, double chiprime) const {
    const double rho2 = square(width / (r - contact_distance + width));
    const double rho6 = rho2 * rho2 * rho2;
    const double strength = anisotropy(chiprime) * (1 - square(chi * c12));
    return strength * rho6 * (rho6 - 1);
  }
};

inline double vacuum_ring_energy(const ring_pair& rings, const phenyl_params& p) {
  const double well = 4 * p.vacuumepsilon *
                      rings.well(rings.contact(p.vacuumsigma, p.vacuumchi),
                                 p.vacuumsigma * p.vacuumwidth, p.vacuumchi, p.vacuumchiprime);
  const auto [r, ca, cb, c12] = rings;
  if (r <= 0.5) return well;
  const double angular =
      1 + 2 * c12 * c12 - 5 * (ca * ca + cb * cb) - 20 * ca * cb * c12 + 35 * square(ca * cb);
  return well + coulomb_constant * 0.75 * square(p.quadrupole) * angular / (square(r * r) * r);
}

inline double solvent_ring_energy(const ring_pair& rings, const phenyl_params& p) {
  const double contact = rings.contact(p.solventsigma, p.solventchi);
  if (rings.r < 0.5 * contact) return infinity;
  const double well =
      4 * p.solventepsilon *
      rings.well(contact, p.solventsigma * p.solventwidth, p.solventchi, p.solventchiprime);

  // Each shell is a parabola that is 1 in its middle and 0 at its edges. The first, a barrier, also
  // holds below the contact distance; the second is a well.
  const double shells_apart = (rings.r - contact) / p.shellwidth;
  if (shells_apart >= 2) return well;
  if (shells_apart < 1)
    return well +
           p.barrierheight * rings.anisotropy(p.barrierchi) * (1 - 4 * square(shells_apart - 0.5));
  return well - p.welldepth * rings.anisotropy(p.wellchi) * (1 - 4 * square(shells_apart - 1.5));
}

/// 1 for a ring in the solvent, falling to 0 as it leaves for the vacuum.
inline double solvent_weight(const node& ring, const phenyl_params& p, const double_triple& box,
                             const charged_common& common) {
  if (common.interface == 0 || p.phenylinteractioncode == 1) return 1;
  if (p.phenylinteractioncode == 0) return 0;
  const double beyond =
      depth_beyond_interface(wrapped(ring.r.z, box.z), common) - p.interfaceoffset;
  if (beyond == 0) return 0.5;  // also for a sharp step, of width 0
  return 1 / (1 + std::exp(4 * beyond / p.phenylinterfacewidth));
}

inline double phenylphenyl_energy(double phenylcutoffsquared, const node& a, const node& b,
                                  const phenyl_params& p, const double_triple& box,
                                  const charged_common& common) {
  const double_triple d = minimum_image(b.r - a.r, box);
  const double r2 = norm_squared(d);
  if (r2 > phenylcutoffsquared) return 0;
  if (r2 == 0) return infinity;
  const double r = std::sqrt(r2);
  const ring_pair rings{r, dot_product(d, a.n) / r, dot_product(d, b.n) / r, dot_product(a.n, b.n)};

  const double weight =
      0.5 * (solvent_weight(a, p, box, common) + solvent_weight(b, p, box, common));
  double energy = 0;
  if (weight < 1) energy += (1 - weight) * vacuum_ring_energy(rings, p);
  if (weight > 0) energy += weight * solvent_ring_energy(rings, p);
  // An overlap stays one whatever the factor.
  return energy == infinity ? infinity : p.phenylfactor * energy;
}

/// The energy of two phenyl nodes.
struct phenyl_term {
  const energy_params& params;
  const double_triple& box;

  double weight(const node& ring) const {
    return solvent_weight(ring, params.phenyl, box, params.common);
  }

  double operator()(const node& a, const node& b) const {
    return phenylphenyl_energy(params.phenylcutoffsquared, a, b, params.phenyl, box, params.common);
  }
};

}  // namespace sheetmc
