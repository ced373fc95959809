#include "energy/terms/onebody.h"

#include <algorithm>

#include "core/support/fatal.h"

namespace sheetmc {
namespace {

/// The thermal energy at which the step was fitted, kcal/mol; it does not follow `-temperature`.
constexpr double step_kT = 0.5922;

/// ln(1 + e^x) - max(x, 0), which is below rounding once |x| exceeds 40.
double softplus_excess(double x) {
  return std::abs(x) > 40 ? 0 : std::log1p(std::exp(-std::abs(x)));
}

/// -kT ln((1 - s) + s e^-a) - A, with a = A/kT and the sigmoid s = 1/(1 + e^-x): -A in the solvent
/// and 0 in the vacuum. Written as kT [ln(1 + e^x) - ln(1 + e^(x-a))] - A and with the linear parts
/// of the two logarithms taken out, it neither cancels nor overflows at any height.
double transfer_part(double depth, const onebody_params& p, const charged_common& common) {
  const double x = 4 * (depth - p.transferoffset) / common.transferwidth;
  const double a = p.transferenergy / step_kT;
  if (x - a > 40) return 0;
  return step_kT * (std::clamp(x, 0.0, a) + softplus_excess(x) - softplus_excess(x - a)) -
         p.transferenergy;
}

double surface_part(double depth, const onebody_params& p) {
  if (p.surfacewidth == 0) return 0;
  return -p.surfaceenergy * std::exp(-0.5 * square((depth - p.surfaceoffset) / p.surfacewidth));
}

}  // namespace

double onebody_energy(const node& site, const onebody_params& p, const charged_common& common) {
  const double depth = depth_beyond_interface(site.r.z, common);
  return transfer_part(depth, p, common) + surface_part(depth, p);
}

void calc_onebody_energy_components(energycomponents& record, const node& site,
                                    const onebody_params& p, const charged_common& common) {
  const double depth = depth_beyond_interface(site.r.z, common);
  record.transferenergy[site.nodetype] += transfer_part(depth, p, common);
  record.surfaceenergy[site.nodetype] += surface_part(depth, p);
}

double calc_onebody_difference(const node& before, const node& after, const onebody_params& p,
                               const charged_common& common) {
  if (after.r.z == before.r.z) return 0;
  return onebody_energy(after, p, common) - onebody_energy(before, p, common);
}

const onebody_params& chooseonebody(const energy_params& params, int nodetype) {
  if (!is_modelled(nodetype))
    throw fatal_error(formatted("don't have onebody param for type %i!", nodetype));
  return params.onebody[nodetype];
}

}  // namespace sheetmc
