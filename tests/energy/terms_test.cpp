/*
 * Holds the single energy terms to fixed numbers: hard cores, charges, rings, backbone and
 * side-chain bonds, and the effect of the surface. Pair terms mostly go through `pair_energy`,
 * which also requires a second entry point to agree with the nodes swapped, so each number there
 * checks symmetry too. Several cases sit just either side of a limit or on a singular geometry,
 * where a careless formula would give NaN.
 */
#include "energy/terms/backbone_local.h"
#include "energy/terms/onebody.h"
#include "energy/terms/sidechain.h"
#include "tests/support/systems.h"

namespace sheetmc {
namespace {

constexpr double_triple box = {100, 100, 100};

/// Two nodes r apart along x, on either side of a face.
double pair_energy(const energy_params& params, int type_a, double_triple na, int type_b,
                   double_triple nb, double r, double z = 50) {
  // At r = 3.5 the second node lies at x = -96.5, so only the minimum image in the box of 100
  // brings the pair to 3.5 apart.
  const node a = {{0, 5, z}, na, type_a}, b = {{r - 100, 5, z}, nb, type_b};
  const double energy = calc_energy_pair(a, b, params, box);
  expect_same_energy(calc_nonbonded_energy_pair(b, a, box, params), energy);
  return energy;
}

TEST(HardCore, CoversEveryPairThatHasNoTermOfItsOwn) {
  const energy_params params;
  const auto radii = params.hard_radii();
  for (const auto& [a, b] : {std::pair(0, 0), {0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}}) {
    EXPECT_EQ(pair_energy(params, a, x_axis, b, x_axis, radii[a] + radii[b] - 1e-9), infinity);
    EXPECT_EQ(pair_energy(params, a, x_axis, b, x_axis, radii[a] + radii[b] + 1e-9), 0);
  }
  // Contact itself counts as overlap: 2.05 + 2.05 = 4.1.
  EXPECT_EQ(hard_energy(2.05, 2.05, {}, {4.1, 0, 0}, box), infinity) << "touching";
  // Both nodes sit at the origin, so a core applied to one of these pairs would give infinity
  // instead of 0.
  for (const auto& [a, b] : {std::pair(1, 1), {2, 2}, {2, 3}, {-1, 0}, {0, 4}})
    EXPECT_EQ(hard_term(params, box)({{}, {}, a}, {{}, {}, b}), 0);
  EXPECT_EQ(failure_of([&] {
              calc_nonbonded_energy_pair({{}, {}, -1}, {}, box, params);
            }),
            "don't have energy functions for these node types!\n");
}

TEST(Electrostatics, WorkedNumbers) {
  energy_params params;
  // The axes point at each other and each charge sits 0.696 along its axis, so nodes 14 apart have
  // charges 14 - 1.392 = 12.608 apart.
  const auto facing = [&](double r, int other = carboxyl_type) {
    return pair_energy(params, amino_type, x_axis, other, -1 * x_axis, r);
  };
  EXPECT_EQ(facing(3.8799), infinity);
  EXPECT_NEAR(facing(3.880001), -5.47, 0.005);
  EXPECT_NEAR(facing(4.63), -1.30, 0.005);
  EXPECT_NEAR(facing(5.38), -1.72, 0.005);
  EXPECT_NEAR(facing(14, amino_type), 332.06 / 80 / (14 - 2 * 0.696), 1e-12);
  EXPECT_EQ(facing(14.1152), 0);
  // The two factors multiply, so 2 x 2 turns -1.30 into -5.20, and the tolerance grows fourfold
  // with it.
  params.amino.sqrtchargedfactor = params.carboxyl.sqrtchargedfactor = 2;
  EXPECT_NEAR(facing(4.63), -5.20, 0.02);
  // With the charge gone the hard limit must still hold; scaling infinity by zero would give NaN.
  params.amino.sqrtchargedfactor = 0;
  EXPECT_EQ(facing(3), infinity);
}

TEST(Phenyl, WorkedNumbers) {
  const struct {
    int interface, code;
    double_triple na, nb;
    double r, expected, tolerance;
  } cases[] = {
      {0, 0, x_axis, x_axis, 3.5, -8.02, 0.005}, {0, 2, x_axis, x_axis, 5, 30.3, 0.05},
      {1, 1, x_axis, x_axis, 7, -2.30, 0.005},   {1, 0, x_axis, x_axis, 3.5, -3.04, 0.005},
      {2, 0, x_axis, x_axis, 3.8, -5.35, 0.005}, {1, 2, x_axis, y_axis, 5, -0.631, 0.0005},
      {1, 0, x_axis, y_axis, 5, -0.717, 0.0005}, {0, 2, z_axis, z_axis, 3, infinity, 0},
      {1, 0, x_axis, y_axis, 0, infinity, 0},    {1, 0, x_axis, y_axis, 10.99, 0, 0},
  };
  energy_params params = slab_field().energy;
  // The case at r = 0 puts both nodes on one point, where no direction between them exists, so the
  // overlap has to be recognised before a direction is needed. The trace shows the case's index in
  // the table.
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    params.common.interface = c.interface;
    params.phenyl.phenylinteractioncode = c.code;
    expect_same_energy(pair_energy(params, 1, c.na, 1, c.nb, c.r), c.expected, c.tolerance);
  }
}

TEST(Phenyl, MixesByDepthAndKeepsItsHardLimitAtAnyFactor) {
  energy_params params = slab_field().energy;
  const auto stacked_at = [&](double z) {
    return pair_energy(params, 1, x_axis, 1, x_axis, 3.5, z);
  };
  // Subtracting the value at z = 0 and dividing by the whole span leaves only the weight of the
  // mixing. It is the same at 10 and 90, which mirror each other about the middle at 50.
  for (const double z : {10, 90})
    EXPECT_NEAR((stacked_at(z) - stacked_at(0)) / (stacked_at(50) - stacked_at(0)), 0.952574, 1e-6);
  // If the factor scaled the hard limit too, 0 would give NaN and -1 would make an overlap
  // infinitely favourable.
  for (const double factor : {0, -1}) {
    params.phenyl.phenylfactor = factor;
    EXPECT_EQ(pair_energy(params, 1, z_axis, 1, z_axis, 3), infinity);
  }
}

TEST(Backbone, WorkedNumbers) {
  bonded_params p;
  p.bondedfactor = 2;
  // Both bonds are 3.8 long, the left one across the face: 1.8 + 100 - 98.
  const node left = {{98, 0, 0}, z_axis}, site = {{1.8, 0, 0}, z_axis},
             right = {{5.6, 0, 0}, z_axis};
  constexpr double one_bond = 6.064002, straight = 0.959346;
  // The three-body function returns its term without bondedfactor, while the others apply it: the
  // whole is 2 x (2 x 6.064002 + 0.959346) = 26.1747.
  EXPECT_NEAR(calc_backbone_bonded_energy_onlyleft(p, site, left, box), 2 * one_bond, 1e-5);
  EXPECT_NEAR(calc_backbone_bonded_energy_onlythreebody(p, site, left, right, box), straight, 1e-6);
  EXPECT_NEAR(calc_backbone_bonded_energy_onlythreebody(p, site, left, left, box), 15.381466, 1e-6);
  EXPECT_NEAR(calc_backbone_bonded_energy(p, site, left, right, box), 2 * 13.087351, 1e-5);

  const node far = {{6, 1, 0}, y_axis};
  // Each function leaves out one bond but keeps the same three-body term, which cancels here, so
  // the left bond minus the right one remains. The right bond is the left bond as seen from `far`.
  EXPECT_NEAR(calc_backbone_bonded_energy_noriip1(p, site, left, far, box) -
                  calc_backbone_bonded_energy_norim1i(p, site, left, far, box),
              2 * one_bond - calc_backbone_bonded_energy_onlyleft(p, far, site, box), 1e-5);
}

TEST(SideChain, WorkedNumbers) {
  const bonded_params p;
  const node backbone = {{99, 0, 0}, z_axis};
  const auto energy = [&](int type, double_triple n) {
    return sidechain_energy(p, backbone, {{2, 0, 1.5}, n, type, 0, 0, p.sidechainclass[type]}, box);
  };
  EXPECT_NEAR(energy(phenyl_type, y_axis), 20.169487, 1e-6);
  EXPECT_NEAR(energy(phenyl_type, z_axis), 17.059040, 1e-6);
  EXPECT_NEAR(energy(amino_type, z_axis), 209.443474, 1e-6);

  // The side group lies exactly along the backbone node's axis, where rounding can push a cosine
  // just past 1 and turn an arccosine or a square root into NaN. Rounding depends on the
  // direction, so many are tried.
  for (int k = 0; k < 100; ++k) {
    const double_triple n = rand_unit_sphere();
    EXPECT_TRUE(std::isfinite(sidechain_energy(p, {{}, n}, {3.3 * n, n, amino_type}, box)))
        << "on the axis";
  }
}

TEST(OneBody, WorkedNumbersFiniteAtEveryHeight) {
  const energy_params params = slab_field().energy;
  const struct {
    int type;
    double z, expected;
  } cases[] = {{0, 10.5, -11.589518}, {0, 10, -10.183065}, {0, 90, -10.183065},
               {0, 50, -10.1},        {0, 0, 0},           {1, 8.8, -3.612478},
               {2, 10, -67.745334},   {2, 98, -48.7964},   {3, 1e8, 0}};
  // Heights 10 and 90 agree because the slab is symmetric about 50. At 1e8 no growing exponential
  // may turn the result into NaN, which EXPECT_NEAR would reject.
  for (const auto& c : cases)
    EXPECT_NEAR(onebody_energy({{0, 0, c.z}, {}}, chooseonebody(params, c.type), params.common),
                c.expected, 1e-6)
        << c.z;
  EXPECT_EQ(failure_of([&] { chooseonebody(params, 4); }), "don't have onebody param for type 4!");
}

}  // namespace
}  // namespace sheetmc
