#include "energy/total_energy.h"
#include "programs/mcsimulation/move_mix.h"
#include "tests/programs/running.h"
#include "tests/support/systems.h"

namespace sheetmc {
namespace {

using Simulation = in_scratch_directory;

const std::string simulate = "mcsimulation -base .";
const std::string sheet = simulate + " -ictype 3" + chains(24) + bilayer_file;
const std::string one_chain = simulate + " -ictype 1 -density 1e-4" + chains(1);
const std::string every_cycle = " -calccycle 1 -calcsperoutput 1 -moviecycle 1";

struct restart {
  run_record record;
  configuration config = input_coords("coord", record);
};

// The figures come from a separate calculation with the GNU C library's generator.
TEST_F(Simulation, ReachesTheCheckValues) {
  succeed(sheet + chains(32) + " -cycles 100 -calccycle 10");
  const restart end;
  EXPECT_THAT(end.config.box_dimension, is_at({56.92794752, 59.47656371, 99.92991838}, 1e-6));
  EXPECT_THAT(end.config.nodes[0].r, is_at({30.07866543, 1.87256178, 40.98294488}, 1e-6));
  const numbers line = table_in("timeseries").at(0);
  EXPECT_THAT(std::span(line).first(4),
              Pointwise(DoubleNear(1e-6), {100., 0.92935530, 0.91495677, -0.50895356}));
}

TEST_F(Simulation, EveryStartRuns) {
  succeed(one_chain + " -cycles 3");
  std::filesystem::rename("coord", "chain");
  succeed(sheet + " -cycles 3");
  std::filesystem::rename("coord", "sheet");
  const struct {
    std::string options;
    int Nchains, interface;
    std::size_t columns;
    double height;  // 0: the box moves
    bool sound = true;
  } starts[] = {
      {"-ictype 1 -density 17e-6" + chains(8), 8, 0, 27, 200},
      {"-ictype 1 -density 21e-6 -chemistry 2 0 2 8 1 2 3 2 3 0 -terminuscode 1", 5, 0, 27, 100},
      {"-ictype 2 -interface 1 -vacuumthickness 20" + chains(12) + monolayer_file, 12, 1, 27, 0},
      {"-ictype 3 -interface 1 -xchains 2" + chains(48) + bilayer_file, 48, 1, 31, 0},
      {"-ictype 4 -inputfile chain -Nchains 5 -molarity 0.00006642156", 5, 0, 27, 500},
      {"-ictype 4 -interface 1" + chains(24) + monolayer_file, 24, 1, 31, 0},
      {"-ictype 4 -interface 1 -xchains 8 -chemistry 1 2 176 1 1 1", 176, 1, 25, 0},
      {"-ictype 5 -molarity 0.0000066421562" + chains(4) + bilayer_file, 4, 0, 31, 1000},
      {"-ictype 6 -aspectfreq 0" + chains(24), 24, 0, 31, 100, false},
      {"-ictype 6 -interface 1 -density 1e-5" + chains(3), 3, 1, 27, 0},
      {"-ictype 7 -inputfile sheet", 48, 0, 35, 0},
      {"-ictype 7 -interface 1 -width 70 -inputfile chain", 1, 1, 27, 70},
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(start.options);
    succeed(simulate + " -cycles 4 -calccycle 2 -calcsperoutput 1 -aspectfreq 3 " + start.options);
    const restart end;
    EXPECT_EQ(end.config.Nchains(), start.Nchains);
    EXPECT_EQ(end.record.interface, start.interface);
    EXPECT_EQ(end.record.counters, (run_counters{4, 1, 0}));
    EXPECT_THAT(table_in("timeseries"), ElementsAre(testing::SizeIs(start.columns), testing::_));
    EXPECT_EQ(std::isfinite(all_pairs_total(end.config, {})), start.sound);
    if (start.height > 0) {
      EXPECT_NEAR(end.config.box_dimension.z, start.height, 1e-4);
    }
  }
}

TEST_F(Simulation, AContinuedRunAppendsAndAveragesOnlyItsOwnSamples) {
  const std::string schedule = " -calccycle 1 -calcsperoutput 4 -moviecycle 4";
  succeed(one_chain + schedule + " -cycles 6", "CLOCK_TICK=10");
  EXPECT_EQ(restart().record.counters, (run_counters{6, 2, 20}));
  const std::string resume = simulate + schedule + " -inputfile coord";
  succeed(resume + " -cycles 6", "CLOCK_TICK=10");
  EXPECT_EQ(restart().record.counters, (run_counters{12, 4, 50}));

  const auto series = table_in("timeseries");
  ASSERT_EQ(series.size(), 3U);
  EXPECT_THAT(series[1], testing::AllOf(testing::Contains(8), testing::Contains(30)));
  EXPECT_EQ(series[1].end()[-2], series[0].end()[-2]) << "the mean height of a fixed box";
  EXPECT_EQ(lines_of("trajectory").size(), 4U * 36);
  EXPECT_EQ(lines_of("com").size(), 3U);

  succeed(resume + " -cycles 0 -resetframe 1");
  EXPECT_EQ(restart().record.counters, (run_counters{12, 1, 50}));
  EXPECT_EQ(lines_of("trajectory").size(), 36U);
  put_file("coord", replaced(read_file("coord"), "\n12 1 50\n", "\n4294967294 1 50\n"));
  succeed(resume + " -cycles 2");
  EXPECT_THAT(lines_of("timeseries").back(), StartsWith("4294967296\t"));
  succeed(resume + " -cycles 0 -reset 1");
  EXPECT_EQ(restart().record.counters, (run_counters{0, 1, 0}));
  EXPECT_EQ(read_file("timeseries"), "");
}

TEST_F(Simulation, AContinuedRunFirstCutsOffWhatAKillLeftUnfinished) {
  const std::string options = every_cycle + " -pulling 1 -cycles 1";
  for (const std::string& start : {one_chain, sheet}) {
    succeed(start + options);
    const auto before = files_here();
    const std::string resume = simulate + options + " -inputfile coord";
    succeed(resume);
    const auto after = files_here();

    for (const auto& [name, text] : after)
      put_file(name, text.substr(0, (before.at(name).size() + text.size()) / 2));
    put_file("coord", before.at("coord"));
    succeed(resume);
    for (const auto& [name, text] : after) EXPECT_TRUE(read_file(name) == text) << name;
  }
}

TEST_F(Simulation, TheWallClockLimitEndsARunAtAFrame) {
  EXPECT_THAT(succeed(one_chain + every_cycle + " -pulling 1 -cycles 5000000000 -maxhours 1",
                      "CLOCK_TICK=600"),
              EndsWith("\naborting (time)\n"));
  EXPECT_EQ(restart().record.counters, (run_counters{4, 5, 4200}));
  EXPECT_THAT(lines_of("pull").back(), StartsWith("4\t"));
}

TEST_F(Simulation, FramesReseedOnlyWhenTheClockHasMoved) {
  const auto final_nodes = [](const std::string& options, const std::string& clock) {
    succeed(one_chain + every_cycle + " -cycles 5" + options, clock);
    return restart().config.nodes;
  };
  const auto never_reseeded = final_nodes(" -moviecycle 100", "CLOCK_TICK=1");
  EXPECT_EQ(final_nodes("", "CLOCK_TICK=0"), never_reseeded);
  EXPECT_NE(final_nodes("", "CLOCK_TICK=1"), never_reseeded);
}

TEST_F(Simulation, PullingStretchesAChainThatSpansMostOfTheBox) {
  succeed(one_chain + " -density 5e-5 -pulling 1 -pullforce 20 -cycles 2000");
  const auto pull = table_in("pull");
  ASSERT_EQ(pull.size(), 2U);
  EXPECT_GT(pull[0][1], 16 * 3.35341);
  EXPECT_GT(pull[1][1], pull[0][1]);
}

TEST_F(Simulation, BadInputIsRefusedBeforeAnyFileIsTouched) {
  succeed(sheet + every_cycle + " -cycles 1");
  put_file("coincident", replaced(read_file("coord"), lines_of("coord")[29].substr(0, 36),
                                  lines_of("coord")[27].substr(0, 36)));
  expect_refusals(
      sheet + " -cycles 1",
      {{"-pressuretype 8", "-pressuretype must be at most 7"},
       {"-pressuretype 3 -normalforceperunitarea 1",
        "normal force only set up for pressuretype 0 or 7\n"},
       {"-maxsurgery 0", "-maxsurgery must be at least 1"},
       {"-moviecycle 0", "-moviecycle"},
       {"-calccycle 0", "-calccycle"},
       {"-calcsperoutput 0", "-calcsperoutput"},
       {"-maxtranslate -1", "-maxtranslate"},
       {"-density 0", "-density"},
       {"-xchains 5", "-xchains 5 does not fill"},
       {"-ictype 2", "-ictype"},
       {"-ictype 8", "-ictype"},
       {"-ictype 1 -interface 1", "not expecting interface 1, ictype 1\n"},
       {"-ictype 5 -interface 1", "not expecting interface 1, ictype 5\n"},
       {"-ictype 7 -inputfile coord -replicates 0", "-replicates"},
       {"-interface 1 -shiftbilayergapfreq 1", "not written for interface!"},
       {"-dovmmc 1 -maxneighbors 2", "max_neighbors not big enough\n"},
       {chains(8), "code not written for small cellsperside (5 x 1 x 8)"},
       {"-chemistry 1 0 24 16 1 2 5", "haven't written output_xyz_cg for other nodetypes\n"},
       {"-ictype 0 -inputfile coincident", "is not a number"},
       {"-ictype 0 -inputfile coord -cycles 99999999 -base absent", "cannot write absent/"}});
}

move_settings settings_from(const std::string& options) {
  const std::vector<std::string> pieces = split("mcsimulation " + options);
  std::vector<const char*> words;
  for (const std::string& piece : pieces) words.push_back(piece.c_str());
  return read_move_settings(words);
}

TEST_F(Simulation, CollectiveSharesArePerBodyAndComeOutOfTheRotations) {
  const move_shares shares = per_attempt_shares(
      settings_from(
          "-wholepolymertranslatefreq 1 -wholepolymerrotatefreq 2 -wholebilayertranslatefreq 4 "
          "-shiftbilayergapfreq 6 -reptatefreq 0.2 -surgeryfreq 0.8 -maxsurgery 2"),
      chains_of("1 0 10 10 1 2 3"));
  EXPECT_THAT((numbers{shares.translate, shares.box, shares.chain_translate, shares.chain_rotate,
                       shares.bilayer_translate, shares.bilayer_gap, shares.rotate}),
              Pointwise(DoubleNear(1e-12), {0.5, 0.00075, 0.05, 0.1, 0.02, 0.03, 0.26925}));
}

TEST_F(Simulation, AllMovesTogetherLeaveNoOverlapAndEveryListCurrent) {
  for (const char* dovmmc : {"0", "1"}) {
    const move_settings settings =
        settings_from(std::string("-aspectfreq 1 -wholepolymertranslatefreq 0.2 "
                                  "-wholepolymerrotatefreq 0.1 -wholebilayertranslatefreq 0.5 "
                                  "-shiftbilayergapfreq 0.5 -maxfrustratedlinks 999 -dovmmc ") +
                      dovmmc);
    system_state state = make_system_state(bilayer_system(), {}, settings.maxtranslate);
    move_mix mix(state, settings, true);
    EXPECT_THAT(printed_by([&] {
                  for (int cycle = 0; cycle < 30; ++cycle) {
                    mix.run_cycle();
                    system_state copy = state;
                    ASSERT_TRUE(std::isfinite(total_energy_from_cells(copy)));
                  }
                }),
                testing::MatchesRegex("(box from [0-9.]+ to [0-9.]+\n)+"));
    expect_lists_current(state);
  }
}

}  // namespace
}  // namespace sheetmc
