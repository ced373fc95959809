/*
 * Tests the trajectory analysis program by running it on trajectories and checking the tables it
 * writes. Some trajectories come from a short simulation, where sums over atoms or single-frame
 * runs give the expected values; others are a few lines written by hand, so that peaks can be
 * worked out from the coordinates. Tests append options to a shared command and read the results
 * from files whose names carry the first and last cycle analysed. The last test calls the pair
 * functions directly, without the program.
 */
#include <numbers>

#include "programs/trajectoryanalysis/pair_variants.h"
#include "tests/programs/running.h"
#include "tests/support/systems.h"

namespace sheetmc {
namespace {

using std::numbers::pi;
using Analysis = in_scratch_directory;

// Tests append options that repeat some of these, such as -maxq and -trajectoryfile, and rely on
// the later one taking effect.
const std::string analyse =
    "trajectoryanalysis -trajectoryfile trajectory -directory . -mincycle 0 -maxq 0.5";

/// The rows of a table whose column is not 0, as label and value in turn.
numbers peaks_in(const std::string& path, int column) {
  numbers peaks;
  for (const numbers& row : table_in(path))
    if (row.at(column) != 0) peaks.insert(peaks.end(), {row[0], row[column]});
  return peaks;
}

auto are(const numbers& expected) { return Pointwise(DoubleNear(1e-5), expected); }

TEST_F(Analysis, ReadsWhatTheSimulationWrote) {
  succeed("mcsimulation -base . -ictype 3 -aspectfreq 0 -cycles 30 -calccycle 1 -moviecycle 10" +
          chains(24) + bilayer_file);
  const std::string layout = " -Nchains 24 -chainlength 16 -terminuscode 1";
  const std::size_t before = files_here().size();
  EXPECT_THAT(succeed(analyse + layout + " -nframes 3 -mincycle 20 -maxq 0.9 -doallatomxyz 1"),
              testing::MatchesRegex(
                  "trajectoryfile: trajectory\ntotal frames 4\n"
                  "average box dimensions 56.9[0-9]+, 44.[0-9]+, 100.000000\nallatoms=7488\n"
                  "frame 2 of 4\nframe 3 of 4\navbox=56.9.*\n"));
  EXPECT_EQ(files_here().size() - before, 8U + 4 + 15 + 6 + 3 + 2 + 2);
  EXPECT_EQ(lines_of("vmd.allatom.fromtrajectory.xyz").size(), lines_of("vmd.allatom.xyz").size());
  EXPECT_EQ(read_file("vmd.allatom.fromtrajectory.source"), read_file("vmd.allatom.source"));

  // At q = 0 each leaf scatters as the sum of its weights, here counted from the movie.
  std::map<char, double> leaf;
  const auto movie = lines_of("vmd.allatom.xyz");
  for (const std::string& line : std::span(movie).subspan(2, 7488 / 2)) ++leaf[line[0]];
  const auto count = [&](std::string_view names) {
    double sum = 0;
    for (const char name : names) sum += leaf[name];
    return sum;
  };
  const double C = count("BGPALDC"), O = count("OR"), N = count("NM"), H = count("HQIJK");
  const auto line = table_in("xrd.allatom.20-30.transverse.total");
  ASSERT_EQ(line.size(), 11U);
  const double xray = 2 * square(6 * C + 8 * O + 7 * N + H) / 408;
  EXPECT_THAT(line[0], Pointwise(DoubleNear(xray * 1e-7), {0., xray, xray}));
  const auto plane = table_in("xrd.allatom.20-30.faceon.neutron.total");
  ASSERT_EQ(plane.size(), 19U * 15);
  const double neutron = 2 * square(5.551 * C + 4.232 * O + 11.51 * N + 82.02 * H) / 408;
  // The 19 by 15 plane is centred on q = 0, so the middle row, 142 = 9 * 15 + 7, is the forward
  // value.
  EXPECT_THAT(plane[plane.size() / 2],
              Pointwise(DoubleNear(neutron * 1e-7), {0., 0., neutron, neutron}));
  EXPECT_EQ(table_in("xrd.allatom.20-30.faceon.radav.weighted").at(0).size(), 1U + 171 * 2);

  succeed(analyse + layout + " -xrdcode 3");
  EXPECT_EQ(table_in("xrd.allatom.30-30.transverse.total").at(9)[0], 0.5655);
}

/// Four frames, at cycles 0 to 30, of two bilayers in a box that changes. Each goes into a file
/// named by its cycle as well.
void simulate_small_stack() {
  const std::string simulate =
      "mcsimulation -base . -cutoff 8 -phenylinteractioncode 0 -calccycle 1 -moviecycle 10";
  succeed(simulate + " -ictype 3 -cycles 0 -chemistry 1 0 16 8 1 2 3 -terminuscode 1" +
          bilayer_file);
  // Starts from the coordinates the first run left, so the order matters; the box and gap moves
  // make the frames differ in box size.
  succeed(simulate + " -ictype 7 -inputfile coord -cycles 30 -aspectfreq 3 -shiftbilayergapfreq 1");
  const std::string frames = read_file("trajectory");
  for (std::size_t cycle = 0, first = 0; first < frames.size(); cycle += 10) {
    // A frame ends with an empty line; cutting just past it keeps that line with its frame. The
    // counter grows by 10 per frame, in step with -moviecycle, so the files are named 0, 10, 20
    // and 30.
    const std::size_t past = frames.find("\n\n", first) + 2;
    put_file(std::to_string(cycle), frames.substr(first, past - first));
    first = past;
  }
}
const std::string of_stack =
    analyse + " -Nchains 32 -chainlength 8 -terminuscode 1 -rtop 6 -maxq 0.45";

TEST_F(Analysis, TablesAreTheMeanOfTheSelectedFrames) {
  simulate_small_stack();
  for (const char* frame : {"20", "30"}) succeed(of_stack + " -trajectoryfile " + frame);
  const struct {
    const char *kind, *suffix;
    std::size_t Nlabels;
  } tables[] = {{"histo", "normr", 1},
                {"sidehisto", "rperp", 1},
                {"gr", "sameleaf.3dnorm", 1},
                {"xrd.allatom", "transverse.total", 1},
                {"xrd.allatom", "faceon.total", 2}};
  // Both selections come to cycles 20 and 30: the last two frames of four, or up to four of those
  // from cycle 11 on. Each mean is then compared with the single-frame tables made above.
  for (const char* selection : {" -nframes 2", " -nframes 4 -mincycle 11"}) {
    succeed(of_stack + selection);
    for (const auto& t : tables) {
      SCOPED_TRACE(t.suffix + std::string(selection));
      const auto of = [&](const char* cycles) {
        return table_in(formatted("%s.%s.%s", t.kind, cycles, t.suffix));
      };
      const auto both = of("20-30"), first = of("20-20"), second = of("30-30");
      ASSERT_NE(first, second);
      // The pair distributions end with the box. Wave vectors follow it, and are labelled by its
      // mean.
      for (std::size_t i = 0; i < std::min(first.size(), second.size()) * 9 / 10; ++i)
        for (std::size_t k = 0; k < first[i].size(); ++k) {
          const double a = first[i][k], b = second[i][k];
          ASSERT_NEAR(both.at(i).at(k), (a + b) / 2,
                      k < t.Nlabels ? 1.1e-4 : 1e-7 * (std::abs(a) + std::abs(b)) + 1e-9)
              << i << ' ' << k;
        }
    }
  }
}

TEST_F(Analysis, AStackHasThreeClassesOfLeavesAndItsTablesAreWeighted) {
  simulate_small_stack();
  succeed(of_stack + " -nframes 2");
  const std::string stem = "xrd.allatom.20-30.transverse.";
  // At q = 0 the four leaves are alike: 4 ordered pairs of a leaf, 4 of a bilayer, and 8 others.
  const numbers forward = table_in(stem + "total").at(0);
  EXPECT_THAT(forward, Pointwise(DoubleNear(1e-7 * forward.at(1)),
                                 {0., forward[1], forward[1], 2 * forward[1]}));

  const numbers raw = table_in(stem + "raw").at(3);
  const std::pair<const char*, std::map<char, double>> probes[] = {
      {"weighted", {{'H', 1}, {'C', 6}, {'N', 7}, {'O', 8}}},
      {"neutron.weighted", {{'H', 82.02}, {'C', 5.551}, {'N', 11.51}, {'O', 4.232}}}};
  constexpr std::string_view elements = "NCOHCHCHCHCHNHCHCO";
  for (const auto& [suffix, weight] : probes) {
    const numbers weighted = table_in(stem + suffix).at(3);
    // Columns run over the pairs of atom kinds with the second not before the first, three leaf
    // classes to a pair. Columns 1 to 3 are N with N, 4 to 6 N with C: there the X-ray ratio of
    // weighted to raw is 7 * 6 = 42, and 42 / 7 leaves 6 for C.
    std::size_t k = 1;
    for (std::size_t t1 = 0; t1 < elements.size(); ++t1)
      for (const char second : elements.substr(t1))
        for (int leaves = 0; leaves < 3; ++leaves, ++k)
          ASSERT_NEAR(weighted.at(k) / raw.at(k) / weight.at(elements[t1]), weight.at(second),
                      1e-4);
  }
  EXPECT_THAT(peaks_in("chargedhisto.20-30", 1), testing::Not(testing::IsEmpty()));
}

/// Four chains of one monomer: two stacked phenyls in the first half, and in the second an amino
/// and a carboxyl that point at each other across a face.
const std::string monomers =
    "0 0 0 0 10 10 10 0 0 1\n0 0 0 1 13.02 10 11.5 1 0 0\n"
    "0 1 0 0 20 10 10 0 0 1\n0 1 0 1 17.03 10 11.5 1 0 0\n"
    "0 2 0 0 1 30 10 0 0 1\n0 2 0 2 1 30 13.02 0 0 1\n"
    "0 3 0 0 36 30 10 0 0 1\n0 3 0 3 36 30 13.02 0 0 -1\n"
    "7 box 40 40 40\n\n";
const std::string of_monomers = analyse + " -Nchains 4 -chainlength 1";

TEST_F(Analysis, PairAndSideChainTablesOfAHandMadeFrame) {
  put_file("trajectory", monomers);
  succeed(of_monomers);
  // The phenyls are 17.03 - 13.02 = 4.01 apart, which falls in the bin from 4.00 to 4.05 with its
  // centre at 4.025.
  EXPECT_THAT(peaks_in("gr.7-7.sameleaf.2dnorm", 5),
              are({4.025, 4 / (0.25 * 2 * pi * 0.05 * 4.025 * 8)}));
  EXPECT_THAT(peaks_in("gr.7-7.samepoly.3dnorm", 3),
              are({3.025, 4 / (8 * pi * 0.25 * 0.05 * square(3.025) * 8)}));
  EXPECT_EQ(peaks_in("gr.7-7.oppositeleaf.2dnorm", 1).size(), 8U);
  EXPECT_EQ(table_in("gr.7-7.oppositeleaf.3dnorm").size(), 695U);

  EXPECT_EQ(lines_of("phenhisto.7-7").back(), "0.975 0.00000000 20.00000000 0.00000000");
  EXPECT_THAT(peaks_in("phenmixedaddhisto.7-7", 2), are({1.975, 10}));
  EXPECT_THAT(peaks_in("phenmixedsubtracthisto.7-7", 2), are({0.025, 10}));
  // Across the face the charged pair is 1 + 40 - 36 = 5 apart, beyond the inner table's default
  // reach, and its opposed normals have cosine -1. A threshold of 5.1 moves the same pair to the
  // inner table below.
  EXPECT_THAT(peaks_in("chargedhisto.7-7", 1), are({}));
  EXPECT_THAT(peaks_in("chargedouterhisto.7-7", 1), are({-0.975, 40}));

  EXPECT_THAT(peaks_in("sidehisto.7-7.rparallel", 1), are({1.48, 12.5}));
  EXPECT_THAT(peaks_in("sidehisto.7-7.rperp", 1), are({2.975, 10, 3.025, 10}));
  EXPECT_THAT(peaks_in("sidehisto.7-7.rdotn", 1), are({3.025, 0.5 / 0.07}))
      << "the other lies below the range";
  EXPECT_THAT(peaks_in("sidehisto.7-7.ndotn", 2), are({0.99, 50}));
  EXPECT_THAT(peaks_in("histo.7-7.normr", 1), are({}));

  // 4294967296 is 2 to the power 32, one more than 32 bits can hold, so a cycle number cut to that
  // width would turn up as 0 in the file names.
  put_file("trajectory", replaced(monomers, "7 box", "4294967296 box"));
  succeed(of_monomers + " -mincycle 4294967296 -chargedthreshold 5.1");
  EXPECT_THAT(peaks_in("chargedhisto.4294967296-4294967296", 1), are({-0.975, 40}));
  EXPECT_THAT(peaks_in("chargedouterhisto.4294967296-4294967296", 1), are({}));
}

TEST_F(Analysis, BackboneTablesOfOneChainInTheOlderFormat) {
  const std::string chain =
      "0 0 0 38 5 5 0.28 0 0.96\n0 0 1 38 5 9 0 1 0\n"
      "0 1 0 1.55 5 5 0.48 0.64 0.6\n0 1 2 2 5 9 0 1 0\n"
      "0 2 0 1.55 8.85 5 0 -0.96 0.28\n0 2 3 2 9 9 0 1 0\n3 box 40 40 40\n\n";
  put_file("trajectory", chain);
  const std::string command = analyse + " -Nchains 1 -chainlength 3 -leafflag 1";
  succeed(command);
  // The first link crosses the face: 1.55 + 40 - 38 = 3.55; the second is 8.85 - 5 = 3.85. Each is
  // half the count in a bin of 0.1, which gives 5.
  EXPECT_THAT(peaks_in("histo.3-3.normr", 1), are({3.55, 5, 3.85, 5}));
  // Links point up the chain. With the link before them, monomers 1 and 2 give 0.48 and -0.96;
  // with the one after, monomers 0 and 1 give 0.28 and 0.64. Only monomer 1 has both, hence the
  // single triple product.
  EXPECT_THAT(peaks_in("histo.3-3.rleftdotn", 1), are({-0.95, 5, 0.45, 5}));
  EXPECT_THAT(peaks_in("histo.3-3.rrightdotn", 1), are({0.25, 5, 0.65, 5}));
  EXPECT_THAT(peaks_in("histo.3-3.tripleproduct", 1), are({-0.35, 10}));
  for (const auto& [name, line] : {std::pair("normr.rleftdotn", "3.850 -0.950 50"),
                                   {"normr.rrightdotn", "3.850 0.650 50"},
                                   {"tripleproduct.rleftdotn", "-0.350 0.450 100"},
                                   {"tripleproduct.rrightdotn", "-0.350 0.650 100"}})
    EXPECT_THAT(lines_of(std::string("histo.3-3.") + name), testing::Contains(line));

  put_file("along", replaced(chain, "0.28 0 0.96", "1 0 0"));
  // Upper limits lie outside the ranges: the second link is exactly -rtop long, and a normal along
  // the first link has cosine 1, which gives bin (1 + 1) / 0.1 = 20 where 19 is the last.
  expect_refusals(command,
                  {{"-rtop 3.85 -rwidth 0.25",
                    "rrightbin=7 not in (0, 6)\nrright=(0.000000, 1.000000, 0.000000)\n"
                    "rrightnorm=3.850000\nbox_dimension (40.000000, 40.000000, 40.000000)\n"},
                   {"-trajectoryfile along", "rrightdotnbin=20 not in (0, 19)\n"}});
}

TEST_F(Analysis, TheOlderFormatTakesItsLeavesFromTheFlag) {
  std::string older;
  for (const std::string& line : split(monomers, '\n'))
    older += line.substr(line.starts_with("0 ") ? 2 : 0) + '\n';
  put_file("trajectory", older);
  for (const std::size_t flag : {1, 2}) {
    succeed(of_monomers + " -leafflag " + std::to_string(flag));
    EXPECT_EQ(table_in("xrd.allatom.7-7.transverse.total").at(0).size(), 1 + flag);
  }
}

TEST_F(Analysis, ALastFrameThatIsCutShortIsPassedOver) {
  const std::string next = replaced(monomers, "7 box", "81 box");
  // The second frame is cut inside a node line, then inside its cycle number, leaving 8 of 81,
  // then just before the closing empty line. It is not counted in any of these cases, yet in the
  // last one its box line is whole and 81 appears in the file name.
  for (const std::size_t size : {std::size_t{30}, next.find("1 box"), next.size() - 1}) {
    put_file("trajectory", monomers + next.substr(0, size));
    EXPECT_THAT(succeed(of_monomers), HasSubstr("frame 0 of 1\n"));
    EXPECT_EQ(std::filesystem::exists("phenhisto.7-81"), size == next.size() - 1);
  }
}

TEST_F(Analysis, AFileThatDoesNotFitAndBadOptionsAreRefused) {
  put_file("trajectory", monomers);
  succeed(of_monomers + " -doallatomxyz 1");
  std::vector<refusal> cases = {
      {"-Nchains 3",
       "trajectory:7: expected the box line that ends a frame; -Nchains, -chainlength, "
       "-terminuscode"},
      {"-Nchains 100000000", "trajectory:9: "},
      {"-terminuscode 1", "trajectory:3: expected the chain's number"},
      {"-leafflag 1", "trajectory:1: "},
      {"-mincycle 5000000000", "no frame is selected"},
      {"-trajectoryfile absent", "cannot read absent"},
      {"-trajectoryfile /dev/zero", "regular file"},
      {"-directory absent", "-directory"},
      {"-xrdcode 1 -doxrdallatom 0", "haven't written code for that xrdcode\n"},
      {"-nframes 0", "-nframes"},
      {"-maxq 1e4", "-maxq"},
      {"-xrdqspace 1e-9 -xrdcode 3", "-xrdqspace"},
      {"-rtop 1", "-rtop"},
      {"-dotwidth 1e-5", "-dotwidth"},
      {"-grbinwidth 1e-9", "-grbinwidth"},
      {"-dpbinwidth 1.5", "-dpbinwidth"},
  };
  const std::array<const char*, 3> damages[] = {
      {"17.03", "nan", ":14: expected a coordinate"},
      {"0 2 0 0", "-1 2 0 0", ":15: expected a leaf number"},
      {"0 2 0 0", "1 2 0 0", ":15: the node's type or leaf"},
      {"0 2 0 2", "0 2 1 2", ":16: expected the monomer's number"},
      {"0 3 0 3", "0 3 0 0", "\nsidechain nodetype=0!\n"},
      {"40 40 40", "40 0 40", ":19: the box edges"},
      {"40\n\n", "40\nx\n", ":20: expected nothing more"},
  };
  for (const auto& [from, to, complaint] : damages) {
    const std::string name = "damaged" + std::to_string(cases.size());
    put_file(name, monomers + replaced(monomers, from, to));
    cases.push_back({"-trajectoryfile " + name, complaint});
  }
  expect_refusals(of_monomers + " -doallatomxyz 1", cases);
}

TEST_F(Analysis, SignedOrientationsStayInsideTheirHistograms) {
  configuration frame = chains_of("1 2 4 1 1 1");
  frame.box_dimension = {40, 40, 40};
  const double_triple normals[] = {x_axis, {0.66, 0.7513, 0}, x_axis, x_axis};
  for (int chain = 0; chain < 4; ++chain) {
    frame.nodes[2 * chain + 1].r = {4.0 * (chain % 2), chain < 2 ? 0.0 : 20.0, 0};
    frame.nodes[2 * chain + 1].n = normals[chain];
  }
  pair_orientations orientations(0.5, true);
  dotproducthistoalltypes(orientations, frame, phenyl_type, {9, 9, 9});
  EXPECT_THAT(orientations.normals[sameleaf].counts, ElementsAre(0, 0, 0, 2));
  EXPECT_THAT(orientations.sums[sameleaf].counts, ElementsAre(1, 0, 0, 0))
      << "-2 is the limit, -1.66 has no bin";
  EXPECT_THAT(orientations.differences[sameleaf].counts, ElementsAre(0, 0, 2, 0));

  histogram cosines(cosine_bins(0.25)), alone = cosines, mixed = cosines;
  // The limit here is a squared distance: partners 4 apart give 16, below 25, and the two pairs,
  // 20 apart, give 400. The 9 passed above is a plain distance.
  dotproducthistosametype(cosines, mixed, frame, phenyl_type, 25);
  dotproducthistosametype_nomixed(alone, frame, phenyl_type, 25);
  // The cosine 0.66 falls in bin 6, as 1.66 / 0.25 = 6.64, while 1 would come to 8 and is counted
  // in the last bin, 7.
  EXPECT_THAT(cosines.counts, ElementsAre(0, 0, 0, 0, 0, 0, 1, 1));
  EXPECT_EQ(alone.counts, cosines.counts);
  EXPECT_THAT(mixed.counts, ElementsAre(2, 0, 0, 0, 0, 0, 1, 1));
}

}  // namespace
}  // namespace sheetmc
