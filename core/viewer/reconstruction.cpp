#include "core/viewer/reconstruction.h"

#include <algorithm>
#include <array>

namespace sheetmc {
namespace {

constexpr int most_atoms_in_monomer = 23;

/// (cos, sin) of 0°, 60°, ..., 300°.
constexpr double sin60 = 0.8660254037844386;
constexpr std::array<std::pair<double, double>, 6> sixths = {
    {{1, 0}, {0.5, sin60}, {-0.5, sin60}, {-1, 0}, {-0.5, -sin60}, {0.5, -sin60}}};

/// The unit vector along v. Collinear directions leave a v that is nothing but rounding; then any
/// unit vector perpendicular to `axis` serves.
double_triple direction_of(double_triple v, double_triple axis = z_axis) {
  constexpr double negligible = 1e-16;  // squared
  if (norm_squared(v) > negligible) return normed(v);
  const double_triple other = std::abs(axis.x) < std::abs(axis.y) ? x_axis : y_axis;
  const double_triple across = cross_product(other, axis);
  return norm_squared(across) > negligible ? normed(across) : x_axis;
}

/// A node's position with axes: its orientation `n`, a reference direction made perpendicular to
/// that (`along`), and the normal to both (`side`).
struct local_frame {
  double_triple origin, n, side, along;

  local_frame(double_triple position, double_triple orientation, double_triple reference)
      : origin(position),
        n(orientation),
        side(direction_of(cross_product(direction_of(reference), n), n)),
        along(direction_of(cross_product(n, side), side)) {}

  double_triple at(double on_n, double on_along = 0, double on_side = 0) const {
    return origin + on_n * n + on_along * along + on_side * side;
  }

  /// On a circle about n, `sixth` times 60° from `along`.
  double_triple around(double on_n, double radius, int sixth) const {
    const auto [cosine, sine] = sixths[sixth % 6];
    return at(on_n, radius * cosine, radius * sine);
  }
};

class chain_builder {
 public:
  chain_builder(const configuration& config, int chain, const allatom_geometry& geometry)
      : config_(config), chain_(chain), last_(config.chainlength(chain) - 1), g_(geometry) {
    const std::size_t room = most_atoms_in_monomer * config.polymers[chain].size();
    built_.atoms.reserve(room);
    built_.bonds.reserve(2 * room);
  }

  void add_monomer(int m, double_triple position) {
    const node& backbone = config_.backbone(chain_, m);
    const node& side = config_.sidechain(chain_, m);
    leaf_ = side.leafid;
    const int nitrogen = next_atom(), first_carbon = nitrogen + 1;
    const int bond_end = std::max(m, 1);
    add_backbone(m, {position, backbone.n, chain_direction(bond_end - 1, bond_end)},
                 !is_empty(side));
    if (is_empty(side)) return;

    const double_triple offset = config_.separation(backbone, side);
    const local_frame frame(position + offset, side.n,
                            side.nodetype == phenyl_type ? offset : chain_direction(m - 1, m + 1));
    const int link = side.nodetype == phenyl_type  ? add_ring(frame, first_carbon)
                     : side.nodetype == amino_type ? add_amino(frame, first_carbon)
                                                   : add_carboxyl(frame, first_carbon);
    const atom link_atom = built_.atoms[link];
    const double_triple carbon = built_.atoms[first_carbon].r;
    add_methylene_hydrogens(first_carbon, sidechain_hydrogen, link_atom.r, position);
    // The type of a link's hydrogens follows that of the link.
    add_methylene_hydrogens(link, link_atom.type + 1, frame.origin, carbon);
  }

  molecule finish() { return std::move(built_); }

 private:
  /// From one monomer to another, both kept within the chain; x for a lone monomer.
  double_triple chain_direction(int from, int to) const {
    if (last_ == 0) return x_axis;
    return config_.separation(config_.backbone(chain_, std::max(from, 0)),
                              config_.backbone(chain_, std::min(to, last_)));
  }

  int next_atom() const { return static_cast<int>(built_.atoms.size()); }
  void bond(int a, int b) { built_.bonds.emplace_back(a, b); }
  int add(int type, double_triple position) {
    built_.atoms.push_back({position, type, leaf_});
    return next_atom() - 1;
  }
  int attach(int parent, int type, double_triple position) {
    bond(parent, next_atom());
    return add(type, position);
  }

  void add_backbone(int m, const local_frame& f, bool has_side) {
    const int nitrogen = add(backbone_nitrogen, f.origin);
    if (m > 0) bond(methylene_, nitrogen + 2);  // to the carbonyl carbon, added below
    if (has_side)
      attach(nitrogen, sidechain_carbon, f.at(g_.sidechaincarbon_n));
    else
      attach(nitrogen, backbone_hydrogen, f.at(g_.nosidechainhydrogen_n));

    if (m == 0) {
      attach(nitrogen, backbone_hydrogen, f.at(g_.firsthydrogen_n, g_.firsthydrogen_chain));
    } else {
      const int carbonyl =
          attach(nitrogen, backbone_carbon, f.at(g_.carbonylcarbon_n, g_.carbonylcarbon_chain));
      attach(carbonyl, carbonyl_oxygen, f.at(g_.carbonyloxygen_n, g_.carbonyloxygen_chain));
    }

    if (m == last_) {
      attach(nitrogen, backbone_hydrogen,
             has_side ? f.at(g_.lasthydrogen_n, g_.lasthydrogen_chain)
                      : f.at(g_.lasthydrogennoside_n, g_.lasthydrogennoside_chain));
      return;
    }
    methylene_ =
        attach(nitrogen, backbone_carbon, f.at(g_.backbonecarbon_n, g_.backbonecarbon_chain));
    for (const int sign : {1, -1})
      attach(
          methylene_, backbone_hydrogen,
          f.at(g_.backbonehydrogen_n, g_.backbonehydrogen_chain, sign * g_.backbonehydrogen_side));
  }

  // Each group returns its link carbon, which is bonded to the side chain's first carbon.

  int add_ring(const local_frame& f, int first_carbon) {
    constexpr int towards_backbone = 3;
    const int ring = next_atom();
    for (int k = 0; k < 6; ++k)
      add(ring_carbon, f.around(0, g_.phenylcarbon_radius, towards_backbone + k));
    const int link = attach(first_carbon, phenyl_link, f.at(0, -g_.phenyllink_radius));
    bond(link, ring);
    for (int k = 0; k < 6; ++k) bond(ring + k, ring + (k + 1) % 6);
    for (int k = 1; k < 6; ++k)
      attach(ring + k, ring_hydrogen, f.around(0, g_.phenylhydrogen_radius, towards_backbone + k));
    return link;
  }

  int add_amino(const local_frame& f, int first_carbon) {
    const int nitrogen = add(amino_nitrogen, f.at(g_.aminonitrogen_n));
    const int link = attach(first_carbon, amino_link, f.at(g_.aminolink_n));
    bond(link, nitrogen);
    for (const int sixth : {0, 2, 4})
      attach(nitrogen, amino_hydrogen,
             f.around(g_.aminohydrogen_n, g_.aminohydrogen_radius, sixth));
    return link;
  }

  int add_carboxyl(const local_frame& f, int first_carbon) {
    const int link = attach(first_carbon, carboxyl_link, f.at(g_.carboxyllink_n));
    const int carbon = attach(link, carboxyl_carbon, f.at(g_.carboxylcarbon_n));
    for (const int sign : {-1, 1})
      attach(carbon, carboxyl_oxygen, f.at(g_.carboxyloxygen_n, sign * g_.carboxyloxygen_inplane));
    return link;
  }

  /// The two hydrogens of a carbon whose other neighbours lie at `outer` and `inner`.
  void add_methylene_hydrogens(int carbon, int type, double_triple outer, double_triple inner) {
    const double_triple r = built_.atoms[carbon].r;
    const double_triple bisector =
        direction_of(direction_of(r - outer) + direction_of(r - inner), outer - inner);
    const double_triple across = direction_of(cross_product(bisector, outer - inner), bisector);
    for (const int sign : {1, -1})
      attach(
          carbon, type,
          r + g_.methylenehydrogen_bisector * bisector + sign * g_.methylenehydrogen_perp * across);
  }

  const configuration& config_;
  int chain_;
  int last_;  ///< the last monomer
  const allatom_geometry& g_;
  molecule built_;
  int leaf_ = 0;
  int methylene_ = 0;  ///< the latest backbone methylene carbon
};

}  // namespace

molecule reconstruct_chain(const configuration& config, int chain,
                           std::span<const double_triple> backbone,
                           const allatom_geometry& geometry) {
  chain_builder builder(config, chain, geometry);
  for (int m = 0; m < config.chainlength(chain); ++m) builder.add_monomer(m, backbone[m]);
  return builder.finish();
}

std::int64_t count_allatom_atoms(const configuration& config) {
  // By node type: the backbone unit, and each group with its four methylene hydrogens.
  constexpr std::array<int, Nmodelled_types> atoms_in = {7, 12 + 4, 5 + 4, 4 + 4};
  // A chain's first monomer has one atom fewer, and its last two fewer.
  std::int64_t count = -3 * static_cast<std::int64_t>(config.Nchains());
  for (const node& site : config.nodes)
    if (is_modelled(site.nodetype)) count += atoms_in[site.nodetype];
  return count;
}

}  // namespace sheetmc
