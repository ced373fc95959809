#pragma once

#include <optional>

#include "moves/cluster/cluster_moves.h"
#include "programs/mcsimulation/settings.h"

namespace sheetmc {

/// The probability of each kind of move in one attempt. What they leave of 1 changes nothing.
struct move_shares {
  double translate, rotate, box;
  double chain_translate, chain_rotate;
  double bilayer_translate, bilayer_gap;
};

/// A collective move's frequency is divided by the number of nodes it moves, so that a frequency
/// of 1 is one attempt for each chain, bilayer or box in a cycle.
move_shares per_attempt_shares(const move_settings& settings, const configuration& config);

/// Chooses moves at random and applies them to a system.
class move_mix {
 public:
  move_mix(system_state& state, const move_settings& settings, bool zmove);

  /// As many attempts as there are nodes.
  void run_cycle();

 private:
  void attempt();
  void translate_node(int i);
  void rotate_node(int i);
  void translate_chain();
  void rotate_chain();

  system_state& state_;
  move_settings settings_;
  move_shares shares_;
  int Nbilayers_;
  bool zmove_;
  double cluster_rmax_;
  system_state trial_;                         ///< scratch of the box and gap moves
  std::optional<cluster_workspace> clusters_;  ///< with `-dovmmc 1`
};

}  // namespace sheetmc
