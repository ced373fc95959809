#pragma once

#include <map>

#include "core/math/metropolis.h"
#include "energy/partner_sums.h"
#include "moves/cluster/workspace.h"
#include "moves/commit.h"
#include "moves/rigid_body.h"

namespace sheetmc {

/// One cluster move: grow, check frustration, bias, commit.
///
/// A chain in contact with a member is linked to it with probability 1 - exp(-cost/kT), the cost
/// being that of moving the member without it. It joins only as often as the inverse move would
/// link it too; otherwise the link is frustrated. A cluster is then as likely as in the reverse
/// move but for the Boltzmann factors of its contacts with the outside, and detailed balance holds.
/// The bias makes up for what no link sees: repulsive contacts that appear or vanish, and what
/// depends on height.
///
/// `Motion` is the rigid map:
/// - `admit(chain, recruiter)` fills the chain's trial and reverse nodes, or rejects the move;
/// - `energy_with(i, copy, chain)` is the energy of such a copy of node i with a chain at rest;
/// - `is_rigid()` may reject the finished cluster.
template <class Motion>
class cluster_attempt {
 public:
  cluster_attempt(system_state& state, cluster_workspace& work, Motion motion, double kT)
      : state_(state), work_(work), motion_(std::move(motion)), kT_(kT) {}

  void run(int seed) {
    forget_last_attempt();
    if (!grow(seed) || is_frustrated() || !motion_.is_rigid()) return;
    if (metropolis(bias(), kT_, {.certain_at_one = true, .accept_equal_draw = true})) commit();
  }

  /// What takes the place of the energy change in the final test, for the cluster as grown.
  double bias() const {
    const auto inside = [&](const node& site) { return work_.incluster[site.chainid]; };
    const auto moved = [&](int i) { return work_.trialnodes[i]; };
    double sum = 0;
    for (const int chain : work_.cluster) {
      sum += bias_of_old_contacts(chain) + bias_of_new_contacts(chain);
      for (const int i : state_.config.chain_range(chain))
        if (!is_empty(state_.config.nodes[i])) sum += change_with_height(state_, i, inside, moved);
    }
    return sum;
  }

 private:
  void forget_last_attempt() {
    for (std::vector<int>* chains : {&work_.pending, &work_.cluster}) {
      for (const int chain : *chains) work_.incluster[chain] = false;
      chains->clear();
    }
    work_.frustratedlinks.clear();
  }

  bool grow(int seed) {
    if (!recruit(seed, seed)) return false;
    for (int next = 0;; next = rand_int(static_cast<int>(work_.pending.size()))) {
      const int chain = work_.pending[next];
      if (!expand(chain)) return false;
      work_.cluster.push_back(chain);
      work_.pending.erase(work_.pending.begin() + next);
      if (work_.pending.empty()) return true;
    }
  }

  bool recruit(int chain, int recruiter) {
    work_.pending.push_back(chain);
    work_.incluster[chain] = true;
    return motion_.admit(chain, recruiter);
  }

  /// Tries the chain's present contacts in random order.
  bool expand(int chain) {
    renew_contacts(work_.contacts, state_, {&chain, 1}, work_.incluster);
    std::vector<int> untried = work_.contacts.polymerneighbors[chain];
    while (!untried.empty()) {
      const auto drawn = untried.begin() + rand_int(static_cast<int>(untried.size()));
      const int other = *drawn;
      untried.erase(drawn);
      if (!work_.incluster[other] && pulls_along(chain, other) && !recruit(other, chain))
        return false;
    }
    return true;
  }

  bool pulls_along(int chain, int other) {
    const double present = present_energy(chain, other);
    const auto link_probability = [&](const table<node>& copies) {
      return 1 - std::exp(-(moved_energy(copies, chain, other) - present) / kT_);
    };
    const double forward = link_probability(work_.trialnodes);
    if (!(forward > 0)) return false;
    if (rand_uniform() >= forward && forward != 1) return false;

    const double reverse = link_probability(work_.reversenodes);
    if (reverse > forward || reverse / forward > rand_uniform()) return true;
    work_.frustratedlinks.emplace_back(chain, other);
    if (std::ssize(work_.frustratedlinks) == work_.max_frustrated_links)
      my_exit(formatted("max_frustrated_links=%i not big enough.", work_.max_frustrated_links));
    return false;
  }

  /// A frustrated link does no harm if its chain has joined through another.
  bool is_frustrated() const {
    return std::ranges::any_of(work_.frustratedlinks,
                               [&](auto link) { return !work_.incluster[link.second]; });
  }

  /// A contact that lasts is tested by the links of both moves, even if its energy is 0.
  double bias_of_old_contacts(int chain) const {
    double sum = 0;
    for (const int other : work_.contacts.polymerneighbors[chain]) {
      if (work_.incluster[other]) continue;
      const double before = present_energy(chain, other);
      if (before > 0 && !stays_in_contact(chain, other)) sum -= before;
    }
    return sum;
  }

  bool stays_in_contact(int chain, int other) const {
    return std::ranges::any_of(state_.config.polymers[chain], [&](const monomer& unit) {
      return touches_chain(state_, work_.trialnodes[unit.sidechain], other);
    });
  }

  double bias_of_new_contacts(int chain) const {
    const std::vector<int>& listed = work_.contacts.polymerneighbors[chain];
    const auto is_new = [&](int other) {
      return !work_.incluster[other] && std::ranges::find(listed, other) == listed.end();
    };
    std::map<int, double> polymerenergies;
    for (const int i : state_.config.chain_range(chain)) {
      const node& trial = work_.trialnodes[i];
      for_each_term_of(state_, trial.nodetype, [&](const cellstruct& cells, const auto& pair) {
        tally_by_chain(cells, state_.config, trial, pair, is_new,
                       [&](int other, double energy) { polymerenergies[other] += energy; });
      });
    }
    double sum = 0;
    for (const auto& [other, energy] : polymerenergies) sum += std::max(energy, 0.0);
    return sum;
  }

  void commit() {
    std::vector<moved_node> moved;
    for (const int chain : work_.cluster)
      for (const int i : state_.config.chain_range(chain))
        if (!is_empty(work_.trialnodes[i])) moved.push_back({i, work_.trialnodes[i]});
    commit_moved(state_, moved);
    renew_contacts(work_.contacts, state_, work_.cluster, work_.incluster);
  }

  double present_energy(int chain, int other) const {
    double energy = 0;
    for (const int i : state_.config.chain_range(chain))
      energy += nonbonded_energy(state_, i, state_.config.nodes[i], from_row, in_polymer(other));
    return energy;
  }

  double moved_energy(const table<node>& copies, int chain, int other) const {
    double energy = 0;
    for (const int i : state_.config.chain_range(chain))
      energy += motion_.energy_with(i, copies[i], other);
    return energy;
  }

  system_state& state_;
  cluster_workspace& work_;
  Motion motion_;
  double kT_;
};

}  // namespace sheetmc
