#include "moves/restacking.h"

#include "core/math/metropolis.h"
#include "energy/partner_sums.h"
#include "moves/commit.h"

namespace sheetmc {
namespace {

/// Whether the move changes the vector from a node to a partner's image `periods` box heights
/// lower, given which of the two are shifted.
bool alters(const restacking& move, bool node_shifted, bool partner_shifted, double periods) {
  const int relative = (partner_shifted ? 1 : 0) - (node_shifted ? 1 : 0);
  return relative * move.shift != periods * move.dz * z_axis;
}

enum class moment { before, after };

/// Whether the move changes the separation of nodes i and j, taken by the images that are nearest
/// at the given moment.
bool alters_pair(const restacking& move, double boxheight, moment when, int i, int j) {
  const auto height = [&](int k) {
    return move.heights[k] + (when == moment::after && move.shifted.contains(k) ? move.shift.z : 0);
  };
  return alters(move, move.shifted.contains(i), move.shifted.contains(j),
                periods_in(height(j) - height(i), boxheight));
}

/// The nodes that may have a partner whose separation changes: those near enough, along z, to an
/// image of the shifted or of the resting nodes that moves against them.
std::vector<int> nodes_at_the_gap(const system_state& state, const restacking& move) {
  const configuration& config = state.config;
  // A pair closes in by dz for every box height that lies between its nodes.
  const auto [bottom, top] = std::ranges::minmax(move.heights);
  const double most_periods = (top - bottom) / config.box_dimension.z + 1;
  const double approach = std::abs(move.shift.z) + most_periods * std::abs(move.dz);
  const double reach = state.cells.longest_range() + approach;
  struct layer {
    bool shifted;
    double bottom = infinity, top = -infinity;
  };
  std::array<layer, 2> layers = {{{false}, {true}}};
  for (int i = 0; i < config.Nnodes(); ++i) {
    if (is_empty(config.nodes[i])) continue;
    layer& own = layers[move.shifted.contains(i) ? 1 : 0];
    own.bottom = std::min(own.bottom, move.heights[i]);
    own.top = std::max(own.top, move.heights[i]);
  }

  std::vector<int> found;
  for (int i = 0; i < config.Nnodes(); ++i) {
    const auto is_near = [&](const layer& other) {
      const double lowest =
          std::ceil((other.bottom - reach - move.heights[i]) / config.box_dimension.z);
      const double highest =
          std::floor((other.top + reach - move.heights[i]) / config.box_dimension.z);
      // Of two or more images, at most one is at rest against the node.
      return lowest < highest ||
             (lowest == highest && alters(move, move.shifted.contains(i), other.shifted, lowest));
    };
    if (std::ranges::any_of(layers, is_near)) found.push_back(i);
  }
  return found;
}

template <class Source>
double energy_of_altered_pairs(const system_state& state, Source source, const restacking& move,
                               moment when, const std::vector<int>& nodes) {
  double energy = 0;
  for (const int i : nodes) {
    const node& site = state.config.nodes[i];
    energy += nonbonded_energy(state, i, site, source, [&](int j, const node& partner) {
      return j > i && !are_bonded(site, partner) &&
             alters_pair(move, state.config.box_dimension.z, when, i, j);
    });
  }
  return energy;
}

}  // namespace

std::vector<double> node_heights(const configuration& config, const whole_bilayers& whole) {
  std::vector<double> heights = whole.offsets;
  for (int i = 0; i < config.Nnodes(); ++i)
    heights[i] += whole.centres[bilayer_of(config.nodes[i])];
  return heights;
}

void require_no_interface(const energy_params& params) {
  if (params.common.interface != 0)
    my_exit("mc_translate_wholebilyaer_changez not written for interface!\n");
}

double restacking_change(const system_state& state, const restacking& move, system_state& trial) {
  const double_triple new_box = state.config.box_dimension + move.dz * z_axis;
  if (!is_usable_box(new_box)) return infinity;
  begin_trial(trial, state);
  trial.config.box_dimension = new_box;
  for (int i = 0; i < trial.config.Nnodes(); ++i) {
    node& site = trial.config.nodes[i];
    if (move.moves_empty_slots || !is_empty(site)) {
      site.r.z = move.heights[i];
      if (move.shifted.contains(i)) site.r += move.shift;
    }
    fmod_double_triple(site.r, new_box);
  }

  // The step may be longer than the rows' skin, so the new pairs come from the trial's own cells.
  sort_into_cells(trial);
  const std::vector<int> at_gap = nodes_at_the_gap(state, move);
  return energy_of_altered_pairs(trial, from_cells, move, moment::after, at_gap) -
         energy_of_altered_pairs(state, from_row, move, moment::before, at_gap);
}

bool try_restacking(system_state& state, system_state& trial, const restacking& move, double kT,
                    double normalforceperunitarea) {
  require_no_interface(state.field.energy);
  const double_triple& box = state.config.box_dimension;
  const double work = move.dz * normalforceperunitarea * box.x * box.y;
  if (!metropolis(restacking_change(state, move, trial) + work, kT)) return false;
  commit_trial(state, trial);
  return true;
}

}  // namespace sheetmc
