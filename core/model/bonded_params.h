#pragma once

#include <array>

#include "core/model/node.h"

// Energies are in kcal/mol, lengths in Å and angles in radians. Polynomial coefficients begin with
// the lowest power. The formulas are in energy/terms/.

namespace sheetmc {

/// How one type of side chain is tied to its backbone node.
struct sidechain_params {
  // Every class: a circle in the (rperp, rparallel) plane and a quartic in the elevation angle.
  double circlestrength = 0;
  double circlerperp = 0;
  double circlerparallel = 0;
  double circleradius = 0;
  std::array<double, 5> thetacoef{};

  // Ring class: a polynomial in rparallel, ndotn and rdotn.
  std::array<double, 6> rparallelcoef{};  ///< of rparallel^1 ... rparallel^6
  std::array<double, 3> ndotn2coef{};     ///< of ndotn^2, a quadratic in rparallel
  double ndotn4 = 0;
  std::array<double, 2> ndotnrdotncoef{};  ///< of ndotn rdotn, linear in ndotn^2
  std::array<double, 2> rdotn2coef{};      ///< of rdotn^2, linear in ndotn^2
  double ndotnrdotn3 = 0;
  double rdotn4 = 0;

  // Charged class: springs that hold ndotn and rdotn near their targets.
  double ndotnstrength = 0;
  std::array<double, 3> ndotncoef{};  ///< target ndotn, a quadratic in rparallel
  double rdotnstrength = 0;
  std::array<double, 3> rdotncoef{};  ///< target rdotn, a quadratic in ndotn
};

inline constexpr sidechain_params phenyl_sidechain{
    .circlestrength = 23.086,
    .circlerperp = 0.343266,
    .circlerparallel = 1.60786,
    .circleradius = 3.44926,
    .thetacoef = {14.053315, -82.0459, 186.411, -164.93, 49.0435},
    .rparallelcoef = {-2.02912, 12.0487, -10.0584, 3.44353, -0.536649, 0.0315484},
    .ndotn2coef = {-11.415220000000001, -4.38724, 1.24471},
    .ndotn4 = 34.188489,
    .ndotnrdotncoef = {9.4368, -45.2463},
    .rdotn2coef = {-2.36074, 24.2649},
    .ndotnrdotn3 = -6.30323,
    .rdotn4 = 0.711079,
};

/// With the angle quartic tilted towards the trans conformation; see `remove_amino_trans_bias`.
inline constexpr sidechain_params amino_sidechain{
    .circlestrength = 74.463,
    .circlerperp = -0.891764,
    .circlerparallel = 0.999481,
    .circleradius = 2.93893,
    .thetacoef = {424.643, -1844.99, 2964.05, -2079.92, 537.819},
    .ndotnstrength = 12.8785,
    .ndotncoef = {-0.0587984, -1.024, 0.476617},
    .rdotnstrength = 50.2083,
    .rdotncoef = {1.3901, 1.55449, -0.155606},
};

inline constexpr sidechain_params carboxyl_sidechain{
    .circlestrength = 51.4346,
    .circlerperp = 0.389628,
    .circlerparallel = 1.63953,
    .circleradius = 1.9316505,
    .thetacoef = {193.754, -937.961, 1671.22, -1279.85, 355.337},
    .ndotnstrength = 30.9392,
    .ndotncoef = {-2.08987, 1.19511, -0.081282},
    .rdotnstrength = 23.0679,
    .rdotncoef = {1.94004, 1.58382, -0.210233},
};

struct bonded_params {
  /// Quartic in a backbone bond's length.
  std::array<double, 5> normrcoef = {13595.3, -15881.3, 6946.51, -1348.29, 97.9797};
  /// Quartic in the bend variable.
  std::array<double, 5> tripleproductcoef = {2.36497, -3.87853, 0.463066, -3.33253, 5.34237};

  // Coupling of a bond to the orientation of the node it ends at ...
  double rleftdotnstrength = 28.2832;
  double rleftdotnoffset = 3.36096;
  double rleftdotnscale = 1.95114;
  // ... and of the node it starts from.
  double rrightdotnstrength = 12.6891;
  double rrightdotnoffset = 1.51312;
  double rrightdotnscale = -4.10588;

  // By side-chain type.
  std::array<sidechain_params, type_limit> sidechainparams = {
      {{}, phenyl_sidechain, amino_sidechain, carboxyl_sidechain}};
  std::array<int, type_limit> sidechainclass = {0, ring_class, charged_class, charged_class};

  /// Multiplies the backbone's bonds and bends, and nothing else.
  double bondedfactor = 1;
};

constexpr void remove_amino_trans_bias(bonded_params& bonded) {
  bonded.sidechainparams[amino_type].thetacoef[0] = 418.586;
  bonded.sidechainparams[amino_type].thetacoef[1] = -1837.99;
}

}  // namespace sheetmc
