/*
 * Checks the numerical helpers under the simulation: periodic wrapping, rotation matrices, the
 * extrema and roots of polynomials, and the random and Metropolis draws. Expected values come from
 * closed formulas or from cases that can be solved by hand. The random tests go through draws_of,
 * which takes a seed and a callable and hands back the numbers drawn, so a test can check both the
 * result and how many draws it took.
 */
#include <numbers>

#include "core/math/metropolis.h"
#include "core/math/periodic.h"
#include "core/math/polynomial.h"
#include "core/math/rotation.h"
#include "tests/support/testing.h"

namespace sheetmc {
namespace {

TEST(Periodic, ShortCutsAgreeWithTheDefinitions) {
  // Multiples of 0.25 are exact in binary, so the short cuts can be held to exact equality over
  // several periods on both sides of zero.
  for (double x = -35; x <= 35; x += 0.25) {
    EXPECT_EQ(wrapped(x, 10), x - 10 * std::floor(x / 10)) << x;
    EXPECT_EQ(minimum_image(x, 10), x - 10 * std::floor(x / 10 + 0.5)) << x;
  }
  // Exactly half a box goes to the negative end: 5 in a box of 10 gives 5 - 10 * floor(0.5 + 0.5)
  // = -5, and -10 in 20 stays at -10.
  const double_triple box = {10, 20, 30};
  double_triple p = {-0.25, 20, 75}, d = {5, -10, 17};
  fmod_double_triple(p, box);
  recenter_double_triple(d, box);
  EXPECT_THAT(p, is_at({9.75, 0, 15}));
  EXPECT_THAT(d, is_at({-5, -10, -13}));
  EXPECT_THAT(nearest_image({9.5, 0, 0}, {0.5, 0, 0}, box), is_at({-0.5, 0, 0}));
}

TEST(Rotation, IsRightHandedAndComposes) {
  const double quarter = std::numbers::pi / 2;
  const matrix about_z = forward_matrix(quarter, z_axis), about_x = forward_matrix(quarter, x_axis);
  EXPECT_THAT(rotate_by_matrix(about_z, x_axis), is_at(y_axis));
  // The right-hand factor acts first: about_z takes x to y, then about_x takes y to z.
  EXPECT_THAT(rotate_by_matrix(matrix_multiply(about_x, about_z), x_axis), is_at(z_axis));

  const auto [forward, backward] = forward_and_backward_matrix(0.7, normed({1, 2, 3}));
  const auto turned = [&m = forward](double_triple v) { return rotate_by_matrix(m, v); };
  const double_triple v = add_double_triple(x_axis, scalar_multiply_double_triple(-2, y_axis));
  EXPECT_THAT(subtract_double_triple(rotate_by_matrix(backward, turned(v)), {1, -2, 0}), is_at({}));
  EXPECT_NEAR(scalar_triple_product(turned(x_axis), turned(y_axis), turned(z_axis)), 1, 1e-12);
}

TEST(Polynomial, FindsTheLowestMinimumAndTheLargestRoot) {
  EXPECT_NEAR(quartic_global_minimum(1, 0, -2, 0.5), -1.05745, 1e-5);
  EXPECT_NEAR(quartic_global_minimum(1, 0, -2, -0.5), 1.05745, 1e-5);
  EXPECT_NEAR(quartic_global_minimum(1, 0, 1, 1), -0.38546, 1e-5);
  // With no linear term the two minima are equally deep, and the negative one must be returned.
  for (double c = 0.1; c < 5; c += 0.1)
    EXPECT_NEAR(quartic_global_minimum(0.7, 0, -c, 0), -std::sqrt(c / 1.4), 1e-12) << "a tie";
  // This is 2(x - 1)(x - 2)(x - 3), so 3 is the largest of three roots; the next cubic has -2 as
  // its single real root.
  EXPECT_NEAR(largest_cubic_root(2, -12, 22, -12), 3, 1e-12);
  EXPECT_NEAR(largest_cubic_root(1, 0, 1, 10), -2, 1e-12);
}

TEST(Random, DrawsComeInTheDocumentedOrder) {
  double_triple v;
  numbers u = draws_of(3, [&] { v = rand_unit_cube(); });
  ASSERT_EQ(u.size(), 3U);
  EXPECT_THAT(v, is_at({2 * u[0] - 1, 2 * u[1] - 1, 2 * u[2] - 1}));

  for (unsigned seed = 1; seed < 20; ++seed) {
    u = draws_of(seed, [&] { v = rand_unit_sphere(); });
    // Points outside the sphere are drawn again, so the last three draws are the accepted point.
    const double_triple last = {2 * u.end()[-3] - 1, 2 * u.end()[-2] - 1, 2 * u.back() - 1};
    EXPECT_LT(norm(last), 1);
    EXPECT_THAT(v, is_at(normed(last)));

    // Only one multiple of this n fits below the largest draw, so larger draws are made again.
    constexpr int n = 1'200'000'000;
    int value = 0;
    u = draws_of(seed, [&] { value = rand_int(n); });
    EXPECT_NEAR(value, u.back() * largest_draw, 0.1);
    for (std::size_t k = 0; k + 1 < u.size(); ++k) EXPECT_GE(u[k] * largest_draw, n);
  }
}

TEST(Metropolis, DrawsOnlyWhenItMustAndNeverAcceptsAnOverlap) {
  const struct {
    double change;
    tie_rule ties;
    bool accepted;
    std::size_t draws;
  } cases[] = {{-1e-3, {}, true, 0},
               {-infinity, {}, true, 0},
               {0, {}, true, 1},
               {0, {.certain_at_one = true}, true, 0},
               {0.17, {}, true, 1},  // seed 1 draws 0.8402 = exp(-0.1741)
               {0.18, {}, false, 1},
               {infinity, {true, true}, false, 1},
               {std::nan(""), {}, false, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(draws_of(1, [&] { EXPECT_EQ(metropolis(c.change, 1, c.ties), c.accepted); }).size(),
              c.draws)
        << c.change;
}

}  // namespace
}  // namespace sheetmc
