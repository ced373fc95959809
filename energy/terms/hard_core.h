#pragma once

#include "core/math/metropolis.h"
#include "core/math/periodic.h"
#include "core/model/energy_params.h"

namespace sheetmc {

/// +infinity for two spheres that touch or overlap, else 0.
inline double hard_energy_sumradii(double sumradii, double_triple a, double_triple b,
                                   const double_triple& box) {
  return norm_squared(minimum_image(b - a, box)) > square(sumradii) ? 0 : infinity;
}

inline double hard_energy(double ra, double rb, double_triple a, double_triple b,
                          const double_triple& box) {
  return hard_energy_sumradii(ra + rb, a, b, box);
}

/// Two phenyls, and two charged groups, are kept apart by their own pair terms instead.
constexpr bool has_hard_core(int type_a, int type_b) {
  if (!is_modelled(type_a) || !is_modelled(type_b)) return false;
  return !(type_a == phenyl_type && type_b == phenyl_type) &&
         !(is_charged(type_a) && is_charged(type_b));
}

/// The hard core between any two nodes. Leaving out bonded pairs is up to the caller.
class hard_term {
 public:
  hard_term(const energy_params& params, const double_triple& box)
      : radii_(params.hard_radii()), box_(box) {}

  double operator()(const node& a, const node& b) const {
    if (!has_hard_core(a.nodetype, b.nodetype)) return 0;
    return hard_energy(radii_[a.nodetype], radii_[b.nodetype], a.r, b.r, box_);
  }

 private:
  std::array<double, Nmodelled_types> radii_;
  const double_triple& box_;
};

}  // namespace sheetmc
