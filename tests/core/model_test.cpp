/*
 * Checks how a -chemistry description becomes chains, monomers and nodes, and how molecules cut by
 * a periodic face are made whole. The chemistry tests parse short word lists and compare
 * sequences, totals and error texts. The unwrapping tests place sites by hand or shift a known
 * bilayer through its box, then compare the result with the uncut geometry.
 */
#include "core/model/unwrapping.h"
#include "tests/support/systems.h"

namespace sheetmc {
namespace {

// The first word is the number of kinds. Code 0 takes chains, length and three types a b c,
// repeated as b a c a: "0 10 8 1 2 3" gives 2 1 3 1 2 1 3 1. Code 1 takes blocks, so lengths 3 and
// 2 give three pairs 2 1 and two pairs 3 1. Code 2 takes runs of a type and a length. In the first
// case terminuscode 1 appends -1, which counts in Nmonomers (10 * 9 = 90) but not among the 80
// backbones.
TEST(Chemistry, ExpandsEveryCodeAndCountsIt) {
  const struct {
    const char* words;
    int terminuscode;
    std::vector<int> last_sequence;
    int Nchains, Nmonomers;
    chemistry_counts counts;
  } cases[] = {
      {"1 0 10 8 1 2 3",
       1,
       {2, 1, 3, 1, 2, 1, 3, 1, -1},
       10,
       90,
       {40, 120, 80, 4, {80, 40, 20, 20}}},
      {"1 1 4 2 1 2 3 3 2",
       2,
       {2, 1, 2, 1, 2, 1, 3, 1, 3, 1},
       4,
       40,
       {20, 60, 40, 4, {40, 20, 12, 8}}},
      {"2 2 3 1 1 5 2 1 2 2 2 3 2", 0, {2, 2, 3, 3}, 4, 19, {19, 19, 19, 4, {19, 15, 2, 2}}},
      {"1 0 2 2 0 1 7", 0, {1, 0}, 2, 4, {2, 6, 4, 8, {6, 2}}},
      {"2 0 2 8 1 2 3 2 3 0", 1, {-1}, 5, 21, {8, 24, 16, 4, {16, 8, 4, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    const chemistry parsed = chemistry_of(c.words, c.terminuscode);
    EXPECT_THAT(parsed.kinds.back().sequence, testing::ElementsAreArray(c.last_sequence));
    EXPECT_EQ(parsed.Nchains, c.Nchains);
    EXPECT_EQ(parsed.Nmonomers, c.Nmonomers);
    EXPECT_EQ(parsed.counts, c.counts);
  }
}

// 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits. Ten runs need 4 + 20
// words, more than the 20 allowed. A kind with zero runs is refused when it stands alone, although
// the test above accepts it beside a kind with side chains.
TEST(Chemistry, RefusesWhatCannotBeBuilt) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 1 1 11 10", "Nblocks too big!\n"},
      {"1 0 1 4 1 10 3", "type too big!\n"},
      {"", "-chemistry describes no chains"},
      {"1 0 0 4 1 2 3", "no chains"},
      {"1 3 1", "unknown chain code 3"},
      {"1 2 1 0", "only terminal monomers"},
      {"1 0 70000 70000 1 2 3", "too many"},
      {"1 0 4294967297 4 1 2 3", "too many"},
      {"1 2 1 10 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "more than 20 words"},
      {"1 0 1 4 1 -2 3", "negative"},
  };
  for (const auto& c : cases)
    EXPECT_THAT(failure_of([&] { chemistry_of(c.first, 1); }), HasSubstr(c.second));
  EXPECT_THAT(failure_of([] { chemistry_of("2 2 1 1 1 4 2 1 0"); }), HasSubstr("without monomers"));
}

TEST(Chemistry, NodesLieChainAfterChain) {
  // Two chains of two phenyls and a terminus take 6 nodes each, so the third chain starts at node
  // 12. A terminus keeps a slot for its missing side chain, marked empty_slot.
  const configuration config = chains_of("2 2 2 1 1 2 2 1 1 3 1", 1);
  ASSERT_EQ(config.Nnodes(), 16);
  EXPECT_THAT(config.polymers[2], ElementsAre(monomer{12, 13}, monomer{14, 15}));
  EXPECT_EQ(config.nodes[8], (node{{}, {}, backbone_type, 1, 1, 0, 0}));
  EXPECT_EQ(config.nodes[9], (node{{}, {}, phenyl_type, 1, 1, ring_class, 0}));
  EXPECT_EQ(config.nodes[13], (node{{}, {}, carboxyl_type, 2, 0, charged_class, 0}));
  EXPECT_EQ(config.nodes[15], (node{{}, {}, empty_slot, 2, 1, -1, 0}));
}

TEST(Unwrapping, TheCentreOfAChainAcrossAFaceIgnoresItsEmptySlot) {
  configuration config = chains_of("1 2 1 1 1 2", 1);
  config.box_dimension = {20, 20, 20};
  // Unwrapped, the five real sites lie at 18, 18, 21, 21 and 27. Their mean is 21, which wraps to
  // 1, and the farthest is exactly 6 away, so a limit of 6 still holds and 5.999 does not.
  const double xs[] = {18, 18, 1, 1, 7, 12};
  for (int i = 0; i < 6; ++i) config.nodes[i].r = {xs[i], 5, 5};
  EXPECT_THAT(com(config.nodes, config.box_dimension), is_at({1, 5, 5}));
  double_triple centre;
  EXPECT_FALSE(calccomcheckr(centre, config.nodes, 6, config.box_dimension));
  EXPECT_TRUE(calccomcheckr(centre, config.nodes, 5.999, config.box_dimension));
}

TEST(Unwrapping, ABilayerIsWholeInAnyBoxThatHoldsIt) {
  // As built; with its first ring turned outwards; and without rings, where it needs more room.
  const configuration built = bilayer_system();
  configuration flipped = built, ringless = built;
  flipped.nodes[3].r.z -= 10;
  for (node& site : ringless.nodes)
    if (site.nodetype == phenyl_type) site.nodetype = amino_type;

  for (const auto& [tall, least] : {std::pair(built, 26), {flipped, 26}, {ringless, 38}})
    for (const double boxheight : {least, least + 4, least + 8, 100})
      for (double shift = 0; shift < boxheight; shift += 1.7) {
        SCOPED_TRACE(formatted("%g higher in a box of %g", shift, boxheight));
        configuration config = tall;
        config.box_dimension.z = boxheight;
        translate_all(config, shift * z_axis);
        const whole_bilayers whole = make_whole_along_z(config);
        // The centre is derived from the unshifted bilayer, so the shifted copy must report this
        // height plus the shift, wrapped into the box.
        const double centre = tall.nodes[0].r.z - whole.offsets[0];
        ASSERT_NEAR(whole.centres.at(0), wrapped(centre + shift, boxheight), 1e-9);
        double sum = 0;
        for (int i = 0; i < config.Nnodes(); ++i) {
          if (is_empty(config.nodes[i])) continue;
          ASSERT_NEAR(centre + whole.offsets[i], tall.nodes[i].r.z, 1e-9) << i;
          // Offsets are measured from the mean height of the occupied sites, so they must add up
          // to zero.
          sum += whole.offsets[i];
        }
        ASSERT_NEAR(sum, 0, 1e-6);
      }
}

}  // namespace
}  // namespace sheetmc
