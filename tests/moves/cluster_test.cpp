/*
 * Checks the cluster moves, which carry along chains linked to a seed chain. One test is
 * statistical and compares the average binding with that of plain single-chain moves; others use
 * small systems whose links, bias or random draws can be stated exactly. A `cluster_workspace`
 * outlives many moves and keeps the contacts and the last cluster, so it has to cope with chains
 * that other moves have shifted in between. Accepted moves must also be rigid, free of overlap and
 * leave every list current.
 */
#include "core/math/rotation.h"
#include "core/model/unwrapping.h"
#include "energy/components.h"
#include "energy/partner_sums.h"
#include "moves/cluster/cluster_moves.h"
#include "moves/cluster/slow.h"
#include "moves/rigid_translation.h"
#include "tests/moves/scoring.h"

namespace sheetmc {
namespace {

using Clusters = in_scratch_directory;

// no_limit serves as the extent limit of a rotation, far beyond the box edges of 100 or less used
// with it.
constexpr double step = 2, angle = 1.2, no_limit = 1e3, kT = 1.5;

/// Rigid chains of an amino and a phenyl monomer in a small box: the rings bind and the charges
/// repel. Without their barrier and their deep stacked well, rings meet and part quickly.
system_state dimers() {
  force_field field;
  // 8.5 stays below half the shortest edge, 24 / 2 = 12, so a node is within reach of at most one
  // image of another.
  field.energy.phenylcutoffsquared = field.energy.cutoffsquared = square(8.5);
  field.energy.phenyl.barrierheight = field.energy.phenyl.solventchiprime = 0;
  return make_system_state(solution("1 2 12 2 2 1 1 1", 0, {32, 32, 24}, field), field, step);
}

/// The obvious way to turn a chain.
void rotate_one_chain(system_state& state) {
  const configuration& config = state.config;
  const int chain = rand_int(config.Nchains());
  // An axis and its opposite are equally likely, so a turn and its reverse are too, and the plain
  // Metropolis test needs no correction.
  const matrix turn = forward_matrix(angle, rand_unit_sphere());
  const double_triple& box = config.box_dimension;
  const double_triple centre = com(config.chain_nodes(chain), box);
  std::vector<moved_node> moved;
  double change = 0;
  for (const int i : config.chain_range(chain)) {
    node trial = config.nodes[i];
    // Nodes are wrapped one by one, so a chain may straddle a face. The offset from the centre
    // must be folded to its nearest image before it is turned, or the chain would be torn apart.
    trial.r = wrapped(centre + rotate_by_matrix(turn, minimum_image(trial.r - centre, box)), box);
    trial.n = rotate_by_matrix(turn, trial.n);
    moved.push_back({i, trial});
    // A rigid turn keeps the distances within the chain, so only other chains count. Old energies
    // are finite in a state without overlap, so a new overlap makes the change infinite, not NaN,
    // and the move is refused.
    for (const node& other : config.nodes)
      if (other.chainid != chain)
        change += calc_energy_pair(trial, other, state.field.energy, box) -
                  calc_energy_pair(config.nodes[i], other, state.field.energy, box);
  }
  if (metropolis(change, kT)) commit_moved(state, moved);
}

struct estimate {
  double mean, error;
};

/// The energy between chains, per chain, with its standard error from block averages.
estimate binding(const std::function<void(system_state&, cluster_workspace&)>& moves) {
  constexpr int Nblocks = 25, samples = 250;
  system_state state = dimers();
  cluster_workspace work(state, 50, 1000);
  double sum = 0, squares = 0;
  // Block -1 only lets the system settle and stays out of the averages.
  for (int block = -1; block < Nblocks; ++block) {
    timeseries_sums sums;
    for (int sample = 0; sample < samples; ++sample) {
      // Plain moves in between leave the chains' contacts stale.
      for (int k = 0; k < 48; ++k) mc_translate_wholepolymer(state, step, kT);
      for (int k = 0; k < 12; ++k) moves(state, work);
      calc_cellstruct_leafid(sums, state);
    }
    // Each pair is booked from both of its nodes, hence the 2; 12 is the number of chains.
    const double mean =
        (sums.energy.interchain.phenyl + sums.energy.interchain.likecharged) / (2 * 12 * samples);
    if (block < 0) continue;  // equilibration
    sum += mean;
    squares += square(mean);
  }
  EXPECT_TRUE(std::isfinite(all_pairs_total(state)));
  expect_lists_current(state);
  // The error is the spread of the block means over the root of 25 - 1: blocks scattering by 0.05
  // give 0.05 / sqrt(24) = 0.010. This takes the blocks as independent.
  return {sum / Nblocks, std::sqrt((squares / Nblocks - square(sum / Nblocks)) / (Nblocks - 1))};
}

class ClusterSampling : public in_scratch_directory, public testing::WithParamInterface<bool> {};

TEST_P(ClusterSampling, GivesTheAveragesOfPlainMoves) {
  const estimate plain = binding([](system_state& state, cluster_workspace&) {
    mc_translate_wholepolymer(state, step, kT);
    rotate_one_chain(state);
  });
  const estimate cluster = binding([](system_state& state, cluster_workspace& work) {
    // The parameter changes only the translation; the rotation is the same in both runs.
    if (GetParam())
      vmmc_translate_wholepolymer_slow(state, work, step, kT);
    else
      vmmc_translate_wholepolymer(state, work, step, kT, true);
    vmmc_rotate_wholepolymer(state, work, angle, kT, no_limit, true);
  });
  SCOPED_TRACE(formatted("plain %f +- %f, cluster %f +- %f", plain.mean, plain.error, cluster.mean,
                         cluster.error));
  // There must be binding to compare, and precise enough: for a mean of -1 both errors have to be
  // below 0.03, which keeps the tolerance below 3 x 0.042 = 0.13.
  EXPECT_LT(plain.mean, -0.1);
  EXPECT_LT(std::max(plain.error, cluster.error), 0.03 * -plain.mean);
  EXPECT_NEAR(cluster.mean, plain.mean, 3 * std::hypot(plain.error, cluster.error));
}

INSTANTIATE_TEST_SUITE_P(FastAndSlow, ClusterSampling, testing::Bool());

TEST_F(Clusters, WorkFromThePresentContactsHoweverStaleTheirLists) {
  system_state state = dimers();
  cluster_workspace stale(state, 50, 1000);
  for (unsigned seed = 1; seed < 200; ++seed) {
    for (int k = 0; k < 100; ++k) mc_translate_wholepolymer(state, step, kT);
    // The twin is copied before either move, so both start alike. Equal draws and equal nodes then
    // show that the old contacts in `stale` had no influence on the move.
    system_state twin = state;
    cluster_workspace fresh(twin, 50, 1000);
    ASSERT_EQ(draws_of(seed, [&] { vmmc_translate_wholepolymer(state, stale, step, kT, true); }),
              draws_of(seed, [&] { vmmc_translate_wholepolymer(twin, fresh, step, kT, true); }));
    ASSERT_EQ(state.config.nodes, twin.config.nodes);
  }
}

/// Chains of an amino and a phenyl monomer without a phenyl term, at the given places along x of
/// the amino and of the phenyl. The backbones lie well out of the way.
system_state hand_placed(const std::vector<std::pair<double, double>>& places) {
  force_field field;
  field.energy.phenylcutoffsquared = field.energy.cutoffsquared = square(10);
  // At factor 0 the rings still make contacts but give no energy, so the bias comes from the
  // charges alone.
  field.energy.phenyl.phenylfactor = 0;
  configuration config = chains_of("1 2 " + std::to_string(places.size()) + " 2 2 1 1 1");
  config.box_dimension = {100, 100, 100};
  for (node& site : config.nodes) {
    const auto [amino, ring] = places[site.chainid];
    const double aside = site.nodetype == backbone_type ? 20 + 10 * site.chainid : 0;
    // Aminos lie at y = 10, rings at y = 50 and backbones at z = 30 or more, which separates the
    // three kinds by more than the cutoff of 10. The x values therefore settle which side groups
    // touch.
    site.r = {site.monomerid == 0 ? amino : ring, 10.0 + 40 * site.monomerid, 10 + aside};
    // Equal axes displace all charges alike, so two charges are as far apart as their nodes.
    site.n = z_axis;
  }
  return make_system_state(config, field, step);
}

/// A shift that links all contacts or none, and stops short of the final test.
struct rehearsal : cluster_translation {
  bool links;
  // A link is the likelier the more the trial energy exceeds the present one, so infinity links
  // with certainty and -infinity never does.
  double energy_with(int, const node&, int) const { return links ? infinity : -infinity; }
  static bool is_rigid() { return false; }
};

TEST_F(Clusters, TheBiasCountsTheRepulsiveContactsThatAppearOrVanish) {
  const auto repulsion = [](double r) { return coulomb_constant / (water_dielectric * r); };
  // Chain 0, at 50, is the seed and moves by 2.
  const struct {
    const char* what;
    std::vector<std::pair<double, double>> places;
    double bias;
    bool links = false;
  } cases[] = {
      {"a contact appears", {{50, 50}, {60.5, 80}}, repulsion(8.5)},
      {"a contact vanishes", {{50, 50}, {41, 80}}, -repulsion(9)},
      {"charges meet, the rings being in contact", {{50, 50}, {60.5, 58}}, 0},
      {"charges part, the rings staying in contact", {{50, 50}, {41, 58}}, 0},
      {"both other chains move along", {{50, 50}, {41, 80}, {60.5, 88}}, 0, true},
  };
  // In the first case the charges go from 10.5 to 8.5 apart and enter the cutoff of 10; in the
  // second they go from 9 to 11 and leave it. The next two repeat these moves with rings 8 and
  // then 6 apart: chains in contact both before and after add nothing. When all chains move along,
  // no distance changes.
  for (const auto& c : cases) {
    system_state state = hand_placed(c.places);
    cluster_workspace work(state, 50, 20);
    cluster_attempt attempt(state, work, rehearsal{{state, work, step * x_axis}, c.links}, kT);
    attempt.run(0);
    EXPECT_EQ(work.cluster.size(), c.links ? c.places.size() : 1) << c.what;
    EXPECT_NEAR(attempt.bias(), c.bias, 1e-12) << c.what;
  }
}

double internal_energy(const system_state& state, const std::vector<int>& chains) {
  // The chains are copied alone into a box of the same size, so their energy with the rest drops
  // out and only what a rigid move must preserve remains.
  configuration part;
  part.box_dimension = state.config.box_dimension;
  for (const int chain : chains) part.add_chain(state.config.chain_nodes(chain));
  return all_pairs_total(part, state.field);
}

TEST_F(Clusters, MoveRigidlyWithoutOverlapAndKeepEveryListCurrent) {
  // Chains two thirds as long as the box, so that many rotations would meet an image.
  system_state state =
      make_system_state(solution("2 0 8 9 1 2 3 0 8 2 1 3 2", 1, {48, 48, 36}), {}, 1);
  cluster_workspace work(state, 50, 1000);
  int together = 0, turned = 0;
  for (int attempt = 0; attempt < 3000 && !HasFailure(); ++attempt) {
    const system_state before = state;
    if (attempt % 2 == 0)
      vmmc_translate_wholepolymer(state, work, 1, 0.15, true);
    else
      vmmc_rotate_wholepolymer(state, work, 0.3, 0.15, no_limit, true);
    if (state.config.nodes == before.config.nodes) continue;
    together += work.cluster.size() > 1 ? 1 : 0;
    turned += attempt % 2;
    // work.cluster still names the chains of this attempt. If a turned cluster came within reach
    // of its own image across a face, this energy would change.
    expect_same_energy(internal_energy(state, work.cluster), internal_energy(before, work.cluster),
                       1e-6);
    EXPECT_TRUE(std::isfinite(all_pairs_total(state)));
  }
  EXPECT_GT(together, 30);
  EXPECT_GT(turned, 30);
  expect_lists_current(state);
  chain_contacts fresh = {50, {}};
  update_neighbor_list(fresh, state);
  // The order within a row is free, since renewing drops entries and appends new ones.
  for (int chain = 0; chain < 16; ++chain)
    EXPECT_THAT(work.contacts.polymerneighbors[chain],
                testing::UnorderedElementsAreArray(fresh.polymerneighbors[chain]));
}

TEST_F(Clusters, ALoneChainObeysThePlaneAndTheExtentLimitAndFeelsTheSurface) {
  system_state state =
      make_system_state(solution("1 0 1 4 1 2 3", 1, {60, 60, 100}), slab_field(), step);
  cluster_workspace work(state, 50, 20);
  const node first = state.config.nodes[0];
  // The extent limit of 3 ends the attempt after two draws and leaves the chain where it was.
  EXPECT_EQ(draws_of(1, [&] { vmmc_rotate_wholepolymer(state, work, angle, 1, 3, false); }).size(),
            2U);
  EXPECT_EQ(state.config.nodes[0], first);
  EXPECT_EQ(draws_of(1, [&] { vmmc_translate_wholepolymer(state, work, step, 1, false); }).size(),
            5U);
  // With the last argument false the chain turns within the plane: n.x changes, the height does
  // not.
  vmmc_rotate_wholepolymer(state, work, angle, 1, no_limit, false);
  EXPECT_NE(state.config.nodes[0].n.x, first.n.x);
  EXPECT_NEAR(state.config.nodes[0].r.z, first.r.z, 1e-12);

  // Node 0 is put at the surface, z = 90. The chain has no other chain to interact with, so the
  // depth terms alone decide how the moves are scored.
  translate_all(state.config, (90 - first.r.z) * z_axis);
  rebuild_lists(state);
  const auto translate = [&](system_state& s, double heat) {
    vmmc_translate_wholepolymer(s, work, step, heat, true);
  };
  const auto rotate = [&](system_state& s, double heat) {
    vmmc_rotate_wholepolymer(s, work, angle, heat, no_limit, true);
  };
  EXPECT_GE(expect_scored_rightly(state, translate, 12), 3);
  EXPECT_GE(expect_scored_rightly(state, rotate, 12), 3);
}

TEST_F(Clusters, TooManyFrustratedLinksEndTheRun) {
  system_state state = make_system_state(bilayer_system(), {}, 0.4);
  cluster_workspace work(state, 50, 20);
  EXPECT_EQ(work.max_frustrated_links, 24);
  // With the limit lowered to one, some attempt among the 50 must exceed it. The run then stops,
  // because an acceptance test on an incomplete list of frustrated links would be wrong.
  work.max_frustrated_links = 1;
  EXPECT_EQ(failure_of([&] {
              for (int k = 0; k < 50; ++k) vmmc_translate_wholepolymer(state, work, 0.1, 0.6, true);
            }),
            "max_frustrated_links=1 not big enough.\n");
}

}  // namespace
}  // namespace sheetmc
