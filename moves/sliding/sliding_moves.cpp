#include "moves/sliding/sliding_moves.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "core/math/metropolis.h"
#include "energy/term_sums.h"
#include "energy/total_energy.h"
#include "moves/commit.h"

namespace sheetmc {
namespace {

constexpr int slide = 2;  ///< monomers
constexpr int shortest_chain = 2 * slide;

/// A chain read in the direction of the slide: monomer 0 trails and the last one leads.
struct directed_chain {
  const configuration& config;
  int chain;
  bool forward;

  int length() const { return config.chainlength(chain); }
  monomer at(int k) const { return config.polymers[chain][forward ? k : length() - 1 - k]; }
  const node& backbone(int k) const { return config.nodes[at(k).backbone]; }
  const node& side(int k) const { return config.nodes[at(k).sidechain]; }

  const reptation_geometry& trailing(const end_geometries& ends) const {
    return forward ? ends.first : ends.last;
  }
  const reptation_geometry& leading(const end_geometries& ends) const {
    return forward ? ends.last : ends.first;
  }

  /// Whether monomer k lies where growth from the two monomers ahead of it could have put it.
  bool could_regrow(int k, const end_geometries& ends) const {
    return in_neighborhood(backbone(k + 2), backbone(k + 1), backbone(k), trailing(ends),
                           config.box_dimension);
  }
};

directed_chain random_chain(const configuration& config) {
  return {config, rand_int(config.Nchains()), rand_int(2) == 1};
}

void require_last_sidechain(const directed_chain& chain, const char* move) {
  if (is_empty(chain.config.chain_nodes(chain.chain).back()))
    my_exit(formatted("%s not written to account for empty sidechains!", move));
}

/// Puts a monomer of the trial where two nodes are; it keeps its identity.
void put(configuration& trial, monomer unit, const node& backbone, const node& side) {
  const auto take_place = [](node& site, const node& place) {
    site.r = place.r;
    site.n = place.n;
  };
  take_place(trial.nodes[unit.backbone], backbone);
  take_place(trial.nodes[unit.sidechain], side);
}

/// Puts monomer k of `chain` where monomer `place` of `source` is now. Among charged partners, a
/// place may change its type only from amino to carboxyl or back.
void hand_over(configuration& trial, const system_state& state, const directed_chain& chain, int k,
               const directed_chain& source, int place) {
  const int newtype = chain.side(k).nodetype, oldtype = source.side(place).nodetype;
  if (newtype != oldtype && !state.cells.charged.neighbors[source.at(place).sidechain].empty())
    require_charge_swap(newtype, oldtype);
  put(trial, chain.at(k), source.backbone(place), source.side(place));
}

/// All monomers but the two leading ones move up.
void slide_along(configuration& trial, const system_state& state, const directed_chain& chain) {
  for (int k = 0; k + slide < chain.length(); ++k)
    hand_over(trial, state, chain, k, chain, k + slide);
}

void test_and_commit(system_state& state, system_state& trial, double kT, const char* message) {
  if (!metropolis(total_energy_from_cells(trial) - total_energy_cellstruct(state), kT)) return;
  std::puts(message);
  commit_trial(state, trial);
  rebuild_lists(state);
}

const side_geometry& geometry_of(const node& side, const side_geometries& sides) {
  if (side.nodetype != phenyl_type && !is_charged(side.nodetype))
    my_exit("code not written for other nodetypes");
  return sides[side.nodetype];
}

/// The chain whose trailing end continues the leading end of `chain`, if any.
std::optional<int> next_in_row(const system_state& state, const directed_chain& chain,
                               const end_geometries& ends) {
  const int last = chain.length() - 1;
  for (const int j : state.cells.hard.neighbors[chain.at(last).backbone]) {
    const node& partner = state.config.nodes[j];
    if (partner.nodetype == backbone_type && partner.monomerid == chain.backbone(0).monomerid &&
        in_neighborhood(chain.backbone(last - 1), chain.backbone(last), partner,
                        chain.leading(ends), state.config.box_dimension))
      return partner.chainid;
  }
  return std::nullopt;
}

/// The chains of the closed row that begins with `start`; none if there is no such row.
std::vector<directed_chain> follow_row(const system_state& state, const directed_chain& start,
                                       const end_geometries& ends, int maxsurgery) {
  std::vector<directed_chain> row;
  for (int next = start.chain; std::ssize(row) < std::min(maxsurgery, state.config.Nchains());) {
    const directed_chain chain = {state.config, next, start.forward};
    require_last_sidechain(chain, "mc_row_surgery");
    if (chain.length() < shortest_chain || chain.length() != start.length()) break;
    if (!chain.could_regrow(1, ends)) break;
    const std::optional<int> following = next_in_row(state, chain, ends);
    if (!following) break;
    row.push_back(chain);
    if (*following == start.chain) return row;
    next = *following;
  }
  return {};
}

}  // namespace

void mc_reptate(system_state& state, const end_geometries& ends, const side_geometries& sides,
                double kT) {
  const directed_chain chain = random_chain(state.config);
  const double_triple& box = state.config.box_dimension;
  require_last_sidechain(chain, "mc_reptate");
  if (chain.length() < shortest_chain) return;

  // The reverse move must be able to grow the two monomers that are given up.
  if (!chain.could_regrow(1, ends) || !chain.could_regrow(0, ends)) return;
  for (const int k : {1, 0})
    if (!in_side_neighborhood(chain.backbone(k), chain.side(k), geometry_of(chain.side(k), sides),
                              box))
      return;

  const int last = chain.length() - 1;
  const node inner =
      reptate(chain.backbone(last - 1), chain.backbone(last), chain.leading(ends), box);
  const node outer = reptate(chain.backbone(last), inner, chain.leading(ends), box);
  system_state trial;
  begin_trial(trial, state);
  for (const auto& [k, backbone] : {std::pair(last - 1, inner), std::pair(last, outer)})
    put(trial.config, chain.at(k), backbone,
        side_reptate(backbone, chain.side(k), geometry_of(chain.side(k), sides), box));
  slide_along(trial.config, state, chain);
  test_and_commit(state, trial, kT, "accepted");
}

void mc_row_surgery(system_state& state, const end_geometries& ends, int maxsurgery, double kT) {
  const std::vector<directed_chain> row =
      follow_row(state, random_chain(state.config), ends, maxsurgery);
  if (row.empty()) return;

  system_state trial;
  begin_trial(trial, state);
  for (std::size_t c = 0; c < row.size(); ++c) {
    slide_along(trial.config, state, row[c]);
    for (int k = 0; k < slide; ++k)
      hand_over(trial.config, state, row[c], row[c].length() - slide + k, row[(c + 1) % row.size()],
                k);
  }
  test_and_commit(state, trial, kT, "\taccepted");
}

}  // namespace sheetmc
