/*
 * Computes the energy of two charged groups, one pair at a time or for a batch of partners of one
 * probe. Both paths combine the groups' parameters in `pair_up` and evaluate them in
 * `group_energy`, so they follow the same formula. The result joins a Coulomb term between sites
 * shifted off the nodes, a bump at short range, a hard core and a cut-off.
 */
#include "energy/terms/electrostatic.h"

#include "core/math/metropolis.h"
#include "core/math/periodic.h"
#include "energy/terms/vector_loop.h"

namespace sheetmc {
namespace {

/// What the energy needs of the two groups' parameters.
struct group_pair {
  // How far each group's site lies from its node, along the node's orientation.
  double shift_a, shift_b;
  double contact;  ///< of the nodes, Å
  double coulomb;  ///< the energy in vacuum at 1 Å
  double bump_height;
};

group_pair pair_up(const charged_params& a, const charged_params& b, const charged_common& common) {
  const double factor = a.sqrtchargedfactor * b.sqrtchargedfactor;
  return {a.shift, b.shift, a.radius + b.radius, factor * coulomb_constant * a.charge * b.charge,
          factor * common.bumpfactor * (a.transferenergy + b.transferenergy)};
}

double group_energy(const pair_site& a, const pair_site& b, const group_pair& groups,
                    double cutoffsquared, const charged_common& common, const periodic_box& box) {
  const double_triple d = box.minimum_image(b.r - a.r);
  const double r2 = norm_squared(d);
  const double gap = std::sqrt(r2) - groups.contact;

  // The shifts can carry the separation past half the box, so it is wrapped a second time.
  const double site_distance =
      norm(box.minimum_image(d + groups.shift_b * b.n - groups.shift_a * a.n));
  // Zero when the nodes touch with their sites facing each other: with a contact of 5 and shifts
  // of 1, the sites are then 3 apart. From there the dielectric constant rises linearly and stops
  // at the value for water.
  const double site_gap = site_distance - (groups.contact - groups.shift_a - groups.shift_b);
  const double slope = (water_dielectric - common.contactdielectric) / common.dielectricrange;
  const double dielectric = std::min(common.contactdielectric + slope * site_gap, water_dielectric);

  // A parabola that is 1 in the middle of the bump and 0 at its edges.
  const double bump = std::max(1 - 4 * square(gap * (1 / common.bumpwidth) - 0.5), 0.0);
  // With a `bumpwidth` of 4, a gap of 1 gives a bump of 1 - 4 * 0.0625 = 0.75. Beyond the edges
  // the parabola is negative and is cut to 0.
  double energy = groups.coulomb / (site_distance * dielectric) + groups.bump_height * bump;
  // Overlap overrides the sum, and the cut-off then overrides both. A pair exactly at the cut-off
  // still counts.
  if (gap < 0) energy = infinity;
  return r2 > cutoffsquared ? 0 : energy;
}

}  // namespace

double electrostatic_energy(double cutoffsquared, const node& a, const node& b,
                            const charged_common& common, const charged_params& pa,
                            const charged_params& pb, const double_triple& box) {
  // The trait is 0 because `group_energy` does not read it; the parameters passed in decide the
  // groups, not the node types.
  return group_energy({a.r, a.n, 0}, {b.r, b.n, 0}, pair_up(pa, pb, common), cutoffsquared, common,
                      periodic_box(box));
}

SHEETMC_VECTOR_LOOP void pair_energies(const charged_term& pair, const node& probe,
                                       std::span<const node> nodes, std::span<const int> partners,
                                       std::span<double> energies) {
  // The caller adds up the whole span, so it must be filled even when nothing interacts.
  if (!is_charged(probe.nodetype)) return std::fill(energies.begin(), energies.end(), 0);
  const energy_params& params = pair.params;
  const charged_common common = params.common;
  const double cutoffsquared = params.cutoffsquared;
  const periodic_box box(pair.box);
  const pair_site a = {probe.r, probe.n, 0};
  // The probe is fixed and a partner that counts has one of two types, so both parameter sets are
  // prepared before the loop.
  const group_pair amino = pair_up(params.charged(probe.nodetype), params.amino, common);
  const group_pair carboxyl = pair_up(params.charged(probe.nodetype), params.carboxyl, common);

  vector_loop(
      nodes, partners, energies, [](const node& site) { return site.nodetype; },
      [=](const pair_site& b) {
        const auto either = [&](double group_pair::*value) {
          return b.trait == amino_type ? amino.*value : carboxyl.*value;
        };
        // `shift_a` belongs to the probe and is the same in both sets, so it needs no choice.
        const group_pair groups = {amino.shift_a, either(&group_pair::shift_b),
                                   either(&group_pair::contact), either(&group_pair::coulomb),
                                   either(&group_pair::bump_height)};
        const double energy = group_energy(a, b, groups, cutoffsquared, common, box);
        // A partner of another type has been evaluated with the carboxyl values; that number is
        // dropped here in favour of 0.
        return b.trait == amino_type || b.trait == carboxyl_type ? energy : 0;
      });
}

}  // namespace sheetmc
