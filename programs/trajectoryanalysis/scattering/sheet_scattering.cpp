/*
 * Sums the scattering of a sheet over frames, in the face-on plane and along z, and writes the
 * averages. The atoms are first rebuilt with each bilayer in one piece, then add_frame adds their
 * intensities to the two patterns. The writers divide by the number of frames and label the rows
 * by the mean box, so at least one frame must have been added before they run.
 */
#include "programs/trajectoryanalysis/scattering/sheet_scattering.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numbers>

#include "core/model/unwrapping.h"
#include "programs/trajectoryanalysis/scattering/binned_pattern.h"

namespace sheetmc {

// Half of the plane is stored, (nq.x + 1) * (2 nq.y + 1) rows, as for_each_faceon finds a < 0 in
// the row of the opposite wave vector.
sheet_patterns::sheet_patterns(pattern_shape shape, int_triple sizes, double_triple fixed_spacing)
    : nq(sizes),
      qspace(fixed_spacing),
      faceon(shape, q_grid{.rows = nq.x + 1, .ny = nq.y}.size()),
      transverse(shape, nq.z + 1) {}

// Where the spacing is not fixed it follows the box, so a row stands for the same lattice point in
// every frame while its q may drift. That is why labels need the mean box.
double_triple sheet_patterns::spacing_in(const double_triple& box) const {
  double_triple spacing = qspace;
  for (const auto axis : axes)
    if (spacing.*axis == 0) spacing.*axis = 2 * std::numbers::pi / box.*axis;
  return spacing;
}

void sheet_patterns::add_frame(std::span<const atom> atoms, const double_triple& box) {
  ++frames;
  boxsum += box;
  const double_triple dq = spacing_in(box);
  add_intensities(faceon, atoms,
                  {.step = dq.x * x_axis, .rows = nq.x + 1, .dqy = dq.y, .ny = nq.y});
  add_intensities(transverse, atoms, {.step = dq.z * z_axis, .rows = nq.z + 1});
}

std::vector<atom> scattering_atoms(const configuration& frame, const allatom_geometry& geometry) {
  std::vector<atom> atoms;
  atoms.reserve(count_allatom_atoms(frame));
  const std::vector<double> offsets = make_whole_along_z(frame).offsets;
  std::map<int, double> centres;
  for (int chain = 0; chain < frame.Nchains(); ++chain) {
    const node& first = frame.backbone(chain, 0);
    const double offset = offsets[frame.chain_range(chain).first];
    // The first chain met in a bilayer sets its centre and so keeps its own z; later chains are
    // placed by their offsets from that centre. If the first has z = 98 and offset 1, the centre
    // is 97, and a chain with offset 5 goes to 102 even if its stored z has wrapped round to 2.
    const double height =
        centres.try_emplace(bilayer_of(first), first.r.z - offset).first->second + offset;
    const auto backbone = whole_backbone(frame, chain, 0, {first.r.x, first.r.y, height});
    const molecule built = reconstruct_chain(frame, chain, backbone, geometry);
    atoms.insert(atoms.end(), built.atoms.begin(), built.atoms.end());
  }
  return atoms;
}

std::int64_t count_allatom_atoms_atomid(const configuration& frame, std::vector<int>& types,
                                        std::vector<int>& leaves) {
  constexpr int methyl_type = 4;
  if (std::ranges::count(frame.nodes, methyl_type, &node::nodetype) > 0)
    my_exit("need to write code for count_allatom_atoms_atomid methyl");
  types.clear();
  leaves.clear();
  // Both lists take the order of scattering_atoms, so entry i of each describes the same atom.
  for (const atom& site : scattering_atoms(frame)) {
    types.push_back(site.type);
    leaves.push_back(site.leaf);
  }
  return std::ssize(types);
}

void write_faceon(const std::string& base, const sheet_patterns& patterns,
                  const pattern_scale& scale) {
  const double_triple box = patterns.mean_box();
  std::printf("avbox=%f, %f, %f\n", box.x, box.y, box.z);
  pattern_files files(base, patterns.faceon.shape(), scale);
  patterns.for_each_faceon([&](double qx, double qy, std::span<const double> row) {
    files.add_line(std::array{qx, qy}, row, patterns.frames);
  });
  files.close();
}

void output_2d_xrd_leaves_resolutionlimited_andradav(const std::string& base,
                                                     const sheet_patterns& patterns,
                                                     double ringwidth, const pattern_scale& scale) {
  write_faceon(base, patterns, scale);

  // Only rings that lie within the sampled rectangle.
  const double_triple dq = patterns.spacing_in(patterns.mean_box());
  // Rings 0 to Nrings - 1 are kept. With edges at 2 and 3 and a ring width of 0.3 there are 6, and
  // the outermost ends at 5.5 * 0.3 = 1.65, inside the nearer edge.
  const int Nrings =
      static_cast<int>(std::min(patterns.nq.x * dq.x, patterns.nq.y * dq.y) / ringwidth);
  binned_pattern rings(patterns.faceon.shape(), ringwidth, {{0, Nrings}});
  patterns.for_each_faceon([&](double qx, double qy, std::span<const double> row) {
    // The rows are sums over frames, but a ring counts each wave vector once. Dividing by the
    // frames here makes the ring's mean one over both.
    rings.add({std::sqrt(qx * qx + qy * qy)}, row, 1 / static_cast<double>(patterns.frames));
  });
  write_binned(base + ".radav", rings, scale);
}

void write_line(const std::string& base, const pattern& sums, int last, double dq,
                std::int64_t frames, const pattern_scale& scale) {
  pattern_files files(base, sums.shape(), scale);
  // The end is inclusive, so `sums` needs at least last + 1 rows.
  for (int i = 0; i <= last; ++i) files.add_line(std::array{i * dq}, sums.row(i), frames);
  files.close();
}

void output_1d_xrd_leaves_resolutionlimited(const std::string& base, const sheet_patterns& patterns,
                                            const pattern_scale& scale) {
  write_line(base, patterns.transverse, patterns.nq.z, patterns.spacing_in(patterns.mean_box()).z,
             patterns.frames, scale);
}

}  // namespace sheetmc
