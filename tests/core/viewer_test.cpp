/*
 * Checks the xyz files and viewer scripts written for coarse-grained and all-atom pictures, and
 * the reconstruction of atoms from coarse sites. The tests share a straight chain across a
 * periodic face, whose simple axes let positions be worked out by hand. The writers keep their
 * state in viewer_files between calls, so repeated frames show what is written once and what is
 * repeated.
 */
#include "core/model/unwrapping.h"
#include "core/viewer/allatom_viewer.h"
#include "core/viewer/cg_viewer.h"
#include "core/viewer/reconstruction.h"
#include "tests/support/systems.h"

namespace sheetmc {
namespace {

using Viewer = in_scratch_directory;

/// One chain along x across a face. Backbones point along z and side chains, 4 Å above, along y.
configuration straight_chain(const std::string& words, int terminuscode) {
  configuration config = chains_of(words, terminuscode);
  config.box_dimension = {20, 20, 20};
  for (node& site : config.nodes) {
    const bool side = site.nodetype != backbone_type;
    // Monomer 0 lies at 18 and monomer 1 at 22, which wraps to 2, so the first bond crosses the
    // face.
    site.r = {wrapped(18 + 4.0 * site.monomerid, 20), 10, side ? 14.0 : 10.0};
    site.n = side ? y_axis : z_axis;
  }
  return config;
}

molecule reconstructed(const configuration& config) {
  return reconstruct_chain(config, 0, whole_backbone(config, 0, 0, config.nodes[0].r), {});
}

TEST_F(Viewer, CoarseGrainedChainsAreDrawnWholeFromTheMiddle) {
  const configuration config = straight_chain("1 2 1 2 1 1 3 1", 1);
  viewer_files files = {"xyz", "script"};
  for (int frame = 0; frame < 2; ++frame) output_xyz_cg(files, config, {1, 2, 3, 4});

  const std::string frame =
      "5\n1\t20.000000\t20.000000\t20.000000\n"
      "C\t-8.000000\t0.000000\t0.000000\nO\t-8.000000\t0.000000\t4.000000\n"
      "C\t-4.000000\t0.000000\t0.000000\n"
      "C\t-12.000000\t0.000000\t0.000000\nH\t-12.000000\t0.000000\t4.000000\n";
  EXPECT_EQ(read_file("xyz"), frame + frame);

  const auto box = [](int n) {
    return formatted("pbc set {20.000000 20.000000 20.000000} -first %i -last %i\n", n, n);
  };
  std::string radii = "topo clearbonds\n";
  for (int t = 0; t < 4; ++t)
    radii += formatted("set sel [atomselect top \" name %c\"]\n$sel set radius %i.000000\n",
                       "CHNO"[t], t + 1);
  const std::string colours =
      "color Name C white\ncolor Name H yellow\ncolor Name N blue\ncolor Name O red\n";
  // Site 3 is the first monomer's backbone, written last, so it is bonded to site 0 rather than to
  // its predecessor in the file.
  const std::string bonds =
      "topo addbond 0 1\ntopo addbond 0 2\ntopo addbond 0 3\ntopo addbond 3 4\n";
  // The second frame adds nothing but its box line.
  EXPECT_EQ(read_file("script"), box(0) + radii + colours + bonds + box(1));

  std::filesystem::remove("script");
  output_xyz_cg(files, config, {1, 2, 3, 4});
  // The frame number is kept in files and goes on to 2 although the script was deleted. The new
  // script gets the radii and bonds again, but not the colours.
  EXPECT_EQ(read_file("script"), radii + box(2) + bonds);
}

TEST_F(Viewer, SideChainsWithoutAModelAreRefusedBeforeAnythingIsWritten) {
  viewer_files files = {"xyz", "script"};
  for (const char* words : {"1 2 1 1 0 2", "1 2 1 1 4 2"})
    EXPECT_EQ(failure_of([&] { output_xyz_cg(files, straight_chain(words, 0), {}); }),
              "haven't written output_xyz_cg for other nodetypes\n");
  // An empty directory shows that the types are checked before either file is opened.
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST_F(Viewer, AtomsComeInOrderAtTheirOffsets) {
  const molecule built = reconstructed(straight_chain("1 2 1 3 1 1 2 1 3 1", 1));
  std::string names;
  for (const atom& site : built.atoms) names += atom_names[site.type];
  // A monomer's backbone atoms come before its side chain. The backbones start at atoms 0, 22, 38
  // and 53 and the side chains at 6, 29 and 45, which is the key to the indices used below.
  EXPECT_EQ(names,
            "NBHCHH"
            "PPPPPPGQQQQQJJKK"
            "NBCOCHH"
            "MAIIIJJKK"
            "NBCOCHH"
            "LDRRJJKK"
            "NHCOH");

  // From the first nitrogen; w is x and u is -y, the ring's q is z and p is -x, the others' q is x
  // and p is z.
  const std::pair<int, double_triple> positions[] = {{2, {-0.863427, 0, -0.4985}},
                                                     {4, {1.238416, -0.763675, -1.255}},
                                                     {6, {0, 0, 2.625}},
                                                     {7, {1.190785, 0, 3.3125}},
                                                     {12, {0, 0, 1.135}},
                                                     {25, {3.136573, 0, -2.096025}},
                                                     {32, {3.509739, 1.042667, 4.849156}},
                                                     {47, {7.117, 0.621, 4}},
                                                     {54, {12, 0, 1}},
                                                     {57, {12.866025, 0, -0.5}}};
  for (const auto& [index, position] : positions)
    EXPECT_THAT(built.atoms[index].r - built.atoms[0].r, is_at(position, 2e-6)) << index;
  // The amino's first carbon has its neighbours in the yz plane, so its hydrogens lie either side.
  EXPECT_NEAR(built.atoms[34].r.x - built.atoms[23].r.x, 0.962154, 1e-6);
  EXPECT_GT(built.atoms[34].r.y, built.atoms[23].r.y + 0.5);

  std::string bonds;
  for (const auto& [a, b] : built.bonds) bonds += formatted("%i-%i ", a, b);
  // Besides the bonds within monomers, 3-24, 26-40 and 42-55 link the backbones, and 11-6 closes
  // the ring.
  EXPECT_EQ(bonds,
            "0-1 0-2 0-3 3-4 3-5 1-12 12-6 6-7 7-8 8-9 9-10 10-11 11-6 7-13 8-14 9-15 10-16 11-17 "
            "1-18 1-19 12-20 12-21 "
            "3-24 22-23 22-24 24-25 22-26 26-27 26-28 23-30 30-29 29-31 29-32 29-33 "
            "23-34 23-35 30-36 30-37 "
            "26-40 38-39 38-40 40-41 38-42 42-43 42-44 39-45 45-46 46-47 46-48 "
            "39-49 39-50 45-51 45-52 "
            "42-55 53-54 53-55 55-56 53-57 ");
}

TEST_F(Viewer, CollinearDirectionsAndLoneMonomersGiveSoundAtoms) {
  for (const char* words : {"1 2 1 1 1 1", "1 2 1 1 3 1", "1 2 1 3 1 1 2 1 3 1"})
    for (const double_triple n : {x_axis, z_axis}) {
      configuration config = straight_chain(words, 0);
      for (node& site : config.nodes) site.n = n;
      const molecule built = reconstructed(config);
      EXPECT_EQ(std::ssize(built.atoms), count_allatom_atoms(config));
      // The second atom of a bond is tested for hydrogen. Other lengths need only be finite, since
      // such distorted input fixes no proper value, but a division by a zero length would show up
      // as NaN or infinity.
      for (const auto& [a, b] : built.bonds) {
        const double length = norm(built.atoms[a].r - built.atoms[b].r);
        if (atom_elements[built.atoms[b].type] == 'H')
          EXPECT_NEAR(length, 1.03, 0.1) << words << ' ' << b;
        else
          EXPECT_TRUE(std::isfinite(length));
      }
    }
}

TEST_F(Viewer, AllAtomBondsAndLooksAreWrittenOnce) {
  configuration config = straight_chain("1 2 2 1 2 2", 0);
  viewer_files files = {"xyz", "script"};
  for (int frame = 0; frame < 2; ++frame) output_xyz_allatom(files, config);

  const auto xyz = lines_of("xyz"), script = lines_of("script");
  // Two frames each have a count, a box line and 58 atoms, 29 for each chain.
  ASSERT_EQ(xyz.size(), 2U * (2 + 58));
  EXPECT_EQ(xyz[0], "58");
  EXPECT_EQ(xyz[2], "N\t-12.000000\t0.000000\t0.000000");
  // The script holds a box line and a clearing line, two lines for each of 16 atom names, 16
  // colours, 28 bonds for each chain, and the second frame's box line.
  ASSERT_EQ(script.size(), 2U + 32 + 16 + 56 + 1);
  EXPECT_EQ(script[16] + script[17],
            "set sel [atomselect top \" name O\"]$sel set radius 0.600000");
  EXPECT_EQ(script[43], "color Name M blue");
  EXPECT_EQ(script[50 + 28], "topo addbond 29 30");
  EXPECT_THAT(script.back(), EndsWith("-first 1 -last 1"));
}

}  // namespace
}  // namespace sheetmc
