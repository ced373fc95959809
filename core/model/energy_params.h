#pragma once

#include <algorithm>
#include <array>

#include "core/model/bonded_params.h"
#include "core/model/node.h"

// Energies are in kcal/mol and lengths in Å. The formulas are in energy/terms/.

namespace sheetmc {

inline constexpr double boltzmann_constant = 0.001987;  ///< kcal/mol/K
inline constexpr double coulomb_constant = 332.06;      ///< kcal Å/mol/e^2
inline constexpr double water_dielectric = 80;
inline constexpr double per_cubic_angstrom_in_one_molar = 0.00060221415;

/// The dielectric and the solvent slab.
struct charged_common {
  double contactdielectric = 20;  ///< when the charge sites' surfaces touch
  double bumpwidth = 1.5;         ///< of the desolvation bump
  double bumpfactor = 0.01;       ///< bump height per unit of transfer energy
  double dielectricrange = 4;     ///< surface distance at which the dielectric is water's
  double debyelength = 0;         ///< for reference only: the Coulomb term is unscreened
  /// 1: the solvent is a slab between two planes and the one-body terms are on. Any value but 0
  /// mixes the phenyl term's solvent and vacuum forms.
  int interface = 0;
  double lowerinterfacez = 0;
  double upperinterfacez = 0;
  double transferwidth = 1;  ///< of the one-body transfer step
};

struct charged_params {
  double radius;                 ///< also the hard-core radius
  double charge;                 ///< e
  double spare;                  ///< not used by any term
  double transferenergy;         ///< sets the height of the desolvation bump
  double shift;                  ///< of the charge site from the node, along n
  double sqrtchargedfactor = 1;  ///< a pair's energy is scaled by the product of two of these
};

/// A node's energy near an interface. Offsets count from the plane towards the vacuum.
struct onebody_params {
  double transferenergy;  ///< gained on entering the solvent; not negative
  double transferoffset;
  double surfaceenergy;  ///< depth of the well at the surface
  double surfaceoffset;
  double surfacewidth;  ///< 0: no well
};

inline constexpr onebody_params phenyl_onebody{0.76, 0, 3.6, 1.2, 1.6};

struct phenyl_params {
  double vacuumepsilon = 1.8;                   ///< scale of the well depth
  double vacuumsigma = 6.2;                     ///< contact distance side by side
  double vacuumchi = -0.5484670176525239;       ///< anisotropy of the shape
  double vacuumchiprime = -0.5652173913043479;  ///< anisotropy of the strength
  double vacuumwidth = 0.5;                     ///< of the well, as a fraction of sigma
  double quadrupole = 0.6;                      ///< e Å^2

  /// With an interface: 0 vacuum form only, 1 solvent form only, otherwise mixed by depth.
  int phenylinteractioncode = 2;

  double solventepsilon = 2;
  double solventsigma = vacuumsigma;
  double solventchi = -0.5484670176525239;
  double solventchiprime = -0.8181818181818182;
  double barrierchi = -0.9230769230769231;  ///< anisotropy of the first solvent shell
  double wellchi = -0.6;                    ///< anisotropy of the second
  double solventwidth = 0.5;
  double barrierheight = 1;
  double welldepth = 0.3;
  double shellwidth = 2.8;

  double interfaceoffset = phenyl_onebody.surfaceoffset;      ///< centre of the mixing sigmoid
  double phenylinterfacewidth = phenyl_onebody.surfacewidth;  ///< and its width
  double phenylfactor = 1.5;                                  ///< multiplies the whole term
};

inline constexpr double solvent_phenylcutoffsquared = 120.56040000000002;  ///< (10.98 Å)^2
inline constexpr double vacuum_phenylcutoffsquared = 72.1935710224;        ///< (8.49668 Å)^2

/// Everything but the bonded terms.
struct energy_params {
  double cutoffsquared = square(14.1151);  ///< of charged pairs
  double phenylcutoffsquared = solvent_phenylcutoffsquared;
  double backboneradius = 2.05;
  double phenylradius = 1.512;
  phenyl_params phenyl;
  charged_common common;
  charged_params amino{1.82, 1, 0.48, 71.3, 0.696};
  charged_params carboxyl{2.06, -1, -0.81, 79.9, 0.151};
  /// By node type.
  std::array<onebody_params, Nmodelled_types> onebody = {{{10.1, -0.5, 1.9, -0.5, 0.6},
                                                          phenyl_onebody,
                                                          {71.3, -1.5, 0, 0, 0},
                                                          {79.9, -3.5, 1.5, -1.5, 0.6}}};
  double vacuumthickness = 40;  ///< half of it below the slab and half above

  const charged_params& charged(int nodetype) const {
    return nodetype == amino_type ? amino : carboxyl;
  }
  /// By node type.
  std::array<double, Nmodelled_types> hard_radii() const {
    return {backboneradius, phenylradius, amino.radius, carboxyl.radius};
  }
  double largest_diameter() const { return 2 * std::ranges::max(hard_radii()); }
  bool has_onebody_terms() const { return common.interface == 1; }

  void set_interface_planes(double boxheight) {
    common.lowerinterfacez = 0.5 * vacuumthickness;
    common.upperinterfacez = boxheight - 0.5 * vacuumthickness;
  }
};

/// All parameters of the energy model.
struct force_field {
  bonded_params bonded;
  energy_params energy;
};

}  // namespace sheetmc
