/*
 * Bins the intensities at the wave vectors that fit each frame's box, by components, by distance
 * from the z axis and height, and by magnitude, or in rings for the face-on plane and the z axis
 * apart. For each frame the bin width is settled first, since both the reach of the lattice and
 * the binning depend on it, and then the rows are added grid by grid. A stack is summed instead at
 * the orders of a fixed period, without bins. The writers at the end pick out the bins at qz = 0.
 */
#include "programs/trajectoryanalysis/scattering/variants.h"

#include <numbers>
#include <optional>

namespace sheetmc {
namespace {

using std::numbers::pi;

// A width of 0 stands for the lattice spacing of the box. One width serves all three axes, so the
// box must then be a cube. NaN and infinity are turned away along with negative widths.
double bin_width(double qspace, const double_triple& box) {
  if (!std::isfinite(qspace) || qspace < 0) my_exit(formatted("%g is not a bin width", qspace));
  if (qspace != 0) return qspace;
  if (box.x != box.y || box.x != box.z)
    my_exit("trying to use resolution-limited xrd, but box is not cubic");
  return 2 * pi / box.x;
}

/// How far the lattice of a box reaches into bins 0 to n.
struct lattice_reach {
  double_triple dq;
  int_triple n;

  lattice_reach(const double_triple& box, int last_bin, double width)
      : dq{2 * pi / box.x, 2 * pi / box.y, 2 * pi / box.z} {
    // Bin n ends at (n + 0.5) * width, and the cast rounds down to the last lattice point within
    // it. For last bin 10, width 0.1 and spacing 0.06 that is 1.05 / 0.06 = 17.5, so 17 points.
    const auto points = [&](double spacing) {
      return static_cast<int>((last_bin + 0.5) * width / spacing);
    };
    n = {points(dq.x), points(dq.y), points(dq.z)};
  }

  // Rows of a grid count up from 0, so the origin is moved to -n.x to cover both signs of qx: n.x
  // = 3 gives 7 rows, -3 to 3. For qy the grid has both signs by itself.
  q_grid plane(double qz) const {
    return {{-n.x * dq.x, 0, qz}, dq.x * x_axis, 2 * n.x + 1, dq.y, n.y};
  }
};

/// Calls visit(q, row) with the intensities of one frame at every point of the grid.
template <class Visit>
void for_each_intensity(std::span<const atom> atoms, pattern_shape shape, const q_grid& grid,
                        Visit visit) {
  // A new pattern for each call, so that visit gets the intensities of this frame and grid alone.
  // The rows it is handed last only as long as the call.
  pattern values(shape, grid.size());
  add_intensities(values, atoms, grid);
  for (int a = 0; a < grid.rows; ++a)
    for (int b = -grid.ny; b <= grid.ny; ++b) visit(grid.at(a, b), values.row(grid.index(a, b)));
}

/// Adds the planes qz = k dqz for every k of `planes`.
void add_planes(space_patterns& patterns, std::span<const atom> atoms, const lattice_reach& lattice,
                index_range planes, double dqz) {
  // Counted once for all planes, because write_z0 may divide by it.
  ++patterns.frames;
  for (const int k : planes)
    for_each_intensity(atoms, patterns.weighted.sums.shape(), lattice.plane(k * dqz),
                       [&](double_triple q, std::span<const double> row) {
                         // by_components and by_cylinder start at qz bin 0, so they drop planes
                         // with qz below minus half a width, while the two patterns by length take
                         // them in.
                         const double parallel = std::hypot(q.x, q.y), length = norm(q);
                         patterns.by_components.add({q.x, q.y, q.z}, row);
                         patterns.by_cylinder.add({parallel, q.z}, row);
                         patterns.by_magnitude.add({length}, row);
                         // The weight is 2/π times the sine of the angle between q and z: 0 along
                         // z, and for q = (3, 0, 4) 2/π * 0.6, about 0.38. At q = 0 the ratio
                         // would be NaN and spoil bin 0 for good. The weight does not enter the
                         // count, which stays that of by_magnitude.
                         patterns.weighted.add({length}, row,
                                               length == 0 ? 0 : 2 / pi * parallel / length);
                       });
}

// Must run before a frame's rows are added, as add divides by the width. If the width follows the
// box, a bin keeps its number from frame to frame, and the labels written later use the last width
// set.
double set_bin_width(space_patterns& patterns, const double_triple& box) {
  const double width = bin_width(patterns.qspace, box);
  for (binned_pattern* binned :
       {&patterns.by_components, &patterns.by_cylinder, &patterns.by_magnitude, &patterns.weighted})
    binned->width = width;
  return width;
}

void add_whole_lattice(space_patterns& patterns, std::span<const atom> atoms,
                       const double_triple& box) {
  const lattice_reach lattice(box, patterns.last_bin, set_bin_width(patterns, box));
  add_planes(patterns, atoms, lattice, {-lattice.n.z, lattice.n.z + 1}, lattice.dq.z);
}

/// The bins whose last coordinate, qz, is 0; divided by `frames` if given, else by their counts.
void write_z0(const std::string& base, const binned_pattern& binned, const pattern_scale& scale,
              std::optional<std::int64_t> frames = {}) {
  pattern_files files(base, binned.sums.shape(), scale.xray_only());
  // qz runs fastest and its first bin is 0, so stepping by the size of its range meets just the
  // bins at qz = 0. With 5 bins of qz these are 0, 5, 10 and so on.
  for (std::size_t i = 0; i < binned.counts.size(); i += binned.ranges.back().size()) {
    std::vector<double> labels = binned.labels(i);
    labels.pop_back();
    // Counts give the mean over the wave vectors in a bin, frames their sum per frame. A bin hit
    // twice in each of 10 frames is divided by 20 or by 10.
    files.add_line(labels, binned.sums.row(i), frames.value_or(binned.counts[i]));
  }
  files.close();
}

}  // namespace

// qx and qy keep their signs, so n = 10 makes 21 * 21 * 11 = 4851 bins of components. `weighted`
// starts as a copy of by_magnitude, which must therefore be constructed before it.
space_patterns::space_patterns(pattern_shape shape, int n, double binwidth)
    : last_bin(n),
      qspace(binwidth),
      by_components(shape, binwidth, {{-n, n + 1}, {-n, n + 1}, {0, n + 1}}),
      by_cylinder(shape, binwidth, {{0, n + 1}, {0, n + 1}}),
      by_magnitude(shape, binwidth, {{0, n + 1}}),
      weighted(by_magnitude) {}

ring_patterns::ring_patterns(pattern_shape shape, int n, double binwidth)
    : last_bin(n), qspace(binwidth), faceon(shape, binwidth, {{0, n + 1}}), transverse(faceon) {}

stack_pattern::stack_pattern(pattern_shape shape, int n, double period)
    : last_order(n), dqz(2 * pi / period), sums(shape, n + 1) {}

void poormansxrd_fromposition_bin_leaves(space_patterns& patterns, std::span<const atom> atoms,
                                         const double_triple& box) {
  const double width = set_bin_width(patterns, box);
  // The planes lie at multiples of the bin width, in the middle of each qz bin, not on the lattice
  // of the box. Such a qz need not fit the box, so the atoms must already be whole along z.
  add_planes(patterns, atoms, {box, patterns.last_bin, width}, {0, patterns.last_bin + 1}, width);
}

void poormansxrd_fromcoord_bin_leafid_allatom(space_patterns& patterns,
                                              const configuration& frame) {
  add_whole_lattice(patterns, scattering_atoms(frame), frame.box_dimension);
}

void poormansxrd_fromcoord_bin_leafid(space_patterns& patterns, const configuration& frame) {
  std::vector<atom> sites;
  // The nodes themselves scatter here, so the pattern's shape must have room for every nodetype
  // that occurs.
  for (const node& site : frame.nodes)
    if (!is_empty(site)) sites.push_back({site.r, site.nodetype, site.leafid});
  add_whole_lattice(patterns, sites, frame.box_dimension);
}

void poormansxrd_fromcoord_bin_leafid_allatom_no3d(ring_patterns& patterns,
                                                   const configuration& frame) {
  const double width = bin_width(patterns.qspace, frame.box_dimension);
  const lattice_reach lattice(frame.box_dimension, patterns.last_bin, width);
  const std::vector<atom> atoms = scattering_atoms(frame);
  const auto add = [&](binned_pattern& rings, const q_grid& grid) {
    rings.width = width;
    for_each_intensity(
        atoms, rings.sums.shape(), grid,
        [&](double_triple q, std::span<const double> row) { rings.add({norm(q)}, row); });
  };
  add(patterns.faceon, lattice.plane(0));
  // Half of the axis is enough, since the intensity at -q equals that at q.
  add(patterns.transverse, {.step = lattice.dq.z * z_axis, .rows = lattice.n.z + 1});
}

void poormansxrd_fromposition_bin_leaves_stack_resolutionlimited(stack_pattern& stack,
                                                                 std::span<const atom> atoms) {
  ++stack.frames;
  // Row i is order i of the period given at construction, whatever the box, with orders 0 to
  // last_order filling the n + 1 rows.
  add_intensities(stack.sums, atoms, {.step = stack.dqz * z_axis, .rows = stack.last_order + 1});
}

void output_1d_xrd_from2d_z0_leaves(const std::string& base, const space_patterns& patterns,
                                    const pattern_scale& scale) {
  write_z0(base, patterns.by_cylinder, scale);
}

void output_2d_xrd_from3d_z0_leaves(const std::string& base, const space_patterns& patterns,
                                    const pattern_scale& scale) {
  write_z0(base, patterns.by_components, scale);
}

void output_2d_xrd_from3d_z0_leaves_resolutionlimited(const std::string& base,
                                                      const space_patterns& patterns,
                                                      const pattern_scale& scale) {
  // Divided by frames, so a bin that holds several lattice points shows their summed intensity.
  write_z0(base, patterns.by_components, scale, patterns.frames);
}

}  // namespace sheetmc
