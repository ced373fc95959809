#pragma once

#include <span>

#include "core/math/random.h"
#include "energy/system_state.h"

// A trial works on copies. These are the only ways in which an accepted one changes the state.

namespace sheetmc {

/// Node `index` as a trial would leave it, wrapped into the box.
struct moved_node {
  int index;
  node site;
};

/// Uniform in a cube of half-edge `step`. The sign adds nothing to the distribution, but its draw
/// is part of every run's course.
inline double_triple random_displacement(double step) {
  const double signed_step = rand_sign() * step;
  return signed_step * rand_unit_cube();
}

inline node displaced(node site, double_triple shift, const double_triple& box) {
  site.r = wrapped(site.r + shift, box);
  return site;
}

/// Stores nodes at new positions and brings their cells, rows and caches up to date.
void commit_moved(system_state& state, std::span<const moved_node> moved);

/// Stores a node that has only turned, and renews its cached energies.
void commit_turned(system_state& state, int i, const node& turned);

/// Makes `trial` a copy of `state` without its lists, for a move of the whole system. The storage
/// of earlier trials is reused.
void begin_trial(system_state& trial, const system_state& state);

/// Takes over the nodes, the box and the interface planes of `trial`. The lists are then out of
/// date until `rebuild_lists`.
void commit_trial(system_state& state, system_state& trial);

}  // namespace sheetmc
