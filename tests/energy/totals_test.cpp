/*
 * Checks faster routes to the energy against `all_pairs_total`: totals from cells, booked
 * components, the repeating-sheet calculation, differences for one node and sums over chosen
 * partners. `sound_systems` supplies states that must be free of overlap, since two infinite
 * totals would agree whatever else differed. Some tests also count their nonzero or infinite
 * results, so that they cannot pass on zeros alone. Lists are built together with a state, so a
 * moved node is either handed over as a trial or has to be found from the positions.
 */
#include <numeric>

#include "core/sheets/lattice_builders.h"
#include "energy/components.h"
#include "energy/differences.h"
#include "energy/sheet_energy.h"
#include "energy/term_sums.h"
#include "energy/total_energy.h"
#include "energy/total_energy_debug.h"
#include "tests/support/systems.h"

namespace sheetmc {
namespace {

using Totals = in_scratch_directory;

/// A bilayer across the z faces of a low box, a monolayer at its interface, and a solution of
/// chains of every short length in two bilayers under a thin vacuum.
std::vector<system_state> sound_systems(double step) {
  configuration low = bilayer_in_box(34, 33);
  translate_all(low, {7, 3, 0});

  force_field mixed = slab_field();
  mixed.bonded.bondedfactor = 1.7;
  mixed.energy.vacuumthickness = 3;
  configuration chains = solution("3 0 8 1 1 2 3 0 8 2 1 3 2 0 12 5 1 2 3", 0, {47, 48, 33});
  // Chains 0 to 27 fall into leaves 0 to 3, seven to each. Leaves 0 and 1 form one bilayer, 2 and
  // 3 the other.
  for (node& site : chains.nodes) site.leafid = site.chainid / 7;

  return {make_system_state(low, {}, step),
          make_system_state(monolayer_system(), slab_field(), step),
          make_system_state(chains, mixed, step)};
}

// The sums meet each pair from both of its nodes, so halving counts it once. Bonded and one-body
// energies are not doubled and are added as they are.
double sum_of(const nonbondedcomponents& c) {
  return (c.phenyl + c.hard + c.likecharged + c.unlikecharged) / 2;
}

TEST_F(Totals, EqualTheAllPairsTotalAndTheSumOfTheComponents) {
  for (system_state& state : sound_systems(0)) {
    const double expected = all_pairs_total(state);
    ASSERT_TRUE(std::isfinite(expected));
    expect_same_energy(total_energy_cellstruct(state), expected);

    timeseries_sums sums;
    calc_cellstruct_leafid(sums, state);
    const energycomponents& e = sums.energy;
    expect_same_energy(e.backbonebonded + e.sidechainbonded + sum_of(e.intrachain) +
                           sum_of(e.interchain) + sum_of(e.interleaf) + sum_of(e.intersheet) +
                           std::reduce(e.transferenergy.begin(), e.transferenergy.end()) +
                           std::reduce(e.surfaceenergy.begin(), e.surfaceenergy.end()),
                       expected);

    // Sliding everything through the faces changes no pair distance. Depth terms read z, so where
    // they exist the shift stays in the plane.
    translate_all(state.config, {31, -17, state.field.energy.has_onebody_terms() ? 0.0 : 9.0});
    expect_same_energy(total_energy_from_cells(state), expected);
    // Node 0 now lies 1 Å from the first backbone node of chain 3. No list was rebuilt, so the
    // overlap shows only if the cells are filled anew from the positions.
    state.config.nodes[0].r = state.config.backbone(3, 0).r + x_axis;
    EXPECT_EQ(total_energy_from_cells(state), infinity);
  }
}

TEST_F(Totals, ASheetHasTheSameEnergyWhetherOrNotItRepeats) {
  // Repeating; an odd number of rows; two kinds of chain; a first phenyl in another context.
  for (const char* words :
       {"1 0 24 16 1 2 3", "1 0 22 16 1 2 3", "2 0 20 16 1 2 3 0 4 16 1 3 2", "1 2 24 2 1 1 3 1"}) {
    bilayer sheet = sound_bilayer();
    sheet.terminusspacing += 40;
    sheet.interchainspacing += 2;
    // The cell set is not filled with these nodes, so periodic_sheet_energy has to work from the
    // configuration alone.
    system_state state = {chains_of(words, 1), {}, make_cellset({})};
    initialize_periodic_bilayer(state.config, sheet, 1);
    // The first pass sees the sheet as built. The shift of 1e-4 on one backbone node then breaks
    // the repetition, and in the second pass a sum over repeating units would no longer equal the
    // total.
    for (int disturbed = 0; disturbed < 2; ++disturbed) {
      ASSERT_TRUE(std::isfinite(all_pairs_total(state))) << words;
      expect_same_energy(periodic_sheet_energy(state, 2), all_pairs_total(state));
      state.config.nodes.end()[-2].r.y += 1e-4;
    }
  }
}

TEST_F(Totals, ComponentsAreBookedByRelationAndKind) {
  const energy_params params;
  const double_triple box = {50, 50, 50};
  const struct {
    int type_a, type_b, chain_b, leaf_b;
    nonbondedcomponents energycomponents::*relation;
    double nonbondedcomponents::*kind;
  } cases[] = {
      {1, 1, 0, 1, &energycomponents::intrachain, &nonbondedcomponents::phenyl},
      {2, 2, 1, 1, &energycomponents::interchain, &nonbondedcomponents::likecharged},
      {3, 2, 1, 0, &energycomponents::interleaf, &nonbondedcomponents::unlikecharged},
      {0, 3, 1, 2, &energycomponents::intersheet, &nonbondedcomponents::hard},
      {0, 0, 1, 2, &energycomponents::intersheet, &nonbondedcomponents::phenyl},
  };
  // Node a is in chain 0 and leaf 1. For another chain, leaf 1 is the same leaf, leaf 0 the other
  // leaf of the same bilayer (0 / 2 and 1 / 2 are both 0), and leaf 2 a different bilayer. Two
  // backbone nodes are booked under phenyl, a backbone node and a side group under hard.
  for (const auto& c : cases) {
    const node a = {{}, x_axis, c.type_a, 0, 0, 0, 1},
               b = {{4, 0, 0}, x_axis, c.type_b, c.chain_b, 2, 0, c.leaf_b};
    energycomponents record;
    // A single call books the full pair energy; the doubling that sum_of undoes comes from meeting
    // a pair twice.
    calc_nonbonded_energy_pair_components_leafid(record, a, b, box, params);
    EXPECT_EQ(record.*c.relation.*c.kind, calc_energy_pair(a, b, params, box));
    EXPECT_NE(record.*c.relation.*c.kind, 0);
  }

  configuration config = chains_of("1 2 1 1 2 1", 1);
  config.box_dimension = {50, 50, 100};
  // Nodes 0 and 1, at 87 and 89, give depths of -3 and -1 from the surface at 90. Nodes 2 and 3,
  // at 91 and 93, belong to the last monomer and add nothing.
  for (int i = 0; i < 4; ++i) config.nodes[i].r.z = 87 + 2 * i;
  timeseries_sums sums;
  calc_cellstruct_leafid(sums, make_system_state(config, slab_field(), 0));
  EXPECT_EQ(sums.typedepth, (per_type_sums{-3, 0, -1})) << "the terminal monomer has no depth";
}

TEST_F(Totals, EachSingleNodeDifferenceIsTheDifferenceOfTwoTotals) {
  constexpr double step = 0.5;
  // Both arrays are indexed by nodetype, and types 2 and 3 share the charged functions.
  const std::array turned = {
      calc_energy_difference_changen_hard, calc_energy_difference_changen_phenyl,
      calc_energy_difference_changen_charged, calc_energy_difference_changen_charged};
  const std::array moved = {
      calc_energy_difference_changer_hard, calc_energy_difference_changer_phenyl,
      calc_energy_difference_changer_charged, calc_energy_difference_changer_charged};
  int overlaps = 0;
  for (const system_state& state : sound_systems(step)) {
    const double before = all_pairs_total(state);
    for (int i = 0; i < 68; ++i)
      for (const bool move : {false, true}) {
        configuration after = state.config;
        node& trial = after.nodes[i];
        if (is_empty(trial)) continue;
        // A jump to a corner of the allowed cube, 0.87 long for a step of 0.5, is the longest such
        // move. Rows built for that step must still hold every partner the node can reach.
        const double_triple corner = {step * rand_sign(), step * rand_sign(), step * rand_sign()};
        if (move)
          trial.r = wrapped(trial.r + corner, after.box_dimension);
        else
          trial.n = rand_unit_sphere();
        const double change = (move ? moved : turned)[trial.nodetype](state, i, trial);
        // The total before is finite, so a trial that overlaps must give an infinite change.
        expect_same_energy(change, all_pairs_total(after, state.field) - before);
        overlaps += change == infinity ? 1 : 0;
      }
    EXPECT_EQ(failure_of([&] {
                moved[1](state, 0, {{}, {}, empty_slot});
              }),
              "trying to move a site with nodetype<0! (calc_energy_difference_changer_phenyl)\n");
  }
  EXPECT_GT(overlaps, 10);
}

TEST_F(Totals, EachTermsSumsCountTheirOwnPartners) {
  system_state state = sound_systems(0)[2];
  const configuration& config = state.config;
  std::vector<int> everyone(config.Nnodes());
  std::iota(everyone.begin(), everyone.end(), 0);

  int nonzero = 0;
  const auto check = [&](auto sums, const auto& term, int type, const cellstruct& cells) {
    std::vector<int> partners = everyone;
    // The cells decide by node type which nodes a term concerns, and the brute-force sum is
    // limited to the same ones.
    std::erase_if(partners, [&](int j) { return !cells.holds(config.nodes[j]); });
    // The probe is not part of the state. It claims chain 20 and leaf 2, both of which have real
    // nodes, so functions that leave out its own chain or bilayer have something to leave out.
    const node probe = {
        wrapped(40 * rand_unit_cube(), config.box_dimension), z_axis, type, 20, 0, 0, 2};
    const auto expect = [&](double actual, auto counts) {
      double expected = 0;
      for (const int j : partners)
        expected += counts(j, config.nodes[j]) ? term(probe, config.nodes[j]) : 0;
      expect_same_energy(actual, expected);
      nonzero += expected != 0 ? 1 : 0;
    };
    // The exclusions come in threes; no_node fills the unused place.
    expect(sums.except(state, partners, probe, {49, 51, no_node}),
           [](int j, node) { return j != 49 && j != 51; });
    // Bilayer 1 consists of leaves 2 and 3. It is also the probe's own, so otherbilayer must count
    // leaves 0 and 1.
    expect(sums.specificbilayer(state, partners, probe, 1),
           [](int, node n) { return n.leafid >= 2; });
    expect(sums.otherbilayer(state, partners, probe), [](int, node n) { return n.leafid < 2; });
    expect(sums.otherpolymer(state, partners, probe), [](int, node n) { return n.chainid != 20; });
    std::vector<int> inlist(28);
    numbers tally(28);
    // Chains 0 to 19 are marked as listed, so add_unlisted may add only to the tallies of chains
    // 20 to 27. The probe's own chain, 20, is not left out.
    std::fill_n(inlist.begin(), 20, 1);
    sums.add_unlisted(state, probe, inlist, tally);
    for (int chain = 0; chain < 28; ++chain) {
      const auto in_chain = [&](int, node n) { return n.chainid == chain; };
      expect(sums.givenpolymer(state, partners, probe, chain), in_chain);
      // recreatecell is given no partners and has to collect them from the cells.
      expect(sums.recreatecell(state, probe, chain), in_chain);
      expect(tally[chain], [&](int j, node n) { return chain >= 20 && in_chain(j, n); });
    }
  };
  for (int k = 0; k < 30; ++k) {
    check(hard_sums{}, state.term<hard_term>(), backbone_type, state.cells.hard);
    check(phenyl_sums{}, state.term<phenyl_term>(), phenyl_type, state.cells.phenyl);
    check(charged_sums{}, state.term<charged_term>(), amino_type, state.cells.charged);
  }
  // Of the 30 x 3 x 88 = 7920 comparisons many are 0 against 0, since a probe has few chains
  // within reach.
  EXPECT_GT(nonzero, 300);
}

TEST_F(Totals, ListsLongerThanABatchAreSummedWhole) {
  const system_state state = sound_systems(0)[1];
  const auto& nodes = state.config.nodes;
  const auto check = [&](const auto& term, const cellstruct& cells, int i) {
    std::vector<int> partners;
    // At least 2 * partner_batch + 1 entries take three batches or more. The loop ends only if
    // node i has a neighbour.
    while (partners.size() < 2 * partner_batch + 1)
      partners.insert(partners.end(), cells.neighbors[i].begin(), cells.neighbors[i].end());
    numbers expected, together(partners.size());
    for (const int j : partners) expected.push_back(term(nodes[i], nodes[j]));
    pair_energies(term, nodes[i], nodes, partners, together);
    // Energies computed together must equal the single ones exactly. The sum is compared through
    // expect_same_energy, since its order of addition may differ.
    EXPECT_EQ(together, expected);
    expect_same_energy(sum_over(partners, nodes, nodes[i], term, not_bonded_to(nodes[i])),
                       std::reduce(expected.begin(), expected.end()));
  };
  check(state.term<phenyl_term>(), state.cells.phenyl, 3);
  check(state.term<charged_term>(), state.cells.charged, 5);
}

TEST_F(Totals, SwappingAChargeAndDebuggingAgreeWithTheTotal) {
  const system_state state = sound_systems(0)[1];
  const std::vector<int>& row = state.cells.charged.neighbors[5];
  node site = state.config.nodes[5];
  const auto swap = [&](int to) {
    return calc_charged_energy_difference_swapidentity_cellstruct(state, row, site, {-1, -1, -1},
                                                                  to, carboxyl_type);
  };
  // Taken while the site still has its own type, carboxyl. Once the type is changed, the swap from
  // carboxyl to amino must equal the difference between the two full sums.
  const double before = calc_charged_energy_cellstruct(state, row, site, {-1, -1, -1});
  site.nodetype = amino_type;
  EXPECT_NEAR(swap(amino_type),
              calc_charged_energy_cellstruct(state, row, site, {-1, -1, -1}) - before, 1e-9);
  EXPECT_EQ(failure_of([&] { swap(phenyl_type); }), "swapping unknown types 3 and 1");

  // printed_by collects the output while the check inside judges the returned value, so one call
  // covers both.
  const auto lines =
      split(printed_by([&] {
              expect_same_energy(total_energy_cellstruct_debug(state), all_pairs_total(state));
            }),
            '\n');
  ASSERT_EQ(lines.size(), 10U);
  EXPECT_EQ(lines.front(), "total_energy_debug: ");
  EXPECT_THAT(lines.back(), StartsWith("\ttotal -10080.32"));
}

}  // namespace
}  // namespace sheetmc
