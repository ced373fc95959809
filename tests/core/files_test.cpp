/*
 * Checks the files of a simulation by writing them in a scratch directory and comparing exact text
 * or parsed values. One small configuration, `one_chain`, feeds the round trip, the damaged
 * inputs, the trajectory and the recovery of files cut short. Other tests work out means by hand
 * for time series, chain extension and centre of mass, and confirm that writing a line starts the
 * next mean afresh.
 */
#include "core/files/chain_observables.h"
#include "core/files/timeseries.h"
#include "core/files/trajectory.h"
#include "core/viewer/cg_viewer.h"
#include "tests/support/systems.h"

namespace sheetmc {
namespace {

using RunFiles = in_scratch_directory;

// Two monomers, four nodes, the last an empty slot of type -1. Each node line holds position,
// orientation, type, chain, monomer, class and leaf. The cycle of 5000000000 does not fit in 32
// bits, so a narrower counter would show up.
const std::string one_chain =
    "50.00000000 51.00000000 52.00000000\n"
    "1 40.00000000\n"
    "4 1 1 1 1 2 1 1\n"
    "2 0 1 2 3\n"
    "1.00000000 2.00000000 3.00000000 0.00000000 0.00000000 1.00000000 0 0 0 0 1\n"
    "1.50000000 2.00000000 7.00000000 0.60000000 -0.80000000 0.00000000 1 0 0 1 1\n"
    "4.50000000 2.00000000 3.00000000 0.00000000 1.00000000 0.00000000 0 0 1 0 1\n"
    "9.00000000 9.00000000 9.00000000 0.00000000 0.00000000 0.00000000 -1 0 1 -1 1\n"
    "5000000000 12 3\n";

configuration parse(const std::string& text, run_record& record) {
  // The file is always called `in`, which is why the expected complaints begin with "in:" and a
  // line number.
  put_file("in", text);
  return input_coords("in", record);
}

TEST_F(RunFiles, AConfigurationReadsAndWritesBackUnchanged) {
  run_record record;
  const configuration config = parse(one_chain, record);
  EXPECT_EQ(record, (run_record{1, 40, {1, 1, 1, 2, {1, 1}}, {5'000'000'000, 12, 3}}));
  EXPECT_EQ(config.nodes[1], (node{{1.5, 2, 7}, {0.6, -0.8, 0}, 1, 0, 0, 1, 1}));
  output_coords("out", config, record);
  EXPECT_EQ(read_file("out"), one_chain);

  // A first number of 0 comes without a thickness, so reading must leave the 17 set below alone
  // and writing must omit it.
  const std::string bulk = replaced(one_chain, "1 40.00000000", "0");
  record.vacuumthickness = 17;
  output_coords("out", parse(bulk, record), record);
  EXPECT_EQ(record.vacuumthickness, 17);
  EXPECT_EQ(read_file("out"), bulk);
}

TEST_F(RunFiles, TheOlderFormatSplitsTheNodesIntoTwoLeaves) {
  put_file(
      "old",
      "50 50 50 0 4 2 2 2 2 2 2 2  1 0 1  1 2 3\n"
      "1 1 1 0 0 1 0 0 0 0  1 1 5 1 0 0 1 0 0 1  9 1 1 0 0 1 0 1 0 0  9 1 5 1 0 0 1 1 0 1  80 4\n");
  run_record record;
  // The older file ends with two counters, 80 and 4. The 9 must not survive the read: the third
  // counter is expected to be 0.
  record.counters.elapsed = 9;
  const configuration config = input_coords_v0_bilayer("old", record);
  // Without a leaf column the first half of the nodes goes to leaf 0 and the second to leaf 1, so
  // nodes 0 to 3 give 0, 0, 1, 1.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(config.nodes[i].leafid, i / 2);
  EXPECT_EQ(record.counters, (run_counters{80, 4, 0}));
  EXPECT_THAT(failure_of([&] { input_coords("old", record); }), StartsWith("old:2: "));
}

TEST_F(RunFiles, ADamagedConfigurationIsRefusedWithItsLine) {
  const struct {
    const char *from, *to, *complaint;
  } cases[] = {
      {"51.00000000", "0", "in:1: the box edges must be positive"},
      {"51.00000000", "inf", "in:1: expected a box edge"},
      {"4 1 1 1 1 2", "1000000000 1 1 1 1 2", "in:3: the file is too short"},
      {"4 1 1 1 1 2", "4 1 1 1 1 11", "in:3: expected the number of types"},
      {"4 1 1 1 1 2", "4 1 1 1 0 2", "in:3: expected the number of counted"},
      {"2 0 1 2 3", "3 0 1 2 3", "in:4: expected a chain length"},
      {"2 0 1 2 3", "1 0 1", "in:4: the chains hold 2 nodes, not 4"},
      {"2 0 1 2 3", "2 0 1 2 7", "in:4: expected a side-chain node's index"},
      {"1.50000000", "nan", "in:6: expected a coordinate"},
      {"0.60000000", "0.1", "in:6: the orientation is not a unit vector"},
      {" 1 0 0 1 1\n", " 2 0 0 0 1\n", "in:6: expected a side-chain type"},
      {" 1 0 0 1 1\n", " 1 3 0 1 1\n", "in:6: input chainids 0 and 3 don't agree!"},
      {" 1 0 0 1 1\n", " 1 0 1 1 1\n", "in:6: expected the monomer's number"},
      {" 1 0 0 1 1\n", " 1 0 0 0 1\n", "in:6: type 1 cannot have class 0"},
      {" 1 0 0 1 1\n", " 1 0 0 1 -1\n", "in:6: expected a leaf number"},
      {" 0 0 1 0 1\n", " 1 0 1 0 1\n", "in:7: expected the backbone's type"},
      {"12 3", "12 3 4", "in:9: expected nothing more"},
  };
  run_record record;
  for (const auto& c : cases)
    EXPECT_THAT(failure_of([&] { parse(replaced(one_chain, c.from, c.to), record); }),
                StartsWith(c.complaint));
  // Every shorter prefix must fail, up to the one that lacks the final "3" and its line end. The
  // text lacking only the last line end is left out of the loop.
  for (std::size_t size = 0; size + 1 < one_chain.size(); ++size)
    EXPECT_THAT(failure_of([&] { parse(one_chain.substr(0, size), record); }), StartsWith("in:"))
        << size;
  // The same record went through all the failures, so this shows that a refused file leaves it
  // unchanged.
  EXPECT_EQ(record, run_record{});
}

TEST_F(RunFiles, FrameZeroStartsATrajectoryAndLaterFramesAppend) {
  run_record record;
  const configuration config = parse(one_chain, record);
  // The old content must vanish, because a frame number of 0 starts the file anew; the second call
  // finds 1 and appends.
  put_file("trajectory", "stale");
  std::int64_t frame = 0;
  output_trajectory("trajectory", config, 0, frame);
  output_trajectory("trajectory", config, 5'000'000'000, frame);
  // The columns are leaf, chain, monomer and type, then the pose. The empty slot is written with
  // zeros, not with its stored position of 9 9 9.
  const std::string nodes =
      "1 0 0 0 1.000000 2.000000 3.000000 0.000000 0.000000 1.000000\n"
      "1 0 0 1 1.500000 2.000000 7.000000 0.600000 -0.800000 0.000000\n"
      "1 0 1 0 4.500000 2.000000 3.000000 0.000000 1.000000 0.000000\n"
      "1 0 1 -1 0 0 0 0 0 0\n";
  const std::string box = " box 50.000000 51.000000 52.000000\n\n";
  EXPECT_EQ(read_file("trajectory"), nodes + "0" + box + nodes + "5000000000" + box);
  EXPECT_EQ(frame, 2);
}

TEST_F(RunFiles, ATimeSeriesLineHoldsMeansAndResetsThem) {
  const chemistry_counts counts = {.Ncounted = 5, .Ntypes = 2, .Npertype = {5, 2}};
  // With the factor 0.5 and 5 counted monomers, 10 becomes 10 * 0.5 / 5 = 1. The last groups
  // differ: 70 and 80 are divided by their own type's count, giving 7 and 80 * 0.5 / 2 = 20, while
  // 2, 4, 6 are only halved to 1, 2, 3.
  timeseries_sums sums = {{10,
                           20,
                           {20, 40, 60, 80},
                           {100, 0, 0, 0},
                           {120, 0, 0, 0},
                           {140, 0, 0, 0},
                           {30, 40},
                           {50, 60}},
                          {70, 80},
                          {2, 4, 6}};
  output_timeseries_sheets("series", sums, counts, {5'000'000'000, 0.5, 9});
  output_timeseries_leaves("series", sums, counts, {1, 1, 9});
  // A term set and then cleared must not reach the third row, whose zeros are counted below. The
  // second row's zeros come from the reset done by the first output.
  sums.energy.backbonebonded = 1;
  initialize_energycomponents_nofiles(sums.energy);
  output_timeseries("series", sums, counts, {2, 1, 9});

  EXPECT_THAT(lines_of("series")[0], StartsWith("5000000000\t1.00000000\t2.00000000\t"));
  const auto rows = table_in("series");
  EXPECT_EQ(rows[0], (numbers{5e9, 1, 2, 1, 4, 3, 2, 5, 0, 0,  0, 6, 0, 0, 0,
                              7,   0, 0, 0, 3, 5, 4, 6, 7, 20, 1, 2, 3, 9}));
  EXPECT_EQ(std::ranges::count(rows[1], 0), 23);
  EXPECT_EQ(std::ranges::count(rows[2], 0), 19);
}

TEST_F(RunFiles, TheExtensionIsFollowedThroughTheBoundary) {
  configuration config = chains_of("1 2 1 1 1 3");
  config.box_dimension = {30, 30, 30};
  // The backbones sit at x = 20, 29 and 38, the last wrapped to 8. Followed along the chain the
  // ends are 18 apart, though the nearest image would give -12.
  for (node& site : config.nodes) site.r = {wrapped(20 + 9.0 * site.monomerid, 30), 1, 2};
  displacement samples = start_displacement(config, 0);
  calc_displacement(samples, 30, config.nodes[0], config.nodes[4]);
  // Moving the first node back by 2 stretches the chain to 20, so the mean of the two samples is
  // 19. The next line of the file reads 20 only if the output cleared them.
  config.nodes[0].r.x = 18;
  calc_displacement(samples, 30, config.nodes[0], config.nodes[4]);
  output_displacement_timeseries("pull", 7, samples);
  calc_displacement(samples, 30, config.nodes[0], config.nodes[4]);
  output_displacement_timeseries("pull", 8, samples);
  EXPECT_EQ(read_file("pull"), "7\t19.00000000\n8\t20.00000000\n");

  com_samples centre;
  // Heights are followed through the boundary at 30. The second group counts as 29, 31, 33 with
  // mean 31, written as 1; the third as 20, 30, 40, 50 with mean 35, written as 5. Plain averages
  // would be 11 and 12.5.
  for (const numbers& heights : {numbers{1, 3}, {29, 1, 3}, {20, 0, 10, 20}}) {
    for (const double z : heights) {
      translate_all(config, (z - config.nodes[0].r.z) * z_axis);
      calc_com_trajectory(config, centre);
    }
    output_com("com", centre, 5'000'000'000, config.box_dimension);
  }
  // The mean x covers all six nodes, with the first moved to 18 and its side chain still at 20:
  // (18 + 20 + 29 + 29 + 38 + 38) / 6 = 28.666667.
  const std::string start = "5000000000 28.666667 1.000000 ";
  EXPECT_THAT(lines_of("com"),
              ElementsAre(start + "2.000000", start + "1.000000", start + "5.000000"));
}

TEST_F(RunFiles, AFileCutShortAnywhereLosesOnlyItsUnfinishedRecord) {
  run_record record;
  const configuration config = parse(one_chain, record);
  record.counts.Ntypes = 3;  // one depth column is not a number
  viewer_files movie = {"xyz", "script"};
  std::int64_t frame = 0;
  // Two equal records make half of a file's size the length of one record, which the expected text
  // below relies on.
  for (int twice = 0; twice < 2; ++twice) {
    output_trajectory("trajectory", config, 7, frame);
    output_xyz_cg(movie, config, {1, 2, 3, 4});
    timeseries_sums sums;
    // An infinite energy joins the depth column above, so the recovery must accept columns that
    // are not finite numbers as part of a whole line.
    sums.energy.backbonebonded = -infinity;
    output_timeseries_leaves("series", sums, record.counts, {});
  }
  const auto cut_all = [&] {
    cut_unfinished_trajectory_frame("trajectory", config);
    cut_unfinished_movie(movie, 3);
    cut_unfinished_timeseries_line("series", record.counts, 3);
  };
  for (const std::string path : {"trajectory", "xyz", "series", "script"}) {
    const std::string whole = read_file(path);
    const std::size_t half = whole.size() / 2;
    for (std::size_t size = 0; size <= whole.size(); ++size) {
      const std::string text = whole.substr(0, size);
      put_file(path, text);
      cut_all();
      // Integer division rounds the size down to whole records: one byte short of two records
      // keeps one. The script is kept up to its last line end instead, and without any, `npos` + 1
      // wraps to 0 and nothing remains.
      ASSERT_EQ(read_file(path),
                text.substr(0, path == "script" ? text.rfind('\n') + 1 : size / half * half))
          << path << ' ' << size;
    }
    // Notes, other tables, a last record that is not ours, and whole frames of smaller systems.
    for (const std::string& foreign : std::vector<std::string>{
             "notes", "notes\n12", "1 2 3\n4 5", whole + "12 monomers", whole + "-\t-\n1",
             "0 0 0 0 1 1 1 0 0 1\n7 box 9 9 9\n\n", "1\n1\t9\t9\t9\nC\t0\t0\t0\n"}) {
      // Text that does not end in the beginning of one of our own records must come back byte for
      // byte, even when whole records precede it.
      put_file(path, foreign);
      cut_all();
      EXPECT_EQ(read_file(path), foreign) << path;
    }
  }
}

}  // namespace
}  // namespace sheetmc
