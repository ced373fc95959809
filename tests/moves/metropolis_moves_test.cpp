/*
 * Tests the Monte Carlo moves of single nodes, chains, bilayers, the box and the gaps between
 * bilayers. Most cases build a start state with loose_system and hand it, with a lambda that runs
 * one move, to expect_scored_rightly, which works out from acceptances and rejections what energy
 * change the move used. Moves that do outside work also pass a function for it. The other cases
 * fix the seed and count random draws, or inspect the coordinates after a move.
 */
#include "moves/bilayer_changez.h"
#include "moves/bilayer_gap.h"
#include "moves/box_shape.h"
#include "moves/rigid_translation.h"
#include "moves/single_node.h"
#include "tests/moves/scoring.h"

namespace sheetmc {
namespace {

using Moves = in_scratch_directory;

constexpr double long_step = 1.2;

/// Loose chains of several lengths in `Nbilayers` interpenetrating "bilayers", across every face.
system_state loose_system(bool interface, double step, int Nbilayers = 1) {
  force_field field = interface ? slab_field() : force_field{};
  field.bonded.bondedfactor = 0.6;
  field.energy.vacuumthickness = 2;
  configuration config = solution("3 0 6 4 1 2 3 0 12 2 1 3 2 0 24 1 1 1 1", 0, {50, 52, 38});
  // Integer division splits the nodes by index into equal runs with even leaf numbers: for three
  // bilayers the first third gets leaf 0, the second 2 and the last 4. Positions play no part, so
  // the bilayers interpenetrate.
  for (node& site : config.nodes)
    site.leafid = 2 * ((&site - config.nodes.data()) * Nbilayers / config.Nnodes());
  return make_system_state(config, field, step);
}

TEST_F(Moves, SingleNodeMovesAreScoredRightlyPulledOrNot) {
  const system_state start = loose_system(true, long_step);
  // A shift common to monomers 0 and 3 cancels, so only a change of their x offset from each other
  // counts, times the 3 that the pull move gets in {1, 3}.
  const auto pulling_work = [](const configuration& before, const configuration& after) {
    const auto shift = [&](int m) {
      return before.separation(before.backbone(1, m), after.backbone(1, m)).x;
    };
    return 3 * (shift(0) - shift(3));
  };
  const std::pair<decltype(&mc_rotate_single_hard), int> moves[] = {
      {mc_translate_single_hard, 2},    {mc_translate_single_phenyl, 3},
      {mc_translate_single_charged, 5}, {mc_rotate_single_hard, 4},
      {mc_rotate_single_phenyl, 7},     {mc_rotate_single_charged, 1}};
  for (const auto& c : moves)
    EXPECT_GE(
        expect_scored_rightly(
            start, [&](system_state& s, double kT) { c.first(s, c.second, long_step, kT); }, 12),
        4);
  // Chain 1 fills nodes 8 to 15, so 8 and 14 are its pulled ends, where work is done; 10 is inside
  // it and 0 in another chain, where the pull must add nothing.
  for (const int i : {0, 8, 10, 14})
    EXPECT_GE(expect_scored_rightly(
                  start,
                  [&](system_state& s, double kT) {
                    mc_translate_single_hard_pull(s, i, long_step, kT, {1, 3});
                  },
                  12, pulling_work),
              4);
}

TEST_F(Moves, ChainsAndBilayersAreScoredRightly) {
  for (const bool interface : {false, true}) {
    const system_state start = loose_system(interface, long_step, 3);
    EXPECT_GE(
        expect_scored_rightly(
            start, [](system_state& s, double kT) { mc_translate_wholepolymer(s, long_step, kT); },
            40),
        8);
    EXPECT_GE(expect_scored_rightly(
                  start,
                  [](system_state& s, double kT) { mc_translate_wholebilayer(s, 3, 0.4, kT); }, 40),
              5);
  }
}

TEST_F(Moves, FreeBodiesMoveAfterAnAcceptanceDrawAndLeaveEmptySlotsBehind) {
  system_state state = make_system_state(solution("1 0 1 4 1 2 3", 1, {50, 50, 50}), {}, 0.4);
  const configuration before = state.config;
  EXPECT_EQ(draws_of(1, [&] { mc_translate_wholepolymer(state, 0.4, 1); }).size(), 6U);
  // The chain's four monomers fill nodes 0 to 7. Node 8 is the free body, and slot 9 beside it
  // must keep its value.
  EXPECT_NE(state.config.nodes[8], before.nodes[8]);
  EXPECT_EQ(state.config.nodes[9], before.nodes[9]);
}

TEST_F(Moves, EveryPressureTypeScalesItsEdgesAndDoesItsWork) {
  const system_state start = loose_system(false, 0.4);
  for (int type = 0; type < Npressuretypes; ++type) {
    SCOPED_TRACE(type);
    const pressure load = {type, 0.3, 0.7, 0.02};
    const auto work = [&](const configuration& before, const configuration& after) {
      const auto [x, y, z] = before.box_dimension;
      const auto [X, Y, Z] = after.box_dimension;
      EXPECT_EQ(std::abs(X * Y * Z / (x * y * z) - 1) < 1e-12, type != 5 && type != 7);
      EXPECT_EQ((X != x) + (Y != y) + (Z != z), (std::array{3, 2, 2, 2, 2, 1, 2, 1}[type]));
      EXPECT_TRUE(Z == z || (type != 4 && type != 5));
      const double area = 0.3 * (X * Y - x * y), normal = 0.02 * (Z - z) * (X + x) * (Y + y) / 4;
      // Each edge's stretch is multiplied by the mean length of the other, so along_x and along_y
      // add up to the change of area: from 50 by 52 to 51 by 53, 52.5 + 50.5 = 103 = 2703 - 2600.
      // The unequal 0.3 and 0.7 would show up a swap of the two in type 6.
      const double along_x = (X - x) * (Y + y) / 2, along_y = (Y - y) * (X + x) / 2;
      return std::array{area,
                        area + normal,
                        0.3 * along_x,
                        0.3 * along_y,
                        area,
                        area,
                        0.3 * along_x + 0.7 * along_y,
                        area + normal}[type];
    };
    const auto move = [&](system_state& s, double kT) {
      system_state trial;
      if (mc_aspect_ratios_cellstruct(s, trial, 0.02, kT, load)) rebuild_lists(s);
    };
    EXPECT_GE(expect_scored_rightly(start, move, 16, work), 2);
  }
}

TEST_F(Moves, AnyStrainIsScoredRightly) {
  for (const bool interface : {false, true}) {
    system_state state = loose_system(interface, 0.1), trial;
    state.field.energy.vacuumthickness = 30;
    int finite = 0;
    for (const double most : {0.002, 0.02, 0.1})
      for (int k = 0; k < 20; ++k) {
        const double energy =
            strained_energy(state, double_triple{1, 1, 1} + most * rand_unit_cube(), trial);
        expect_same_energy(energy, all_pairs_total(trial));
        finite += std::isfinite(energy) ? 1 : 0;
      }
    // Two infinite energies agree trivially, so more than 30 of the 60 strains must leave a finite
    // one.
    EXPECT_GT(finite, 30);
    strained_energy(state, {1, 1, 1.5}, trial);
    // The vacuum is not strained: of the height 38, 30 is vacuum and only 8 is stretched, 8 * 1.5
    // + 30 = 42. Without an interface the whole box stretches, 38 * 1.5 = 57.
    EXPECT_EQ(trial.config.box_dimension.z, interface ? 42 : 57);
    EXPECT_EQ(trial.field.energy.common.upperinterfacez, trial.config.box_dimension.z - 15);
    // Infinity times 0 is NaN, so a product of these factors would be no number; the energy must
    // still come out as infinity.
    EXPECT_EQ(strained_energy(state, {infinity, 0, 1}, trial), infinity);
  }
}

TEST_F(Moves, TheBoxMoveDrawsNoAcceptanceNumberForNoChangeOrAnOverlap) {
  system_state state = make_system_state(bilayer_system(), {}, 0.4), trial;
  // A zero step changes nothing and is accepted after two draws. The second call, with seed 1 and
  // a step as large as 5, is refused after three; its pressure differs, so the two counts are not
  // comparable.
  EXPECT_EQ(
      draws_of(1, [&] { EXPECT_TRUE(mc_aspect_ratios_cellstruct(state, trial, 0, 1, {})); }).size(),
      2U);
  EXPECT_EQ(draws_of(1, [&] { EXPECT_FALSE(mc_aspect_ratios_cellstruct(state, trial, 5, 1, {5})); })
                .size(),
            3U);
}

TEST_F(Moves, GapsAreScoredRightlyEvenWhereChainsSpanThem) {
  const auto work = [](const configuration& before, const configuration& after) {
    // Pressure times area times rise: with edges 50 and 52, a box grown by 0.1 costs 1e-3 * 2600 *
    // 0.1 = 0.26.
    return 1e-3 * 50 * 52 * (after.box_dimension.z - before.box_dimension.z);
  };
  for (const int Nbilayers : {1, 3}) {
    const system_state start = loose_system(false, 0.1, Nbilayers);
    const auto gap = [&](system_state& s, double kT) {
      system_state trial;
      if (mc_shiftbilayergap(s, trial, Nbilayers, kT, 1e-3)) rebuild_lists(s);
    };
    const auto changez = [&](system_state& s, double kT) {
      system_state trial;
      if (mc_translate_wholebilayer_changez_old(s, trial, Nbilayers, 0.5, kT, 1e-3))
        rebuild_lists(s);
    };
    EXPECT_GE(expect_scored_rightly(start, gap, 30, work), 5);
    EXPECT_GE(expect_scored_rightly(start, changez, 30, work), 5);
  }
}

TEST_F(Moves, TheGapOfALowBoxOpensOutsideItsBilayer) {
  const configuration tall = bilayer_system();
  for (const double middle : {3, 17, 30}) {
    const system_state start = make_system_state(bilayer_in_box(33, middle), {}, 0.4);
    system_state gap = start, changez = start, trial;
    printed_by([&] { EXPECT_TRUE(mc_shiftbilayergap(gap, trial, 1, 1e11, 0)); });
    EXPECT_TRUE(mc_translate_wholebilayer_changez_old(changez, trial, 1, 0.4, 1e11, 0));
    for (int i = 0; i < tall.Nnodes(); ++i) {
      if (is_empty(tall.nodes[i])) {
        ASSERT_EQ(changez.config.nodes[i], start.config.nodes[i]);
        continue;
      }
      for (const configuration* after : {&gap.config, &changez.config}) {
        const double rise = after->nodes[i].r.z - after->nodes[0].r.z;
        const double was = tall.nodes[i].r.z - tall.nodes[0].r.z;
        // Heights are taken from node 0, so a shift of the whole bilayer does not matter, and
        // folded by the new box height, as a node that has crossed a face differs by one full
        // height.
        ASSERT_NEAR(minimum_image(rise - was, after->box_dimension.z), 0, 1e-9) << i;
      }
    }
  }
}

TEST_F(Moves, OnlyTheChosenGapOfAStackChanges) {
  configuration stack;
  stack.box_dimension = {50, 50, 90};
  const configuration sheet = chains_of("1 2 1 1 2 1");
  for (int b = 0; b < 3; ++b)
    for (node& site : stack.add_chain(sheet.nodes)) {
      // The two nodes of each bilayer come to lie at 59 and 61, at 89 and 1, and at 29 and 31.
      site.r = {0, 0,
                wrapped(59 + 30.0 * b + site.nodetype, 90)};  // the middle one lies across the face
      site.leafid = 2 * b;
    }
  system_state state = make_system_state(stack, {}, 0.4), trial;
  for (int below = 0; below < 3; ++below) {
    EXPECT_EQ(restacking_change(state, gap_change(stack, 3, below, 0.7), trial), 0);
    const auto rise = [&](int from, int to) {
      return wrapped(trial.config.nodes[to].r.z - trial.config.nodes[from].r.z, 90.7);
    };
    for (int b = 0; b < 3; ++b) {
      EXPECT_NEAR(rise(2 * b, 2 * b + 1), 2, 1e-12);
      // The index wraps from the last bilayer to the first, so the three rises go once round the
      // box: 30.7 + 30 + 30 = 90.7.
      EXPECT_NEAR(rise(2 * b, (2 * b + 2) % 6), b == below ? 30.7 : 30, 1e-12);
    }
  }

  const auto attempt = [&] {
    return printed_by([&] { mc_shiftbilayergap(state, trial, 3, 1, 0); });
  };
  EXPECT_EQ(draws_of(1, [&] { EXPECT_EQ(attempt(), "box from 90.000000 to 89.788766\n"); }).size(),
            3U);
  state.field.energy.common.interface = 2;
  EXPECT_EQ(attempt(), "mc_translate_wholebilyaer_changez not written for interface!\n\n");
}

}  // namespace
}  // namespace sheetmc
