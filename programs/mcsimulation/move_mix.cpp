/*
 * Runs Monte Carlo cycles in which each attempt draws an occupied node and a kind of move. The
 * frequencies become probabilities once, at construction, and attempt() then spends a single
 * random number on them in a fixed order. The chosen routine works on the shared system state,
 * picked by the type of the node or by whether cluster moves are on. Box and gap moves also need a
 * scratch system, and the lists are rebuilt when one of them returns true.
 */
#include "programs/mcsimulation/move_mix.h"

#include "core/math/random.h"
#include "moves/bilayer_gap.h"
#include "moves/rigid_translation.h"
#include "moves/single_node.h"

namespace sheetmc {

move_shares per_attempt_shares(const move_settings& settings, const configuration& config) {
  // Chain 0 stands for all chains, with two nodes for each monomer. A chain of 20 monomers gives
  // 40, so a frequency of 1 becomes 1/40; ten such chains make 400 attempts in a cycle, of which
  // 10 on average are this move.
  const double per_chain = 2.0 * config.chainlength(0);
  const int per_bilayer = config.Nnodes() / count_bilayers(config);
  move_shares shares = {.translate = settings.translatefreq,
                        .rotate = 0,
                        .box = settings.aspectfreq / config.Nnodes(),
                        .chain_translate = settings.wholepolymertranslatefreq / per_chain,
                        .chain_rotate = settings.wholepolymerrotatefreq / per_chain,
                        .bilayer_translate = settings.wholebilayertranslatefreq / per_bilayer,
                        .bilayer_gap = settings.shiftbilayergapfreq / per_bilayer};
  // Rotation gets whatever the others leave. With 400 nodes and the default frequencies, 0.5 goes
  // to translation and 0.15/400 = 0.000375 to the box, so 0.499625 remains.
  shares.rotate = 1 - shares.translate - shares.box - settings.reptatefreq / per_chain -
                  shares.chain_translate - shares.chain_rotate - shares.bilayer_translate -
                  settings.surgeryfreq / (settings.maxsurgery * per_chain) - shares.bilayer_gap;
  return shares;
}

// The cluster radius grows with the cube root of the chain length: a setting of 8 and chains of 27
// monomers give 24.
move_mix::move_mix(system_state& state, const move_settings& settings, bool zmove)
    : state_(state),
      settings_(settings),
      shares_(per_attempt_shares(settings, state.config)),
      Nbilayers_(count_bilayers(state.config)),
      zmove_(zmove),
      cluster_rmax_(settings.maxrforvmmc * std::cbrt(state.config.chainlength(0))) {
  if (shares_.bilayer_gap > 0) require_no_interface(state.field.energy);
  // Whether this workspace exists is what translate_chain() and rotate_chain() test to choose
  // their kind of move.
  if (settings.dovmmc) clusters_.emplace(state, settings.maxneighbors, settings.maxfrustratedlinks);
}

void move_mix::run_cycle() {
  for (int count = state_.config.Nnodes(); count > 0; --count) attempt();
}

void move_mix::attempt() {
  double u = rand_uniform();
  int i = 0;
  // Drawing again keeps all occupied nodes equally likely. At least one node must be occupied, or
  // the loop does not end.
  do i = rand_int(state_.config.Nnodes());
  while (is_empty(state_.config.nodes[i]));

  // Each refusal takes its share off u, so the tests must run one after another, once each. With
  // shares 0.5 and 0.3 and u = 0.6, the first refuses and leaves 0.1, which falls in the second.
  const auto falls_in = [&u](double share) {
    if (share > u) return true;
    u -= share;
    return false;
  };
  const move_settings& s = settings_;
  if (falls_in(shares_.translate)) {
    translate_node(i);
  } else if (falls_in(shares_.rotate)) {
    rotate_node(i);
  } else if (falls_in(shares_.box)) {
    if (mc_aspect_ratios_cellstruct(state_, trial_, s.maxlogaspect, s.kT, s.load))
      rebuild_lists(state_);
  } else if (falls_in(shares_.chain_translate)) {
    translate_chain();
  } else if (falls_in(shares_.chain_rotate)) {
    rotate_chain();
  } else if (falls_in(shares_.bilayer_translate)) {
    mc_translate_wholebilayer(state_, Nbilayers_, s.maxtranslate, s.kT);
  } else if (falls_in(shares_.bilayer_gap)) {
    if (mc_shiftbilayergap(state_, trial_, Nbilayers_, s.kT, s.load.normalforceperunitarea))
      rebuild_lists(state_);
  }
}

void move_mix::translate_node(int i) {
  const double step = settings_.maxtranslate, kT = settings_.kT;
  const int type = state_.config.nodes[i].nodetype;
  if (type == phenyl_type) return mc_translate_single_phenyl(state_, i, step, kT);
  if (is_charged(type)) return mc_translate_single_charged(state_, i, step, kT);
  if (!settings_.pullforce) return mc_translate_single_hard(state_, i, step, kT);
  // The pull force enters only here, so phenyl and charged nodes are translated without it.
  mc_translate_single_hard_pull(state_, i, step, kT, {0, *settings_.pullforce});
}

void move_mix::rotate_node(int i) {
  const double step = settings_.maxrotate, kT = settings_.kT;
  const int type = state_.config.nodes[i].nodetype;
  if (type == phenyl_type) return mc_rotate_single_phenyl(state_, i, step, kT);
  if (is_charged(type)) return mc_rotate_single_charged(state_, i, step, kT);
  mc_rotate_single_hard(state_, i, step, kT);
}

void move_mix::translate_chain() {
  if (!clusters_) return mc_translate_wholepolymer(state_, settings_.maxtranslate, settings_.kT);
  vmmc_translate_wholepolymer(state_, *clusters_, settings_.maxtranslate, settings_.kT, zmove_);
}

void move_mix::rotate_chain() {
  if (!clusters_) return;  // there is no plain rotation of a chain
  vmmc_rotate_wholepolymer(state_, *clusters_, settings_.maxrotatevmmc, settings_.kT, cluster_rmax_,
                           zmove_);
}

}  // namespace sheetmc
