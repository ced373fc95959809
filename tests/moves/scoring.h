#pragma once

#include "tests/support/systems.h"

namespace sheetmc {

using move_at = std::function<void(system_state&, double kT)>;

/// The work that a move does against outside forces, from the configurations before and after it.
using work_of = std::function<double(const configuration&, const configuration&)>;

/// Measures from outside what a Metropolis move takes its energy change to be. When very hot, it
/// accepts its proposal, which gives the true change and the last draw u; it must then accept just
/// above the temperature at which exp(-change/kT) is u, and reject just below. Returns how many of
/// the seeds gave an uphill proposal to test in this way.
inline int expect_scored_rightly(const system_state& start, const move_at& move, unsigned seeds,
                                 const work_of& work = {}) {
  const double before = all_pairs_total(start);
  int uphill = 0;
  for (unsigned seed = 1; seed <= seeds && !testing::Test::HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    system_state after;
    double u = 0;
    const auto accepts_at = [&](double kT) {
      after = start;
      printed_by([&] { u = draws_of(seed, [&] { move(after, kT); }).back(); });
      return after.config.nodes != start.config.nodes ||
             after.config.box_dimension != start.config.box_dimension;
    };
    if (!accepts_at(1e11)) continue;
    if (seed <= 4) expect_lists_current(after);

    const double change =
        all_pairs_total(after) - before + (work ? work(start.config, after.config) : 0);
    EXPECT_TRUE(std::isfinite(change)) << "an overlap was accepted";
    if (change < -1e-3) {
      EXPECT_TRUE(accepts_at(1e-9));
    } else if (change > 1e-3) {
      const double threshold = change / -std::log(u);
      EXPECT_TRUE(accepts_at(threshold * 1.0001));
      EXPECT_FALSE(accepts_at(threshold * 0.9999));
      ++uphill;
    }
  }
  return uphill;
}

}  // namespace sheetmc
