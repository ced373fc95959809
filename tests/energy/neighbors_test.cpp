/*
 * Takes cell grids, neighbour rows and chain contacts through building, rebuilding and editing,
 * then compares them with what the present positions imply. Random cases start from `scattered`,
 * which crowds nodes around the periodic faces, where indexing is hardest. Positions and lists are
 * separate state, so a position is changed first and the lists are brought up to date afterwards.
 */
#include "energy/neighbors/chain_contacts.h"
#include "energy/neighbors/list_editing.h"
#include "tests/support/systems.h"

namespace sheetmc {
namespace {

using Neighbors = in_scratch_directory;

/// Nodes at random within 25 Å of the box's corner, many of them on its faces and edges.
configuration scattered(double_triple box) {
  configuration config = chains_of("1 0 30 4 1 2 3", 1);
  config.box_dimension = box;
  for (node& site : config.nodes) {
    site.r = wrapped(25 * rand_unit_cube(), box);
    site.n = rand_unit_sphere();
    // Coordinates 0 and box.*axis name the same periodic plane, but dividing the upper one by the
    // cell width lands one past the last cell, so both must be handled.
    for (const auto axis : axes)
      if (rand_int(8) == 0) site.r.*axis = rand_int(2) * box.*axis;
  }
  return config;
}

TEST_F(Neighbors, RowsHoldExactlyThePairsWithinTheCutoffInAnyBox) {
  // Two cells along z; two along x and y as well; an ordinary box; a grid that tiles the box.
  for (const double_triple box :
       {double_triple{50, 60, 32}, {43.6, 43.6, 29.7}, {75, 90, 100}, {2e4, 3e3, 7e5}}) {
    SCOPED_TRACE(box);
    system_state state = make_system_state(scattered(box), {}, 0.4);
    // At a cell width of 10 the last box would need 2000 x 300 x 70000 cells, so the grid has to
    // stay coarse there instead of following the cutoff.
    EXPECT_LE(state.cells.hard.head.size(), 1U << 15);
    expect_lists_current(state);

    state.config = scattered(1.3 * box);
    rebuild_lists(state);
    expect_lists_current(state);
  }
}

TEST_F(Neighbors, SmallBoxesAreRefusedByTheNominalThreshold) {
  configuration config = scattered({30, 30, 40});
  cellstruct cells = make_cellstruct({0, 4}, 9, 1);
  const auto failure = [&](double_triple box) {
    config.box_dimension = box;
    return failure_of([&] { configure_cells_struct(cells, config); });
  };
  // The nominal width is 10: 29.9 / 10 truncates to 2, and fewer than three nominal cells along an
  // axis are refused.
  EXPECT_EQ(failure({29.9, 30, 40}),
            "code not written for small cellsperside (2 x 3 x 4)\n"
            "box_dimension=29.900000 x 30.000000 x 40.000000\n");
  EXPECT_THAT(failure({30, 30, 19}), HasSubstr("(3 x 3 x 1)"));
  EXPECT_EQ(failure({30, 30, 40}), "");

  // The last call of `failure` left the grid fitted to 30 x 30 x 40. The result tells whether the
  // cell counts changed: 41 still gives 4 along z, 60 gives 6.
  config.box_dimension.z = 41;
  EXPECT_FALSE(change_cells_doublylinked(cells, config));
  config.box_dimension.z = 60;
  EXPECT_TRUE(change_cells_doublylinked(cells, config));
  config.box_dimension.y = 29;
  EXPECT_EQ(failure_of([&] { change_cells_doublylinked(cells, config); }),
            "code not written for small cellsperside.\n");
}

TEST_F(Neighbors, NodesCanBeTakenOutPutBackAndRenumbered) {
  system_state state = make_system_state(scattered({45, 45, 45}), {}, 0);
  for (int i = 0; i < 20; ++i) {
    node& site = state.config.nodes[i];
    site.r = wrapped(30 * rand_unit_cube(), state.config.box_dimension);
    for (cellstruct* cells : state.cells.all()) {
      if (!cells->holds(site)) continue;
      deletecell(*cells, i);
      // Linked into the default cell, the node usually sits in the wrong one until
      // updatecellnocheck moves it. As the latest arrival it must then head its cell.
      link_node(*cells, i, {});
      updatecellnocheck(*cells, i, site.r);
      EXPECT_EQ(cells->head[cells->index_of(cellofpos(site.r, cells->cellwidth))], i);
    }
    if (!is_empty(site)) updateneighborlist_nowipeout(state, i);
    if (site.nodetype == phenyl_type) updateneighborlist_pairenergies_phenyl_nowipeout(state, i);
    if (is_charged(site.nodetype)) updateneighborlist_pairenergies_charged_nowipeout(state, i);
  }
  expect_lists_current(state);

  cellstruct& phenyl = state.cells.phenyl;
  // The temporary list is built around a bare position, so node 3 itself turns up in it, although
  // its own row leaves it out.
  std::vector<int> around = phenyl.neighbors[3];
  around.push_back(3);
  const auto listed = [&] {
    return create_temporary_neighborlist(phenyl, state.config, state.config.nodes[3].r);
  };
  EXPECT_THAT(listed(), testing::UnorderedElementsAreArray(around));

  state.config.nodes[9].r = state.config.nodes[3].r;  // an empty slot stands in for it
  // Index 9 takes over node 3's place in the cell and its pair energies. Node 3 keeps its
  // position, on which `listed` still centres.
  shiftcell(phenyl, 9, 3);
  around.back() = 9;
  EXPECT_THAT(listed(), testing::UnorderedElementsAreArray(around));
  EXPECT_EQ(phenyl.pairenergies[9], phenyl.pairenergies[3]);
}

TEST_F(Neighbors, ChainsAreInContactWithinTheCutoffsAlsoAcrossAFace) {
  configuration config = chains_of("2 2 4 1 1 1 2 2 1 2 1");  // four phenyls, two aminos
  config.box_dimension = {60, 60, 60};
  // Rings touch below 11: chains 0 and 1 are 0.5 + 60 - 49.6 = 10.9 apart across the face, chains
  // 0 and 2 exactly 11. The aminos count at 14, but a ring and an amino 8.5 apart do not.
  const double xs[] = {0.5, 49.6, 11.5, 6, 20, 34};
  for (node& site : config.nodes) site.r = {xs[site.chainid], 0, 0};
  system_state state = make_system_state(config, {}, 1);
  chain_contacts contacts = {3, {}};
  update_neighbor_list(contacts, state);
  EXPECT_EQ(contacts.polymerneighbors,
            (std::vector<std::vector<int>>{{1, 3}, {0}, {3}, {0, 2}, {5}, {4}}));

  // Chain 2 comes to 10.9 from chain 0, and chain 1 then goes to 11.1, so chain 0's row {1, 3}
  // loses 1 and gains 2 at its end.
  state.config.nodes[5].r.x = 11.4;
  rebuild_lists(state);
  state.config.nodes[3].r.x = 49.4;
  const std::vector<bool> incluster(6);
  chain_contacts renewed = contacts;
  renew_contacts(renewed, state, std::array{1, 2}, incluster);
  EXPECT_THAT(renewed.polymerneighbors[0], ElementsAre(3, 2));
  EXPECT_THAT(renewed.polymerneighbors[1], ElementsAre());

  // With chain 1 not renewed, its old entry stays and chain 2 would be the third. A row must stay
  // shorter than max_neighbors.
  EXPECT_EQ(failure_of([&] { renew_contacts(contacts, state, std::array{2}, incluster); }),
            "max_neighbors not big enough (b)\n");
  contacts.max_neighbors = 2;
  EXPECT_EQ(failure_of([&] { update_neighbor_list(contacts, state); }),
            "max_neighbors not big enough\n");
}

}  // namespace
}  // namespace sheetmc
