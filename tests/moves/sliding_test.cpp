/*
 * Tests the moves that slide chains along their rows: reptation, which moves one chain, and row
 * surgery, which moves the chains of a closed row together. closed_rows builds the start state,
 * the moves run at 1e11 so that energy hardly matters, and expect_slid compares node by node which
 * way the chains went. The energy change itself is checked through expect_scored_rightly. Chains
 * that do not fit must give no output or a set message.
 */
#include <set>

#include "core/sheets/lattice_builders.h"
#include "moves/sliding/sliding_moves.h"
#include "tests/moves/scoring.h"

namespace sheetmc {
namespace {

using Sliding = in_scratch_directory;

constexpr reptation_geometry roomy = {4.2, 0, 0.1, 4, 1.1};
constexpr end_geometries ends = {roomy, roomy};
constexpr side_geometry beside = {4.5, 0.3, 9, -1.1};
constexpr side_geometries sides = {beside, beside, beside, beside};

/// Rows of straight chains that touch end to start around the box, slightly disordered.
system_state closed_rows(const std::string& words, int xchains, int terminuscode = 0) {
  monolayer sheet{{4.3, 23, 0, 0, 60}, {}};
  for (const table_entry entry : stored_entries)
    sheet.leaves[0][entry] = {{}, 1, 0, {0.5, 0, 4.5}, 0.5, 1};
  force_field field = slab_field();
  field.bonded.bondedfactor = 0.5;
  configuration config = chains_of(words, terminuscode);
  initialize_periodic_monolayer_xchains(config, sheet, xchains, field.energy);
  for (node& site : config.nodes)
    site.r = wrapped(site.r + 0.04 * rand_unit_cube(), config.box_dimension);
  return make_system_state(config, field, 0.4);
}

/// The same chains, of which `moved` have taken up places two monomers on; returns the direction.
int expect_slid(const configuration& before, const configuration& after, int moved) {
  int direction = 0;
  for (int i = 0; i < before.Nnodes(); ++i) {
    node same = after.nodes[i];
    same.r = before.nodes[i].r;
    same.n = before.nodes[i].n;
    EXPECT_EQ(same, before.nodes[i]);
    // The side node of monomer 2 stands for its chain, which is thus counted once. With two nodes
    // to a monomer, i + 4 and i - 4 belong to monomers 4 and 0, so this is the first monomer with
    // a place two on in both directions.
    if (same.monomerid != 2 || i % 2 == 0 || after.nodes[i] == same) continue;
    direction = after.nodes[i].r == before.nodes[i + 4].r ? 1 : -1;
    EXPECT_EQ(after.nodes[i].n, before.nodes[i + 4 * direction].n);
    --moved;
  }
  EXPECT_EQ(moved, 0);
  return direction;
}

TEST_F(Sliding, GrownNodesLieInTheirNeighborhoods) {
  const double_triple box = {20, 20, 20};
  const node before = {{15, 5, 4}, z_axis}, anchor = {{19, 5, 5}, z_axis};
  const reptation_geometry g = {3, 1, 0.5, 0.25, -0.5};
  const side_geometry s = {4, 0.5, 0.25, 0.5};
  for (int k = 0; k < 50; ++k) {
    node next = reptate(before, anchor, g, box), side = side_reptate(anchor, before, s, box);
    // The step continues from before through anchor, along x: 19 + 3 = 22 wraps to 2 in a box of
    // 20, and z is 5 + 1 = 6. The side node stands 4 along the normal, at z = 9.
    EXPECT_THAT(next.r, is_at({2, 5, 6}, 0.5));
    EXPECT_THAT(side.r, is_at({19, 5, 9}, 0.5));
    EXPECT_TRUE(in_neighborhood(before, anchor, next, g, box));
    EXPECT_TRUE(in_side_neighborhood(anchor, side, s, box));
    // Swapping only the normals, then only the positions, shows that either one alone puts both
    // nodes out of bounds.
    if (k % 2 == 0)
      std::swap(next.n, side.n);
    else
      std::swap(next.r, side.r);
    EXPECT_FALSE(in_neighborhood(before, anchor, next, g, box));
    EXPECT_FALSE(in_side_neighborhood(anchor, side, s, box));
  }
}

TEST_F(Sliding, ReptationRunsBothWaysWithTheTrueEnergyChange) {
  system_state start = closed_rows("1 0 2 12 1 2 3", 1);
  start.config.box_dimension.x += 30;
  // Moving the first half of each chain along with the face keeps the link across it whole, and
  // the added 30 opens between end and start. Monomer 6 may lie on either side of the face, so its
  // own x decides.
  for (node& site : start.config.nodes)
    if (site.monomerid < 6 || (site.monomerid == 6 && site.r.x > 30))
      site.r.x += 30;  // open the rows
  // Positions and box were changed by hand, so the lists built in closed_rows are out of date.
  rebuild_lists(start);
  const auto move = [](system_state& state, double kT) { mc_reptate(state, ends, sides, kT); };
  EXPECT_GE(expect_scored_rightly(start, move, 40), 8);

  std::set<int> directions;
  for (int k = 0; k < 40; ++k) {
    system_state state = start;
    if (printed_by([&] { move(state, 1e11); }) == "accepted\n")
      directions.insert(expect_slid(start.config, state.config, 1));
  }
  EXPECT_THAT(directions, ElementsAre(-1, 1));
}

TEST_F(Sliding, SurgeryRecutsAClosedRowWithTheTrueEnergyChange) {
  const system_state start = closed_rows("1 0 4 6 1 2 3", 2);
  const auto move = [](system_state& state, double kT) { mc_row_surgery(state, ends, 2, kT); };
  EXPECT_GE(expect_scored_rightly(start, move, 12), 2);

  std::set<int> directions;
  for (int k = 0; k < 10; ++k) {
    system_state state = start;
    EXPECT_EQ(printed_by([&] { mc_row_surgery(state, ends, 1, 1e11); }), "")
        << "the row is longer than 1";
    EXPECT_EQ(printed_by([&] { move(state, 1e11); }), "\taccepted\n");
    directions.insert(expect_slid(start.config, state.config, 2));
    // Surgery only hands existing places round the row, so each old position must be occupied
    // exactly once afterwards.
    for (const node& site : start.config.nodes)
      EXPECT_EQ(std::ranges::count(state.config.nodes, site.r, &node::r), 1);
  }
  EXPECT_THAT(directions, ElementsAre(-1, 1));
}

TEST_F(Sliding, UnfitChainsAreRejectedOrEndTheRun) {
  const auto outcome = [](system_state state, bool surgery) {
    return printed_by([&] {
      for (int k = 0; k < 10; ++k)
        surgery ? mc_row_surgery(state, ends, 9, 1e11) : mc_reptate(state, ends, sides, 1e11);
    });
  };
  for (const bool surgery : {false, true}) {
    EXPECT_EQ(outcome(closed_rows("1 0 8 3 1 2 3", 4), surgery), "");
    // Ten tries are asked for but the message is expected once, so the first must end the run.
    EXPECT_EQ(outcome(closed_rows("1 0 4 5 1 2 3", 2, 1), surgery),
              std::string(surgery ? "mc_row_surgery" : "mc_reptate") +
                  " not written to account for empty sidechains!\n");
    EXPECT_THAT(outcome(closed_rows("1 2 4 2 2 3 1 3", 2), surgery),
                HasSubstr("swapping unknown types 2 and 1"));
  }

  system_state uneven = closed_rows("1 0 4 6 1 2 3", 2);
  // Chains of 4, 8, 8 and 4 monomers have the 24 monomers of four chains of 6, so the loop can lay
  // them node for node on the same places. Surgery must leave such unequal chains alone.
  configuration recut = chains_of("3 0 1 4 1 2 3 0 2 8 1 2 3 0 1 4 1 2 3");
  for (int i = 0; i < recut.Nnodes(); ++i) {
    recut.nodes[i].r = uneven.config.nodes[i].r;
    recut.nodes[i].n = uneven.config.nodes[i].n;
  }
  recut.box_dimension = uneven.config.box_dimension;
  EXPECT_EQ(outcome(make_system_state(recut, uneven.field, 0.4), true), "");
}

}  // namespace
}  // namespace sheetmc
