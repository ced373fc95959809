/*
 * Places chains that already have nodes and types into regular starting structures: sheets of one
 * or two leaves, a sheet fragment in a cube, and separate chains on a grid. A builder sets the box
 * and hands out one origin per chain, and the placer turns monomer shapes into positions and
 * orientations. The box must come first, since nodes are wrapped as they are placed. The placer
 * remembers a side-chain type between monomers, so the order of placing matters.
 */
#include "core/sheets/lattice_builders.h"

#include "core/sheets/table_makers.h"
#include "core/support/fatal.h"
#include "core/support/options.h"

namespace sheetmc {
namespace {

/// How the chains of one leaf are shaped and turned.
struct chain_style {
  const shape_table& shapes;
  double step;          ///< along x from one monomer to the next; negative in a mirrored leaf
  int phenyl_sign = 1;  ///< factor of the backbone's n.z under a phenyl side chain
  int other_sign = 1;   ///< and under any other
  int handedness = 1;   ///< factor of the local frame's v
};

/// Places chains one after another.
class chain_placer {
 public:
  explicit chain_placer(configuration& config) : config_(config) {}

  void place(int chain, double_triple origin, const chain_style& style) {
    const int length = config_.chainlength(chain);
    for (int m = 0; m < length; ++m) {
      node& backbone = config_.nodes[config_.polymers[chain][m].backbone];
      node& side = config_.nodes[config_.polymers[chain][m].sidechain];
      // Must be called once per monomer and in chain order, because it updates the remembered
      // type.
      const monomer_shape& shape = style.shapes[entry_for(side.nodetype)];
      // Flips n.z from one monomer to the next, before the style's own factor for this kind of
      // side chain.
      const int sign = (m % 2 == 0 ? -1 : 1) *
                       (side.nodetype == phenyl_type ? style.phenyl_sign : style.other_sign);
      const double across = std::sqrt(1 - square(shape.backbonenz));

      // A chain of 4 has its monomers at -2, -1, 0 and 1 steps from the origin, before the shape's
      // own offset.
      backbone.r = origin + (m - 0.5 * length) * style.step * x_axis + shape.backboneoffset;
      backbone.n = {across * std::cos(shape.backbonephi), across * std::sin(shape.backbonephi),
                    sign * shape.backbonenz};
      settle_in_box(backbone, config_.box_dimension);
      if (!is_empty(side)) place_sidechain(side, backbone, shape, style.handedness);
    }
  }

 private:
  // A backbone or phenyl type is looked up under the remembered type, an empty slot borrows that
  // type's entry, and any other type replaces it. Side chains 3, 1, -1 give {0, 3}, {3, 1}, {0,
  // 3}. A phenyl met before any charge is looked up under amino.
  table_entry entry_for(int type) {
    if (type == backbone_type || type == phenyl_type) return {context_, type};
    if (type != empty_slot) context_ = type;
    return {0, context_};
  }

  void place_sidechain(node& side, const node& backbone, const monomer_shape& shape,
                       int handedness) const {
    const double_triple n = backbone.n;
    // The x axis with its part along n removed, so that u is normal to n. n must not lie along x,
    // where nothing would be left to normalise.
    const double_triple u = normed(x_axis - n.x * n);
    const double_triple v = handedness * cross_product(n, u);
    const double_triple offset = shape.sidechainrelativepos;
    const double across = std::sqrt(1 - square(shape.sidechainnpar));
    side.r = backbone.r + offset.z * n + offset.x * u + offset.y * v;
    side.n = shape.sidechainnpar * n + across * std::cos(shape.sidechainnphi) * u +
             across * std::sin(shape.sidechainnphi) * v;
    settle_in_box(side, config_.box_dimension);
  }

  configuration& config_;
  int context_ = amino_type;  ///< the charged type last met; it carries over from chain to chain
};

/// The rows of chains that make up each leaf of a sheet.
struct row_layout {
  const sheet_lattice& lattice;
  int xchains;
  int rows;
  double period;

  double width() const { return xchains * period; }
  double depth() const { return rows * lattice.interchainspacing; }
  double_triple periodic_box() const { return {width(), depth(), lattice.boxheight}; }
  index_range chains_of(int leaf) const {
    return {leaf * rows * xchains, (leaf + 1) * rows * xchains};
  }

  void place_leaf(chain_placer& placer, int leaf, double_triple corner,
                  const chain_style& style) const {
    const index_range chains = chains_of(leaf);
    for (const int chain : chains) {
      // With 3 rows of 4, leaf 1 starts at chain 12, so chain 17 is number 5 in it: row 1, place
      // 1. Being odd, that row is moved along x by rowshift.
      const int row = (chain - chains.first) / xchains, place = (chain - chains.first) % xchains;
      const double_triple origin = {corner.x + place * period + (row % 2) * lattice.rowshift,
                                    corner.y + (row + 0.5) * lattice.interchainspacing, corner.z};
      placer.place(chain, origin, style);
    }
  }
};

template <int Nleaves>
row_layout lay_out(const configuration& config, const sheet_lattice& lattice, int xchains) {
  if (xchains < 1) refuse_option("-xchains", "must be at least 1");
  // Integer division drops leftover chains: 10 chains in 2 leaves with 2 to a row give 2 rows,
  // which hold only 8, and require_whole_rows then ends the run. The first chain's length sets the
  // period for all.
  return {lattice, xchains, config.Nchains() / Nleaves / xchains,
          lattice.period_of(config.chainlength(0))};
}

void require_whole_rows(const configuration& config, const row_layout& layout, int Nleaves) {
  if (config.Nchains() % Nleaves != 0) my_exit("Nchains not divisible by 2!");
  if (layout.chains_of(Nleaves - 1).past != config.Nchains())
    refuse_option("-xchains", formatted("%i does not fill whole rows with the %i chains of a leaf",
                                        layout.xchains, config.Nchains() / Nleaves));
}

/// The layout of a sheet that fills the box, which is set.
template <int Nleaves>
row_layout fill_box(configuration& config, const sheet_lattice& lattice, int xchains) {
  const row_layout layout = lay_out<Nleaves>(config, lattice, xchains);
  // Checked before the box is set: with too few chains for one row the depth would be 0, and the
  // complaint would be about the box instead.
  require_whole_rows(config, layout, Nleaves);
  set_box(config, layout.periodic_box());
  return layout;
}

void label_leaves(configuration& config) {
  for (node& site : config.nodes) site.leafid = site.chainid < config.Nchains() / 2 ? 0 : 1;
}

double upper_plane(const configuration& config, const energy_params& params) {
  return config.box_dimension.z - 0.5 * params.vacuumthickness;
}

void place_monolayer(configuration& config, const monolayer& sheet, const row_layout& layout,
                     int leaf, double_triple corner) {
  chain_placer placer(config);
  layout.place_leaf(placer, leaf, corner, {sheet.leaves[0], sheet.monomerspacing});
}

void place_bilayer(configuration& config, const bilayer& sheet, const row_layout& layout,
                   int leafsymmetry, double_triple corner) {
  chain_placer placer(config);
  for (const int leaf : {0, 1}) {
    const int direction = leaf_stacking{.leafsymmetry = leafsymmetry}.mirrors(leaf) ? -1 : 1;
    // Where this is -1, n.z is turned over in the whole leaf. A cross product of mirrored vectors
    // comes out reversed, so the handedness needs the same sign for the side chains to be mirrored
    // in z as well.
    const int sign = leaf_sign(leaf);
    layout.place_leaf(placer, leaf, corner,
                      {sheet.leaves[leaf], direction * sheet.monomerspacing, sign, sign, sign});
  }
}

/// Sets a cubic box and puts each chain at origin(edge, s, t), where s and t, between 0 and 1, are
/// its place on a square grid.
template <class Origin>
void place_on_grid(configuration& config, const polymer_config& shape, double density,
                   Origin origin) {
  const double edge = std::cbrt(config.Nmonomers() / density);
  set_box(config, {edge, edge, edge});
  // One more than the rounded-down root, so there is a cell for every chain: 10 chains give a 4 by
  // 4 grid, where chain 7 has i = 1 and j = 3, hence s = 0.375 and t = 0.875.
  const int side = static_cast<int>(std::sqrt(config.Nchains())) + 1;
  chain_placer placer(config);
  for (int chain = 0; chain < config.Nchains(); ++chain) {
    const int i = chain / side, j = chain % side;
    placer.place(chain, origin(edge, (i + 0.5) / side, (j + 0.5) / side),
                 {shape.shapes, shape.monomerspacing});
  }
}

}  // namespace

void initialize_periodic_monolayer(configuration& config, const monolayer& sheet,
                                   const energy_params& params) {
  const row_layout layout = fill_box<1>(config, sheet, 1);
  place_monolayer(config, sheet, layout, 0, {0.5 * layout.width(), 0, upper_plane(config, params)});
}

void initialize_periodic_monolayer_xchains(configuration& config, const monolayer& sheet,
                                           int xchains, const energy_params& params) {
  const row_layout layout = fill_box<1>(config, sheet, xchains);
  place_monolayer(config, sheet, layout, 0, {0, 0, upper_plane(config, params)});
}

void initialize_periodic_monolayer_xchains_bothinterfaces(configuration& config,
                                                          const monolayer& sheet, int xchains,
                                                          const energy_params& params) {
  const row_layout layout = fill_box<2>(config, sheet, xchains);
  const double_triple upper = {0, 0, upper_plane(config, params)};
  label_leaves(config);

  if (config.chainlength(0) == 1) {
    // Lone monomers all point their phenyl at the vacuum and any other side chain at the solvent.
    chain_placer placer(config);
    // Monomer 0 already carries a factor of -1, so a style sign of -1 leaves n.z equal to
    // backbonenz. The lower leaf swaps the two signs.
    layout.place_leaf(placer, 0, upper, {sheet.leaves[0], sheet.monomerspacing, -1, 1});
    layout.place_leaf(placer, 1, {0, 0, 0.5 * params.vacuumthickness},
                      {sheet.leaves[0], sheet.monomerspacing, 1, -1});
    return;
  }
  // Both leaves are built at the upper plane. The loop below then reflects leaf 1, and needs the
  // leaf labels to find it.
  for (const int leaf : {0, 1}) place_monolayer(config, sheet, layout, leaf, upper);
  for (node& site : config.nodes) {
    if (site.leafid == 0 || is_empty(site)) continue;
    // Reflects z about the middle of the box: with height 100, 80 becomes 20. A node at 0 would
    // land on the height itself, hence the wrapping.
    site.r.z = wrapped(sheet.boxheight - site.r.z, sheet.boxheight);
    site.n.z = -site.n.z;
  }
}

void initialize_periodic_bilayer(configuration& config, const bilayer& sheet, int leafsymmetry) {
  const row_layout layout = fill_box<2>(config, sheet, 1);
  place_bilayer(config, sheet, layout, leafsymmetry,
                {0.5 * layout.width(), 0, 0.5 * sheet.boxheight});
}

void initialize_periodic_bilayer_xchains(configuration& config, const bilayer& sheet,
                                         int leafsymmetry, int xchains) {
  const row_layout layout = fill_box<2>(config, sheet, xchains);
  place_bilayer(config, sheet, layout, leafsymmetry, {0, 0, 0.5 * sheet.boxheight});
  label_leaves(config);
}

void initialize_bilayer_fragment(configuration& config, const bilayer& sheet, int leafsymmetry,
                                 int xchains, double molarity) {
  const row_layout layout = lay_out<2>(config, sheet, xchains);
  const double edge = cube_edge_at_molarity(config.Nchains(), molarity);
  set_box(config, {edge, edge, edge});
  if (edge < layout.width() || edge < layout.depth())
    my_exit("molarity too high; sheet doesn't fit\n");
  require_whole_rows(config, layout, 2);
  // Half the room left over along x and y, and half the height: an edge of 100 and a sheet 60 by
  // 40 give 20, 30 and 50.
  place_bilayer(config, sheet, layout, leafsymmetry,
                0.5 * double_triple{edge - layout.width(), edge - layout.depth(), edge});
  label_leaves(config);
}

void initialize_2dlattice_fromconfig(configuration& config, const polymer_config& chain,
                                     double density, const energy_params& params) {
  const double vacuum = params.common.interface == 1 ? params.vacuumthickness : 0;
  place_on_grid(config, chain, density, [&](double edge, double s, double t) {
    // Keeps the origins inside the solvent slab: an edge of 200, 40 of vacuum and t = 0.25 give z
    // = 20 + 0.25 * 160 = 60. Without an interface, t spans the whole edge.
    return double_triple{0.5 * edge, s * edge, 0.5 * vacuum + t * (edge - vacuum)};
  });
}

void initialize_2dxylattice_fromconfig(configuration& config, const polymer_config& chain,
                                       double density, const energy_params& params) {
  place_on_grid(config, chain, density, [&](double edge, double s, double t) {
    // upper_plane sees the new box here, because place_on_grid sets it before asking for an
    // origin.
    return double_triple{s * edge, t * edge, upper_plane(config, params)};
  });
}

}  // namespace sheetmc
