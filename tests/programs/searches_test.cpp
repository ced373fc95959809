/*
 * Runs the three search programs as a user would and reads back the files they leave. The first
 * test is a chain: the best monolayer is the input of both the offset scan and the bilayer search,
 * and the scan's minimum is the point where the bilayer search starts. The other tests start from
 * stored templates or from scratch and look at single rules, such as which spacings may move, how
 * energies split into components and which input is refused. Exact figures can be expected because
 * the clock is fixed, so a change in the order of random numbers shows up here.
 */
#include <numeric>

#include "tests/programs/running.h"

namespace sheetmc {
namespace {

using Searches = in_scratch_directory;

// The figures come from a separate calculation with the GNU C library's generator.
TEST_F(Searches, EachProgramFeedsTheNextAndReachesTheCheckValues) {
  // Both searches name their files after the number of cycles, here c2000, so the bilayer search
  // needs its own directory to leave the monolayer's files intact.
  std::filesystem::create_directory("b");
  EXPECT_EQ(succeed("monolayersearch -cycles 2000 -base ." + chains(12)),
            "changing sidechainrelativepos.z from 3.060926 to 2.911474\n");
  const auto mono = table_in("c2000.best.config");
  ASSERT_EQ(mono.size(), 317U);
  EXPECT_NEAR(mono.front()[1], -8741.06288482, 1e-6);
  EXPECT_THAT(std::span(mono.back()).first(3),
              Pointwise(DoubleNear(1e-6), {1832., -10080.32398745, 3.16301377}));
  EXPECT_EQ(table_in("c2000.best.energy").back()[0], 1832);

  const std::string from_monolayer = chains(24) + " -inputfile c2000.best.config";
  succeed(
      "leafoffsetscan -outputfile scan -firstz 13 -lastz 16 -zspace 0.5 -xspace 0.5 -yspace 0.5" +
      from_monolayer);
  // Seven heights, 13 to 16 in steps of 0.5, at each of 25 offsets make 175 rows. The height runs
  // fastest, so the line with index 7 is back at 13.
  const auto scan = table_in("scan");
  ASSERT_EQ(scan.size(), 175U);
  EXPECT_THAT(std::ranges::min(scan, {}, [](const numbers& row) { return row[3]; }),
              Pointwise(DoubleNear(1e-6), {0., 1., 14.5, -1223.156338}));
  EXPECT_THAT(lines_of("scan")[7], StartsWith("0.500000\t1.000000\t13.000000\t"));

  EXPECT_EQ(succeed("bilayersearch -leafspacing 14.5 -leafxoffsetfrac 0 -cycles 2000 -base b" +
                    from_monolayer),
            "");
  const auto bi = table_in("b/c2000.best.config");
  ASSERT_EQ(bi.size(), 118U);
  // The search starts at the spacing of 14.5 and the offset where the scan had its minimum, so its
  // first energy is that minimum, -1223.156338 in the scan's rounding.
  EXPECT_NEAR(bi.front()[1], -1223.15633751, 1e-6);
  EXPECT_THAT(std::span(bi.back()).first(2), Pointwise(DoubleNear(1e-6), {1947., -1561.50363}));
  const numbers components = table_in("b/c2000.best.energy").back();
  EXPECT_EQ(components[0], 1946);
  // Columns 1 to 10 are energies per monomer, and 24 chains of 16 monomers turn their sum into the
  // total.
  EXPECT_NEAR(24 * 16 * std::reduce(&components[1], &components[11]), -1561.50363, 1e-4);
  for (const char* name : {"c2000.best.allatom.xyz", "c2000.best.allatom.vmd.source",
                           "b/c2000.best.cg.xyz", "b/c2000.best.cg.vmd.source",
                           "b/c2000.allatom.best.xyz", "b/c2000.allatom.best.vmd.source"})
    EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

// From the same calculation: the index and the energy of the last best.
TEST_F(Searches, OptionsReachThePhysics) {
  const std::pair<std::string, numbers> runs[] = {
      {"monolayersearch -extrainterchainspacing 0.3 -fixedoffset 1 -temperature 450" + chains(12),
       {274, -10020.23401874}},
      {"bilayersearch -leafsymmetry -1 -leafxoffsetfrac 0.5 -leafyoffsetfrac 0 -leafspacing 16 "
       "-mctype 2" +
           chains(24),
       {293, -900.69088216}},
  };
  for (const auto& [command, best] : runs) {
    succeed(command + monolayer_file + " -cycles 300 -base .");
    const auto rows = table_in("c300.best.config");
    ASSERT_EQ(rows.size(), 40U) << command;
    EXPECT_THAT(std::span(rows.back()).first(2), Pointwise(DoubleNear(1e-6), best));
  }
}

TEST_F(Searches, TheEnergyIsTheSumOfItsComponentsWhenPairsLieOnTheCutOff) {
  // Two rows apart; and two rows and four monomers apart.
  for (const char* options : {" -cutoff 9", " -cutoff 15 -monomerspacing 3"}) {
    // With rows 4.5 apart the pairs lie at 2 * 4.5 = 9, and at the root of 9 * 9 + 12 * 12 = 225,
    // which is 15. Rounding decides whether such a pair is within the cut-off, and the total and
    // the components have to decide alike.
    succeed("monolayersearch -cycles 20 -base ." + chains(12) + options);
    const auto totals = table_in("c20.best.config"), parts = table_in("c20.best.energy");
    // Here the components are columns 1 to 18, again per monomer, and the two files must have
    // matching rows.
    for (std::size_t k = 0; k < totals.size(); ++k)
      EXPECT_NEAR(12 * 16 * std::reduce(&parts.at(k)[1], &parts[k][19]), totals[k][1], 1e-4)
          << options;
  }
}

TEST_F(Searches, OptionsDecideWhichSpacingsMove) {
  const std::string mono = "monolayersearch" + chains(12);
  const std::string bi =
      "bilayersearch -leafspacing 15 -leafxoffsetfrac 0.1" + chains(24) + monolayer_file;
  // The four spacings in the order of the file, a backbone's height, and the nz of any entry.
  const std::pair<std::string, std::string> cases[] = {
      {mono + " -fixedoffset 1 -fixedinterchainspacing 1", "M-T-ZN"},
      {mono +
           " -minrelativeterminusspacing 1 -maxrelativeterminusspacing 1 -mininterchainspacing 9",
       "-O--ZN"},
      {bi + " -mctype 1", "----Z-"},
      {bi + " -mctype 2 -fixedinterchainspacing 1", "M-T-ZN"},
      {bi + " -mctype 3", "MOT---"},
  };
  for (const auto& [command, expected] : cases) {
    succeed(command + " -cycles 400 -base .");
    const auto rows = table_in("c400.best.config");
    // Gives the letter if a column differs between the first row, the start, and the last best,
    // else a dash. "M-T-ZN" thus says that columns 2, 4 and 8 and at least one of 9, 19, 29 and 39
    // changed, while 3 and 5 kept their values.
    const auto mark = [&](char letter, std::initializer_list<int> columns) {
      const bool changed =
          std::ranges::any_of(columns, [&](int k) { return rows.front()[k] != rows.back()[k]; });
      return changed ? letter : '-';
    };
    const std::string moved = {mark('M', {2}), mark('O', {3}), mark('T', {4}),
                               mark('I', {5}), mark('Z', {8}), mark('N', {9, 19, 29, 39})};
    EXPECT_EQ(moved, expected) << command;
  }
}

TEST_F(Searches, AForbiddenTrialIsNotBuiltAndAnOverlappingStartRuns) {
  // Ten rows 4.235 apart only just fill three cut-offs.
  const std::string narrow =
      "monolayersearch -interchainspacing 4.235 -cycles 300 -base ." + chains(10);
  // Ten rows span 42.35, and a third of that is 14.12. With no lower bound a slightly narrower
  // trial leaves too little room for the cells and ends the program; with the bound, such a trial
  // is turned down before its cells are built.
  EXPECT_THAT(run(narrow).output, HasSubstr("code not written for small cellsperside"));
  succeed(narrow + " -mininterchainspacing 4.235");

  // With no leaf spacing given the leaves overlap at the start. The infinite energy is written as
  // the first best, and the run must still succeed.
  succeed("bilayersearch -cycles 5 -base ." + chains(24) + monolayer_file);
  EXPECT_THAT(read_file("c5.best.config"), StartsWith("0\tinf\t"));
  EXPECT_THAT(
      succeed("monolayersearch -cycles 0 -base . -chemistry 1 0 12 16 1 2 3"),
      StartsWith("because of rhard0, increasing terminuspacing from 0.000000 to 6.706820\n"));
  EXPECT_EQ(table_in("c0.best.config").at(0)[3], 2);
}

TEST_F(Searches, BadInputIsRefusedBeforeAnyFileIsTouched) {
  const std::vector<refusal> common = {
      {"-temperature 0", "-temperature must be positive"},
      {"-cutoff -1", "-cutoff must be positive"},
      {"-backboneradius x", "-backboneradius must be positive"},
      {"-chargedfactor -1", "-chargedfactor must be zero or more"},
      {"-phenylfactor nan", "-phenylfactor must be a finite number"},
      {"-cutoff", "-cutoff needs a value"},
      {"-boxheight 25", "code not written for small cellsperside"},
      {"-inputfile absent", "cannot read absent"},
      {bilayer_file, "a monolayer template has 46 fields"},
      {"-base absent -outputfile absent/scan", "cannot write absent/"},
      {"-interface 0 -chemistry 1 0 24 16 0 2 3",
       "haven't written output_xyz_cg for other nodetypes"},
  };
  const std::string options =
      chains(24) + monolayer_file + " -base . -cycles 0 -outputfile scan -lastz 5 -lastx 0";
  for (const std::string program : {"monolayersearch", "bilayersearch", "leafoffsetscan"}) {
    // The plain command has to succeed first: a refusal is then due to the added options, and
    // there are files that it could have damaged. An added option replaces an earlier one of the
    // same name.
    succeed(program + options);
    expect_refusals(program + options, common);
  }
  // 3000000000 does not fit a signed 32-bit integer, so the file name in the complaint shows that
  // the count was read whole.
  for (const std::string search : {"monolayersearch", "bilayersearch"})
    expect_refusals(search + options, {{"-cycles 3000000000 -base absent", "absent/c3000000000."}});
  // In double precision 1 + 1e-17 is still 1, so a scan with such a step could not advance.
  // /dev/full opens normally and fails on writing, which tests that a late error is noticed too.
  expect_refusals("leafoffsetscan" + options, {{"-zspace 0", "-zspace must be positive"},
                                               {"-yspace 1e-17", "-yspace is too small"},
                                               {"-outputfile /dev/full", "No space left"},
                                               {"-interface 1 -chemistry 1 0 24 16 1 2 4",
                                                "don't have onebody param for type 4!"}});
  // A range that ends before it begins is no error; it gives an empty file.
  succeed("leafoffsetscan" + options + " -lasty -1");
  EXPECT_EQ(read_file("scan"), "");
}

}  // namespace
}  // namespace sheetmc
