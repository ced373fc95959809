#pragma once

#include "core/model/bonded_params.h"
#include "core/sheets/sheet_template.h"

// Templates made from the bonded parameters, with every side chain near its lowest energy.

namespace sheetmc {

/// The point of the bonded term's circle at the elevation that minimises the angle quartic, as
/// (rperp, 0, rparallel).
double_triple rsol(const sidechain_params& p);

/// The side chain's orientation along the backbone's. Where the charged class asks for a cosine
/// beyond ±1, `position` is moved along the circle to where it asks for 1, with a message.
double nparhardsol(int sidechainclass, double_triple& position, const sidechain_params& p);

/// The azimuth, in [0, π], that brings rdotn closest to the value the bonded term prefers.
double nphihardsol(int sidechainclass, double npar, double_triple position,
                   const sidechain_params& p);

/// Sets the side chain of `shape` with the three solvers; `mirrored` reverses its u offset.
void relax_sidechain(monomer_shape& shape, int type, const bonded_params& bonded,
                     bool mirrored = false);

/// The backbone of a made template.
struct backbone_pose {
  double zigzag;  ///< height of the phenyl monomers' backbones above the charged monomers', Å
  double nz;
  double phi;
};

/// One leaf whose phenyl side chains lie about `height` above the lattice plane.
shape_table initialize_polymer_config(backbone_pose pose, double height,
                                      const bonded_params& bonded);

/// How the second leaf of a bilayer lies on the first.
struct leaf_stacking {
  double leafspacing = 0;      ///< along z, Å
  double leafxoffsetfrac = 0;  ///< in monomer spacings
  double leafyoffsetfrac = 0;  ///< in interchain spacings
  int leafsymmetry = 1;        ///< -1: its chains run the other way

  bool mirrors(int leaf) const { return leaf == 1 && leafsymmetry == -1; }

  /// Of a leaf's reference point from the lattice point.
  double_triple offset(int leaf, const sheet_lattice& lattice) const {
    return {leaf * leafxoffsetfrac * lattice.monomerspacing,
            leaf * leafyoffsetfrac * lattice.interchainspacing, (leaf - 0.5) * leafspacing};
  }
};

/// +1 for the lower leaf of a bilayer, whose phenyls point up, and -1 for the upper.
constexpr int leaf_sign(int leaf) { return leaf == 0 ? 1 : -1; }

struct ordered_bilayer_recipe {
  backbone_pose pose;
  leaf_stacking stacking;
  double chargedbackbonezoffset;  ///< towards the other leaf, Å
  double residueshift;
};

/// Fills the tables and derived lengths of a bilayer whose spacings the caller has set.
void create_ordered_bilayer(bilayer& sheet, int chainlength, const ordered_bilayer_recipe& recipe,
                            const bonded_params& bonded);

/// Two copies of a monolayer, phenyl face to phenyl face.
bilayer stack_monolayer(const monolayer& source, const leaf_stacking& stacking);

}  // namespace sheetmc
