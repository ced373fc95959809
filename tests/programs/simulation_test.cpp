/*
 * Runs the simulation program from its different starts and checks the restart file, the time
 * series and the movie it leaves behind. Most tests build a command from the strings below, run it
 * and read "coord" back through `restart`; many then continue from that file, so the order of the
 * runs within a test matters. The fixed clock makes runs repeatable, and a ticking one brings out
 * what depends on time: elapsed seconds, the time limit and reseeding. The last two tests call the
 * move code directly, without the program.
 */
#include "energy/total_energy.h"
#include "programs/mcsimulation/move_mix.h"
#include "tests/programs/running.h"
#include "tests/support/systems.h"

namespace sheetmc {
namespace {

using Simulation = in_scratch_directory;

const std::string simulate = "mcsimulation -base .";
// Options appended to these strings override them, as the last value given for a name counts: with
// chains(32) added, the sheet has 32 chains and not 24.
const std::string sheet = simulate + " -ictype 3" + chains(24) + bilayer_file;
const std::string one_chain = simulate + " -ictype 1 -density 1e-4" + chains(1);
const std::string every_cycle = " -calccycle 1 -calcsperoutput 1 -moviecycle 1";

// Reads "coord" from the current directory when constructed, so it shows the state after the
// latest run.
struct restart {
  // Has to stay ahead of config: members are initialized in the order of declaration, and
  // input_coords fills the record while config is being made.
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

// From the same calculation. "coord" is the restart file of the run before.
TEST_F(Simulation, OptionsReachThePhysics) {
  // The order counts: the second run stacks copies of the first run's sheet, and the fourth
  // continues the third.
  const struct {
    std::string options;
    double_triple box;
    numbers line;
  } runs[] = {
      {"-ictype 3" + chains(32) + bilayer_file +
           " -temperature 350 -bondedfactor 1.2 -biasaminotrans 0 -backboneradius 1.9"
           " -phenylfactor 1.1 -phenylsigma 6.1 -chargedfactor 0.7 -cutoff 13 -aminoshift 0.5"
           " -carboxylshift 0.3 -maxtranslate 0.3 -maxrotate 0.4 -translatefreq 0.4 -aspectfreq 3"
           " -maxlogaspect 0.002 -pressuretype 6 -surfacepressure 0.3 -ypressure -0.2"
           " -wholepolymertranslatefreq 1",
       {57.07174419, 59.33552698, 99.91506576},
       {30, 1.18445357, 1.61256367, -0.30228731}},
      {"-ictype 7 -inputfile coord -backboneradius 1.9 -replicates 3 -stackx 2 -stackz 38"
       " -wholebilayertranslatefreq 2 -shiftbilayergapfreq 2 -normalforceperunitarea 0.002",
       {57.07174419, 59.33552698, 110.79963130},
       {30, 1.06047606, 1.27508834, -0.05565157}},
      {"-ictype 2 -interface 1" + chains(16) + monolayer_file +
           " -boxheight 80 -vacuumthickness 30 -backbonesurfaceenergy 1 -phenylsurfaceenergy 5"
           " -carboxylsurfaceenergy 3 -phenylinterfacewidth 2.5",
       {56.90110639, 59.78506240, 80},
       {30, 0.79522718, 0.69365450, -0.28311100}},
      {"-inputfile coord -glycinebackbone 1 -phenylinteractioncode 0",
       {56.90110639, 59.78506240, 80},
       {60, 0.88728904, 1.00259200, -0.19902858}},
  };
  for (const auto& expected : runs) {
    SCOPED_TRACE(expected.options);
    // Samples at cycles 10, 20 and 30 fill one output of three, so the line is labelled 30. The
    // fourth run takes over the count of the third and ends at 60.
    succeed(simulate + " -cycles 30 -calccycle 10 -calcsperoutput 3 " + expected.options);
    EXPECT_THAT(restart().config.box_dimension, is_at(expected.box, 1e-6));
    const auto series = table_in("timeseries");
    ASSERT_FALSE(series.empty());
    EXPECT_THAT(std::span(series.back()).first(4), Pointwise(DoubleNear(1e-6), expected.line));
  }
}

TEST_F(Simulation, ClustersTurnEitherWayAndLeaveTheirPlaneOnlyInBulk) {
  // No other move changes anything. The result is the first bond in every frame of the movie.
  const auto first_bonds = [](const std::string& options) {
    // The later -density and -chemistry replace those of one_chain, while its terminus stays, so
    // the chain has 4 + 1 = 5 monomers.
    succeed(one_chain + every_cycle +
            " -chemistry 1 0 1 4 1 2 3 -density 1e-5 -cycles 20 -dovmmc 1" +
            " -translatefreq 0 -maxrotate 0 -aspectfreq 0 -maxrotatevmmc 0.1 " + options);
    const auto lines = lines_of("trajectory");
    const auto position = [&](std::size_t line) {
      const numbers row = numbers_in(lines.at(line));
      return double_triple{row[4], row[5], row[6]};
    };
    std::vector<std::pair<double_triple, double_triple>> bonds;
    // A frame takes 12 lines: two for each of the 5 monomers and two more at the end, the box
    // among them. Line k + 2 is therefore the second monomer, and the difference is the first
    // bond.
    for (std::size_t k = 0; k < lines.size(); k += 12)
      bonds.emplace_back(position(k), position(k + 2) - position(k));
    return bonds;
  };
  for (const bool bulk : {true, false}) {
    const std::string start = bulk ? "" : " -ictype 6 -interface 1";
    const auto turned = first_bonds("-wholepolymerrotatefreq 1" + start);
    // The z component of the cross product of successive bonds has the sign of the turn about z,
    // so values beyond 0.1 on both sides show that clusters turn both ways.
    numbers turns;
    for (std::size_t k = 1; k < turned.size(); ++k)
      turns.push_back(cross_product(turned[k - 1].second, turned[k].second).z);
    EXPECT_THAT(turns, testing::AllOf(testing::Contains(testing::Gt(0.1)),
                                      testing::Contains(testing::Lt(-0.1))));

    const auto shifted = first_bonds("-wholepolymertranslatefreq 1" + start);
    EXPECT_NE(shifted.back().first.x, shifted[0].first.x);
    // At the interface both moves must leave the height of the first monomer exactly as it was; in
    // bulk both must change it.
    for (const auto* bonds : {&turned, &shifted})
      EXPECT_EQ(bonds->back().first.z != bonds->front().first.z, bulk);
  }
}

TEST_F(Simulation, EveryStartRuns) {
  // Later starts read these two results. They are renamed because the next run would overwrite
  // "coord".
  succeed(one_chain + " -cycles 3");
  std::filesystem::rename("coord", "chain");
  succeed(sheet + " -cycles 3");
  std::filesystem::rename("coord", "sheet");
  const struct {
    std::string options;
    int Nchains, interface;
    std::size_t columns;
    // Heights follow from the concentration. Eight chains of 16 monomers and a terminus are 136
    // monomers, and 136 / 17e-6 = 8e6 is 200 cubed. Five chains at 6.642156e-5 mol/l are 4e-8 per
    // cubic angstrom, which needs 1.25e8, or 500 cubed.
    double height;  // 0: the box moves
    // False for the start whose chains overlap, so that its energy is still infinite after the few
    // cycles.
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
    // The counters are the cycle, the frames written and the elapsed seconds: four cycles, the
    // frame at the start, and no time, as the clock stands still.
    EXPECT_EQ(end.record.counters, (run_counters{4, 1, 0}));
    EXPECT_THAT(table_in("timeseries"), ElementsAre(testing::SizeIs(start.columns), testing::_));
    EXPECT_EQ(std::isfinite(all_pairs_total(end.config, {})), start.sound);
    if (start.height > 0) {
      EXPECT_NEAR(end.config.box_dimension.z, start.height, 1e-4);
    }
  }
}

TEST_F(Simulation, AContinuedRunAppendsAndAveragesOnlyItsOwnSamples) {
  // A sample in each cycle, a line after four samples and a frame at each multiple of four cycles.
  const std::string schedule = " -calccycle 1 -calcsperoutput 4 -moviecycle 4";
  succeed(one_chain + schedule + " -cycles 6", "CLOCK_TICK=10");
  // The frames are those of cycles 0 and 4. The continued run adds cycles 8 and 12 but does not
  // write its starting point again, which makes 4.
  EXPECT_EQ(restart().record.counters, (run_counters{6, 2, 20}));
  const std::string resume = simulate + schedule + " -inputfile coord";
  succeed(resume + " -cycles 6", "CLOCK_TICK=10");
  EXPECT_EQ(restart().record.counters, (run_counters{12, 4, 50}));

  const auto series = table_in("timeseries");
  ASSERT_EQ(series.size(), 3U);
  EXPECT_THAT(series[1], testing::AllOf(testing::Contains(8), testing::Contains(30)));
  // The line at cycle 8 averages just the samples of cycles 7 and 8, since those of 5 and 6 ended
  // with the first run. Dividing by four instead of two would halve the mean height.
  EXPECT_EQ(series[1].end()[-2], series[0].end()[-2]) << "the mean height of a fixed box";
  EXPECT_EQ(lines_of("trajectory").size(), 4U * 36);
  EXPECT_EQ(lines_of("com").size(), 3U);

  // -resetframe restarts the movie alone and keeps cycle and time; -reset, further down, clears
  // these as well and empties the time series.
  succeed(resume + " -cycles 0 -resetframe 1");
  EXPECT_EQ(restart().record.counters, (run_counters{12, 1, 50}));
  EXPECT_EQ(lines_of("trajectory").size(), 36U);
  // Two cycles on from 4294967294 is 4294967296, or 2 to the power 32, which an unsigned 32-bit
  // counter would turn into 0.
  put_file("coord", replaced(read_file("coord"), "\n12 1 50\n", "\n4294967294 1 50\n"));
  succeed(resume + " -cycles 2 -pulling 1");
  for (const char* name : {"timeseries", "pull", "com", "coord"})
    EXPECT_EQ(table_in(name).back().at(0), 4294967296) << name;
  EXPECT_THAT(lines_of("trajectory").end()[-2], StartsWith("4294967296 box "));
  succeed(resume + " -cycles 0 -reset 1");
  EXPECT_EQ(restart().record.counters, (run_counters{0, 1, 0}));
  EXPECT_EQ(read_file("timeseries"), "");
}

TEST_F(Simulation, AContinuedRunAppendsToEveryFileAndANewRunReplacesThemAll) {
  const std::string options = every_cycle + " -pulling 1 -cycles 2";
  succeed(one_chain + options);
  const auto first = files_here();
  ASSERT_EQ(first.size(), 9U);
  succeed(simulate + options + " -inputfile coord");
  // Every file but "coord" must begin with its old text and have grown. "coord" holds one state
  // and is written anew.
  for (const auto& [name, text] : files_here())
    EXPECT_EQ(text.starts_with(first.at(name)) && text != first.at(name), name != "coord") << name;
  // Three frames of the first run, for cycles 0 to 2, and two of the second make five, so the last
  // has the index 4.
  for (const char* script : {"vmd.cg.source", "vmd.allatom.source"})
    EXPECT_THAT(read_file(script), EndsWith("-first 4 -last 4\n"));

  // With the clock fixed the same command gives the same bytes, so anything left over from the
  // longer run would show.
  succeed(one_chain + options);
  for (const auto& [name, text] : files_here()) EXPECT_TRUE(text == first.at(name)) << name;
}

TEST_F(Simulation, TheInputFlagReadsTheOlderRestartFile) {
  succeed(sheet + " -cycles 1");
  const restart stored;
  std::string older;  // without the leaves and the elapsed time
  const auto lines = lines_of("coord");
  // Three lines of header and 24 of chains stay whole. From each later line the last field is cut:
  // the leaf from a node, the elapsed time from the counters, which are the last line.
  for (std::size_t k = 0; k < lines.size(); ++k)
    older += lines[k].substr(0, k < 3 + 24 ? std::string::npos : lines[k].rfind(' ')) + '\n';
  put_file("older", older);
  succeed(simulate + " -inputfile older -inputflag 1 -cycles 0");
  EXPECT_EQ(restart().config.nodes, stored.config.nodes);
}

TEST_F(Simulation, TheRestartFileSurvivesAFailedWrite) {
  succeed(sheet + " -cycles 1");
  const auto before = files_here();
  // The limit of 8 blocks of 512 bytes is too small for the restart file. Ignoring XFSZ, which the
  // program inherits from the shell, makes the write fail with an error where the signal would
  // have killed the process.
  const outcome result =
      run(simulate + " -inputfile coord -cycles 1", "trap '' XFSZ; ulimit -f 8;");
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.output, StartsWith("cannot write ./coord"));
  EXPECT_TRUE(files_here() == before);
}

TEST_F(Simulation, AContinuedRunFirstCutsOffWhatAKillLeftUnfinished) {
  const std::string options = every_cycle + " -pulling 1 -cycles 1";
  for (const std::string& start : {one_chain, sheet}) {
    succeed(start + options);
    const auto before = files_here();
    const std::string resume = simulate + options + " -inputfile coord";
    succeed(resume);
    const auto after = files_here();

    // Each file is cut halfway between its old and its new length, so 1000 and 1400 bytes give
    // 1200, which can fall within a line. With the old "coord" put back, this is the state after a
    // kill before the restart file was replaced.
    for (const auto& [name, text] : after)
      put_file(name, text.substr(0, (before.at(name).size() + text.size()) / 2));
    put_file("coord", before.at("coord"));
    // The resumed run must drop the partial text beyond the old state and write it again, ending
    // with the same bytes as the undisturbed run.
    succeed(resume);
    for (const auto& [name, text] : after) EXPECT_TRUE(read_file(name) == text) << name;
  }
}

TEST_F(Simulation, TheWallClockLimitEndsARunAtAFrame) {
  // The first count exceeds a signed 32-bit integer and the second an unsigned one too, so the
  // limit has to work with cycle counts of either size.
  for (const char* cycles : {"3000000000", "5000000000"}) {
    EXPECT_THAT(succeed(one_chain + every_cycle + " -pulling 1 -maxhours 1 -cycles " + cycles,
                        "CLOCK_TICK=600"),
                EndsWith("\naborting (time)\n"));
    // With 600 seconds per reading the run stops at 4200, the seventh step, past the 3600 of the
    // limit. The five frames are those of cycles 0 to 4, so the restart file and the movie end at
    // the same cycle.
    EXPECT_EQ(restart().record.counters, (run_counters{4, 5, 4200}));
    EXPECT_THAT(read_file("pull"), HasSubstr("\n4\t"));
  }
}

TEST_F(Simulation, FramesReseedOnlyWhenTheClockHasMoved) {
  const auto final_nodes = [](const std::string& options, const std::string& clock) {
    succeed(one_chain + every_cycle + " -cycles 5" + options, clock);
    return restart().config.nodes;
  };
  // With a frame only every 100 cycles, five cycles reach none after the start, so the moving
  // clock has no effect. The first reading is 1 whatever the tick, which gives all three runs the
  // same seed to begin with.
  const auto never_reseeded = final_nodes(" -moviecycle 100", "CLOCK_TICK=1");
  EXPECT_EQ(final_nodes("", "CLOCK_TICK=0"), never_reseeded);
  EXPECT_NE(final_nodes("", "CLOCK_TICK=1"), never_reseeded);
}

TEST_F(Simulation, PullingStretchesAChainThatSpansMostOfTheBox) {
  succeed(one_chain + " -density 5e-5 -pulling 1 -pullforce 20 -cycles 2000");
  const auto pull = table_in("pull");
  ASSERT_EQ(pull.size(), 2U);
  // Sixteen bonds of 3.35341 are 53.65, and 17 monomers at 5e-5 fill a box of side 69.8. The chain
  // is longer than half the side, so its length cannot be taken between nearest periodic images of
  // its ends.
  EXPECT_GT(pull[0][1], 16 * 3.35341);
  EXPECT_GT(pull[1][1], pull[0][1]);
}

TEST_F(Simulation, BadInputIsRefusedBeforeAnyFileIsTouched) {
  succeed(sheet + every_cycle + " -cycles 1");
  put_file("coincident", replaced(read_file("coord"), lines_of("coord")[29].substr(0, 36),
                                  lines_of("coord")[27].substr(0, 36)));
  put_file("typeless", replaced(read_file("coord"), " 2 0 0 0 0\n", " 0 0 0 0 0\n"));
  // The run above has left files for expect_refusals to compare. The last case asks for 99999999
  // cycles, so it ends soon only if the output directory is tried before the simulation starts.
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
       {"-ictype 0 -inputfile typeless", "haven't written output_xyz_cg for other nodetypes\n"},
       {"-ictype 0 -inputfile coincident", "is not a number"},
       {"-ictype 0 -inputfile coord -cycles 99999999 -base absent", "cannot write absent/"}});
}

move_settings settings_from(const std::string& options) {
  const std::vector<std::string> pieces = split("mcsimulation " + options);
  // Holds pointers into the strings of `pieces`, which must therefore stay alive and unchanged
  // until the settings are read. The first word takes the place of the program's name.
  std::vector<const char*> words;
  for (const std::string& piece : pieces) words.push_back(piece.c_str());
  return read_move_settings(words);
}

TEST_F(Simulation, CollectiveSharesArePerBodyAndComeOutOfTheRotations) {
  // Ten chains of ten monomers with two sites each are 200 sites. A frequency counts per body, so
  // the chain moves get 1 * 10 / 200 = 0.05 and 2 * 10 / 200 = 0.1, and the single bilayer 4 / 200
  // and 6 / 200. Rotations take what is left once all other moves, reptation and surgery included,
  // have their share, while translations keep their 0.5.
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
    // The pattern must match all that is printed, so at least one box move has to happen and no
    // other message may appear.
    EXPECT_THAT(printed_by([&] {
                  for (int cycle = 0; cycle < 30; ++cycle) {
                    mix.run_cycle();
                    // The moves change `state` itself, so a fresh copy is taken in each cycle. Its
                    // energy would be infinite if a move had left an overlap, and working on the
                    // copy keeps the check from touching what the next cycle uses.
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
