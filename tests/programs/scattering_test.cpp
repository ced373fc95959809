/*
 * Checks the scattering code against a plain sum over atoms, which is slow but follows the
 * definition of the intensity directly. direct_sum gives one row for one q, and the tests hold it
 * against the kernel and against the raw files of the writers, while a small lattice and a shifted
 * sheet test properties known beforehand. In the last test a table pairs writers with the q points
 * that one line of output should average, and expect_file works through an entry of it. The
 * patterns have to be filled before that, since the table refers to them and does not copy them.
 */
#include <complex>
#include <numbers>

#include "programs/trajectoryanalysis/scattering/variants.h"
#include "tests/support/systems.h"

namespace sheetmc {
namespace {

using std::numbers::pi;
using Scattering = in_scratch_directory;

/// One row of a pattern, atom by atom and leaf pair by leaf pair.
numbers direct_sum(std::span<const atom> atoms, pattern_shape shape, double_triple q) {
  // Leaves 2k and 2k + 1 form a pair, so six leaves are three pairs, and a leaf number has to stay
  // below 6.
  constexpr int Nleaves = 6;
  std::complex<double> F[Natom_types][Nleaves] = {};
  for (const atom& site : atoms) F[site.type][site.leaf] += std::polar(1.0, dot_product(q, site.r));
  numbers row;
  for (int t1 = 0; t1 < shape.Ntypes; ++t1)
    for (int t2 = t1; t2 < shape.Ntypes; ++t2) {
      // Class 0 is one leaf with itself, 1 the two leaves of a pair, 2 leaves of different pairs:
      // 4 with 5 gives 1, but 3 with 4 gives 2, as 3 / 2 is 1 and 4 / 2 is 2. Since t1 never
      // exceeds t2, unequal types count twice to stand for both orders.
      std::array<double, 3> classes{};
      for (int l1 = 0; l1 < Nleaves; ++l1)
        for (int l2 = 0; l2 < Nleaves; ++l2)
          classes[l1 == l2           ? 0
                  : l1 / 2 == l2 / 2 ? 1
                                     : 2] +=
              (t1 == t2 ? 1 : 2) * std::real(F[t1][l1] * std::conj(F[t2][l2]));
      // With two classes the third is dropped, not added to the second.
      row.insert(row.end(), classes.begin(), classes.begin() + shape.Nclasses);
    }
  return row;
}

TEST_F(Scattering, TheKernelEqualsTheDirectSum) {
  std::vector<atom> atoms;
  // Leaf 2 stays empty, so that leaf 3 has no partner while 0 with 1 and 4 with 5 have one.
  for (int k = 0; k < 300; ++k)
    atoms.push_back({50 * rand_unit_cube(), rand_int(3), std::array{0, 1, 3, 4, 5}[rand_int(5)]});
  const pattern_shape shape = {4, 3};
  const q_grid grid = {{-0.5, 0, 0.3}, {0.11, 0, 0.02}, 60, 0.07, 5};
  pattern sums(shape, grid.size());
  add_intensities(sums, atoms, grid);
  for (int a = 0; a < grid.rows; ++a)
    for (int b = -grid.ny; b <= grid.ny; ++b)
      ASSERT_THAT(sums.row(grid.index(a, b)),
                  Pointwise(DoubleNear(1e-8), direct_sum(atoms, shape, grid.at(a, b))));
}

TEST_F(Scattering, ALatticeScattersOnlyAtItsBraggPeaks) {
  std::vector<atom> atoms;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 4; ++j) atoms.push_back({{3.0 * i + 1, 4.5 * j, 2}, 0, 0});
  sheet_patterns patterns({1, 1}, {10, 9, 0}, {});
  patterns.add_frame(atoms, {15, 18, 40});
  patterns.for_each_faceon([](double qx, double qy, std::span<const double> row) {
    // On the lattice of the 15 by 18 box, 3 * qx is a multiple of 2 pi / 5 and 4.5 * qy one of 2
    // pi / 4, so away from a peak at least one cosine is no more than 0.31. At a peak the 20 atoms
    // add in phase, and 20 squared is 400.
    const bool peak = std::cos(3 * qx) > 0.999 && std::cos(4.5 * qy) > 0.999;
    EXPECT_NEAR(row[0], peak ? 400 : 0, 1e-9) << qx << ' ' << qy;
  });
}

TEST_F(Scattering, TheTransversePatternIgnoresWhereTheSheetLies) {
  const auto transverse = [](double boxheight, double middle) {
    const configuration frame = bilayer_in_box(boxheight, middle);
    EXPECT_THAT(scattering_atoms(frame)[0].r, is_at(frame.nodes[0].r));
    sheet_patterns patterns({Natom_types, 2}, {0, 0, 7}, {0, 0, 0.1});
    poormansxrd_fromcoord_bin_leafid_allatom_no3d_resolutionlimited(patterns, frame);
    return numbers(patterns.transverse.row(7).begin(), patterns.transverse.row(7).end());
  };
  // Middles of 0 and 2 lay the sheet across the periodic boundary. Where qz is no multiple of 2 pi
  // / boxheight, an atom's phase depends on the periodic image taken, so the sheet has to be put
  // together before it is summed.
  for (const auto& [boxheight, middle] : {std::pair(100, 0), {34, 17}, {30, 2}})
    EXPECT_THAT(transverse(boxheight, middle), Pointwise(DoubleNear(1e-5), transverse(100, 50)));
}

/// The lines of a raw file against the mean, per monomer, of the direct sum over `points(labels)`.
struct expected_file {
  std::function<void(const std::string&)> write;
  std::span<const atom> atoms;
  std::size_t Nlines, Nlabels;
  // Gives the q vectors whose mean the line should hold; if there are none, the expected row is
  // zero.
  std::function<std::vector<double_triple>(const numbers&)> points;
  bool neutron = false;
  bool weighted = false;
};

void expect_file(const expected_file& file, pattern_shape shape, const std::string& base) {
  printed_by([&] { file.write(base); });
  const auto rows = table_in(base + ".raw");
  ASSERT_EQ(rows.size(), file.Nlines);
  EXPECT_EQ(std::filesystem::exists(base + ".neutron.total"), file.neutron);
  for (const numbers& row : rows) {
    const auto points = file.points(row);
    // The 8 below counts the monomers, two chains of four, and has to agree with the 8 passed to
    // allatom_scale.
    numbers mean(shape.row_size());
    for (const double_triple q : points) {
      // The weight is 2 / pi times the sine of the angle between q and z: about 0.64 in the plane,
      // 0 along z. The zero vector has no such angle and would divide by zero. The sum is later
      // divided by the number of points, not by the sum of the weights.
      const double weight = !file.weighted ? 1
                            : norm(q) == 0 ? 0
                                           : 2 / pi * std::hypot(q.x, q.y) / norm(q);
      const numbers values = direct_sum(file.atoms, shape, q);
      for (std::size_t k = 0; k < mean.size(); ++k)
        mean[k] += weight * values[k] / (8.0 * points.size());
    }
    ASSERT_THAT(std::span(row).subspan(file.Nlabels), Pointwise(DoubleNear(1e-5), mean)) << row[0];
  }
}

TEST_F(Scattering, EveryVariantEqualsTheDirectSum) {
  // The lattice of this box has the spacing 1/4, so that the labels are exact.
  configuration frame = solution("1 0 2 4 1 2 3", 0, {8 * pi, 8 * pi, 8 * pi});
  for (node& site : frame.nodes) site.leafid = site.chainid;
  const double_triple box = frame.box_dimension;
  const std::vector<atom> atoms = scattering_atoms(frame);
  std::vector<atom> nodes;
  for (const node& site : frame.nodes) nodes.push_back({site.r, site.nodetype, site.leafid});

  const pattern_shape shape = {Natom_types, 2};
  // A width of 0 stands for the spacing of the box's lattice, 2 pi / (8 pi) = 0.25. `given` keeps
  // its 0.6 and has bins -1 to 1 in x and y and 0 to 1 in z, hence the 3 * 3 * 2 = 18 lines
  // expected below.
  space_patterns given(shape, 1, 0.6), unsized(shape, 1, 0), allatom(shape, 2, 0),
      coarse(shape, 2, 0);
  ring_patterns rings(shape, 2, 0);
  stack_pattern stack(shape, 3, 4 * pi);
  sheet_patterns sheet(shape, {1, 2, 3}, {0, 0, 0.1});
  // Adding the same frame again must not change the results, because the patterns hold averages
  // and not sums.
  for (int twice = 0; twice < 2; ++twice) {
    poormansxrd_fromposition_bin_leaves(given, atoms, box);
    poormansxrd_fromposition_bin_leaves(unsized, atoms, box);
    poormansxrd_fromcoord_bin_leafid_allatom(allatom, frame);
    poormansxrd_fromcoord_bin_leafid(coarse, frame);
    poormansxrd_fromcoord_bin_leafid_allatom_no3d(rings, frame);
    poormansxrd_fromposition_bin_leaves_stack_resolutionlimited(stack, atoms);
    poormansxrd_fromposition_bin_leaves_no3d_resolutionlimited(sheet, atoms, box);
  }

  // The points, with qz among `heights`, that `coordinates` puts into the bin of a line's labels.
  const auto bin = [](double width, const numbers& heights, auto coordinates) {
    // For `given` the label 0.6 takes coordinates between 0.3 and 0.9, that is 0.5 and 0.75, and
    // the label 0 takes -0.25, 0 and 0.25, so the line at (0, 0.6) averages 3 * 2 = 6 points. a
    // and b reach 4 / 4 = 1, past the edge of the outermost bin.
    return [=](const numbers& labels) {
      std::vector<double_triple> points;
      for (const double qz : heights)
        for (int a = -4; a <= 4; ++a)
          for (int b = -4; b <= 4; ++b) {
            const numbers c = coordinates(double_triple{a / 4.0, b / 4.0, qz});
            if (std::equal(c.begin(), c.end(), labels.begin(),
                           [=](double x, double y) { return std::abs(x - y) < width / 2; }))
              points.push_back({a / 4.0, b / 4.0, qz});
          }
      return points;
    };
  };
  const auto magnitude = [](double_triple q) { return numbers{norm(q)}; };
  const auto cylinder = [](double_triple q) { return numbers{std::hypot(q.x, q.y), q.z}; };
  const auto plane = [](double_triple q) { return numbers{q.x, q.y}; };
  const auto space = [](double_triple q) { return numbers{q.x, q.y, q.z}; };
  const auto along_z = [](const numbers& labels) { return std::vector{labels[0] * z_axis}; };
  // `steps` are the heights of `given`: its qz moves by the bin width, off the box's lattice,
  // while qx and qy stay on multiples of 1/4.
  const numbers lattice = {-0.5, -0.25, 0, 0.25, 0.5}, steps = {0, 0.6}, flat = {0};
  const pattern_scale scale = allatom_scale(8);
  const auto with = [&](auto writer, const auto& patterns) {
    return [&, writer](const std::string& base) { writer(base, patterns, scale); };
  };
  const auto with_radav = [&](const std::string& base) {
    output_2d_xrd_leaves_resolutionlimited_andradav(base, sheet, 0.08, scale);
    // The radial average has a file of its own; the rename puts it where expect_file looks.
    std::filesystem::rename(base + ".radav.raw", base + ".raw");
  };

  const expected_file files[] = {
      {with(output_3d_xrd_leaves, given), atoms, 18, 3, bin(0.6, steps, space)},
      {with(output_3d_xrd_leaves, unsized), atoms, 18, 3, bin(0.25, lattice, space)},
      {with(output_2d_xrd_from3d_z0_leaves, given), atoms, 9, 2, bin(0.6, flat, plane)},
      {with(output_1d_xrd_from2d_z0_leaves, given), atoms, 2, 1, bin(0.6, flat, magnitude)},
      {with(output_1d_xrd_leaves, given.weighted), atoms, 2, 1, bin(0.6, steps, magnitude), false,
       true},
      {with(output_1d_xrd_leaves, allatom.by_magnitude), atoms, 3, 1,
       bin(0.25, lattice, magnitude)},
      {with(output_2d_xrd_from3d_z0_leaves_resolutionlimited, allatom), atoms, 25, 2,
       bin(0.25, flat, plane)},
      {with(output_2d_xrd_leaves, coarse), nodes, 9, 2, bin(0.25, lattice, cylinder)},
      {with(output_1d_xrd_leaves, rings.faceon), atoms, 3, 1, bin(0.25, flat, magnitude)},
      {with(output_1d_xrd_leaves, rings.transverse), atoms, 3, 1, along_z},
      {with(output_stack_xrd_leaves_resolutionlimited, stack), atoms, 4, 1, along_z, true},
      {with(output_2d_xrd_leaves_resolutionlimited, sheet), atoms, 15, 2, bin(0.25, flat, plane)},
      {with(output_1d_xrd_leaves_resolutionlimited, sheet), atoms, 4, 1, along_z, true},
      {with_radav, atoms, 3, 1, bin(0.08, flat, magnitude), true},
  };
  for (const expected_file& file : files) {
    SCOPED_TRACE(&file - files);
    expect_file(file, shape, std::to_string(&file - files));
  }

  frame.box_dimension.z = 30;
  EXPECT_EQ(failure_of([&] { poormansxrd_fromcoord_bin_leafid(coarse, frame); }),
            "trying to use resolution-limited xrd, but box is not cubic\n");
  space_patterns negative(shape, 1, -1);
  EXPECT_EQ(failure_of([&] { poormansxrd_fromposition_bin_leaves(negative, atoms, box); }),
            "-1 is not a bin width\n");
  // A value that is not a number belongs to no bin, so both counts stay 0.
  negative.weighted.add({std::nan("")}, numbers(shape.row_size()));
  EXPECT_THAT(negative.weighted.counts, ElementsAre(0, 0));
}

}  // namespace
}  // namespace sheetmc
