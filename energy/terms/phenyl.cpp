#include "energy/terms/phenyl.h"

#include "core/math/metropolis.h"
#include "energy/terms/onebody.h"
#include "energy/terms/vector_loop.h"

namespace sheetmc {
namespace {

/// How two rings lie to each other.
struct ring_pair {
  double r;    ///< distance, Å
  double ca;   ///< cosine between the line that joins them and the first normal
  double cb;   ///< likewise for the second
  double c12;  ///< cosine between the normals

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

double vacuum_energy(const ring_pair& rings, const phenyl_params& p) {
  const double well = 4 * p.vacuumepsilon *
                      rings.well(rings.contact(p.vacuumsigma, p.vacuumchi),
                                 p.vacuumsigma * p.vacuumwidth, p.vacuumchi, p.vacuumchiprime);
  const auto [r, ca, cb, c12] = rings;
  const double angular =
      1 + 2 * c12 * c12 - 5 * (ca * ca + cb * cb) - 20 * ca * cb * c12 + 35 * square(ca * cb);
  const double quadrupoles =
      coulomb_constant * 0.75 * square(p.quadrupole) * angular / (square(r * r) * r);
  return r > 0.5 ? well + quadrupoles : well;
}

double solvent_energy(const ring_pair& rings, const phenyl_params& p) {
  const double contact = rings.contact(p.solventsigma, p.solventchi);
  const double well =
      4 * p.solventepsilon *
      rings.well(contact, p.solventsigma * p.solventwidth, p.solventchi, p.solventchiprime);

  // Each shell is a parabola that is 1 in its middle and 0 at its edges. The first, a barrier, also
  // holds below the contact distance; the second is a well.
  const double shells_apart = std::min((rings.r - contact) * (1 / p.shellwidth), 2.0);
  const bool first = shells_apart < 1;
  const double shell = (first ? p.barrierheight : -p.welldepth) *
                       rings.anisotropy(first ? p.barrierchi : p.wellchi) *
                       (1 - 4 * square(shells_apart - (first ? 0.5 : 1.5)));
  return rings.r < 0.5 * contact ? infinity : well + shell;
}

/// A site's trait is its solvent weight. With `InSolvent` both are known to be 1.
template <bool InSolvent>
double ring_energy(const pair_site& a, const pair_site& b, double cutoffsquared,
                   const phenyl_params& p, const periodic_box& box) {
  const double_triple d = box.minimum_image(b.r - a.r);
  const double r2 = norm_squared(d), r = std::sqrt(r2), inverse = 1 / r;
  const ring_pair rings{r, dot_product(d, a.n) * inverse, dot_product(d, b.n) * inverse,
                        dot_product(a.n, b.n)};

  double energy = solvent_energy(rings, p);
  if constexpr (!InSolvent) {
    const double weight = 0.5 * (a.trait + b.trait);
    const double in_vacuum = (1 - weight) * vacuum_energy(rings, p), in_solvent = weight * energy;
    energy = (weight < 1 ? in_vacuum : 0) + (weight > 0 ? in_solvent : 0);
  }
  // An overlap stays one whatever the factor; rings that coincide have given NaN and overlap too.
  energy = energy < infinity ? p.phenylfactor * energy : infinity;
  return r2 > cutoffsquared ? 0 : energy;
}

bool is_all_solvent(const phenyl_params& p, const charged_common& common) {
  return common.interface == 0 || p.phenylinteractioncode == 1;
}

template <bool InSolvent>
void ring_energies(const phenyl_term& pair, const node& probe, std::span<const node> nodes,
                   std::span<const int> partners, std::span<double> energies) {
  const auto weight = [&](const node& ring) { return InSolvent ? 1 : pair.weight(ring); };
  vector_loop(nodes, partners, energies, weight,
              [a = pair_site{probe.r, probe.n, weight(probe)},
               cutoffsquared = pair.params.phenylcutoffsquared, p = pair.params.phenyl,
               box = periodic_box(pair.box)](const pair_site& b) {
                return ring_energy<InSolvent>(a, b, cutoffsquared, p, box);
              });
}

}  // namespace

double solvent_weight(const node& ring, const phenyl_params& p, const double_triple& box,
                      const charged_common& common) {
  if (is_all_solvent(p, common)) return 1;
  if (p.phenylinteractioncode == 0) return 0;
  const double beyond =
      depth_beyond_interface(wrapped(ring.r.z, box.z), common) - p.interfaceoffset;
  if (beyond == 0) return 0.5;  // also for a sharp step, of width 0
  return 1 / (1 + std::exp(4 * beyond / p.phenylinterfacewidth));
}

double phenylphenyl_energy(double phenylcutoffsquared, const node& a, const node& b,
                           const phenyl_params& p, const double_triple& box,
                           const charged_common& common) {
  const auto as_ring = [&](const node& site) {
    return pair_site{site.r, site.n, solvent_weight(site, p, box, common)};
  };
  const auto energy = is_all_solvent(p, common) ? ring_energy<true> : ring_energy<false>;
  return energy(as_ring(a), as_ring(b), phenylcutoffsquared, p, periodic_box(box));
}

SHEETMC_VECTOR_LOOP void pair_energies(const phenyl_term& pair, const node& probe,
                                       std::span<const node> nodes, std::span<const int> partners,
                                       std::span<double> energies) {
  if (is_all_solvent(pair.params.phenyl, pair.params.common))
    ring_energies<true>(pair, probe, nodes, partners, energies);
  else
    ring_energies<false>(pair, probe, nodes, partners, energies);
}

}  // namespace sheetmc
