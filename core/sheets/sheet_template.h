#pragma once

#include <array>

#include "core/model/node.h"

namespace sheetmc {

/// Where the two nodes of one kind of monomer sit in a sheet, and how they are turned. The side
/// chain is given in the backbone's frame (u, v, n): n is the backbone's orientation, u the x axis
/// made perpendicular to n, and v = n x u.
struct monomer_shape {
  double_triple backboneoffset;        ///< from the lattice point, Å
  double backbonenz = 0;               ///< size of n.z, whose sign alternates along the chain
  double backbonephi = 0;              ///< azimuth of n in the xy plane
  double_triple sidechainrelativepos;  ///< along (u, v, n), Å
  double sidechainnpar = 0;            ///< the side chain's orientation along n
  double sidechainnphi = 0;            ///< and its azimuth from u towards v

  bool operator==(const monomer_shape&) const = default;
};

/// A place in a `shape_table`. The context of a phenyl is the charged type last met along the
/// chains; that of a charged monomer is 0.
struct table_entry {
  int context;
  int type;
};

/// The entries in use, in the order of a template file. All others stay zero.
inline constexpr std::array<table_entry, 4> stored_entries = {
    {{amino_type, phenyl_type}, {carboxyl_type, phenyl_type}, {0, amino_type}, {0, carboxyl_type}}};

/// The entry that heights and recentred offsets are measured from.
inline constexpr table_entry reference_entry = stored_entries[0];

class shape_table {
 public:
  monomer_shape& operator[](table_entry entry) { return shapes_[entry.context][entry.type]; }
  const monomer_shape& operator[](table_entry entry) const {
    return shapes_[entry.context][entry.type];
  }

  /// Visits the entries whose context and type are both below `size`, the context outermost.
  template <class Visit>
  static void for_each_entry(int size, Visit visit) {
    for (int context = 0; context < size; ++context)
      for (int type = 0; type < size; ++type) visit(table_entry{context, type});
  }

  bool operator==(const shape_table&) const = default;

 private:
  std::array<std::array<monomer_shape, type_limit>, type_limit> shapes_{};
};

/// The lattice of a sheet: chains lie along x, in rows that follow each other along y. Lengths are
/// in Å.
struct sheet_lattice {
  double monomerspacing = 0;
  double interchainspacing = 0;
  double terminusspacing = 0;  ///< extra gap between two chains of a row
  double rowshift = 0;         ///< of every odd row along x; derived
  double boxheight = 0;
  int phenylcode = 1;                ///< carried along; no builder reads it
  double rowshiftfraction = 0.5;     ///< part of `rowshift`, in chain periods
  double monomeroffsetfraction = 0;  ///< part of `rowshift`, in monomer spacings
  double chainperiod = 0;            ///< derived

  double period_of(int chainlength) const { return chainlength * monomerspacing + terminusspacing; }

  /// Brings the two derived lengths up to date. `residueshift` adds monomer spacings to `rowshift`.
  void derive_lengths(int chainlength, double residueshift = 0) {
    chainperiod = period_of(chainlength);
    rowshift =
        (residueshift + monomeroffsetfraction) * monomerspacing + chainperiod * rowshiftfraction;
  }

  bool operator==(const sheet_lattice&) const = default;
};

/// The few numbers that describe a periodic sheet.
template <int Nleaves>
struct sheet_template : sheet_lattice {
  std::array<shape_table, Nleaves> leaves;

  bool operator==(const sheet_template&) const = default;
};
using monolayer = sheet_template<1>;
using bilayer = sheet_template<2>;

/// The shape of one straight chain.
struct polymer_config {
  shape_table shapes;
  double monomerspacing = 0;
};

/// Copies the lattice and the table entries whose indices are below `size`.
template <int Nleaves>
void copy_template(sheet_template<Nleaves>& to, int size, const sheet_template<Nleaves>& from) {
  static_cast<sheet_lattice&>(to) = from;
  for (int leaf = 0; leaf < Nleaves; ++leaf)
    shape_table::for_each_entry(
        size, [&](table_entry entry) { to.leaves[leaf][entry] = from.leaves[leaf][entry]; });
}
inline void copymonolayer(monolayer& to, int size, const monolayer& from) {
  copy_template(to, size, from);
}
inline void copybilayer(bilayer& to, int size, const bilayer& from) {
  copy_template(to, size, from);
}

/// Folds a cosine that a small step has carried past 1 or -1 back into [-1, 1].
constexpr void reflect(double& value) {
  if (value > 1) value = 2 - value;
  if (value < -1) value = -2 - value;
}

}  // namespace sheetmc
