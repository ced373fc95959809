#pragma once

#include <array>
#include <span>

#include "energy/partner_sums.h"

// The sums of partner_sums.h for one pair term at a time. Library routines: the moves take all of a
// node's terms together, through `nonbonded_energy`.

namespace sheetmc {

/// Node indices to leave out of a sum; `no_node` where fewer are needed.
using excluded_nodes = std::array<int, 3>;

inline auto all_but(excluded_nodes excluded) {
  return [excluded](int j, const node&) { return std::ranges::count(excluded, j) == 0; };
}

/// Every sum, for the pair term `Term` whose nodes are held in the structure `Cells`.
template <class Term, cellstruct cellset::*Cells>
struct term_sums {
  using row = std::span<const int>;

  static double except(const system_state& state, row partners, const node& probe,
                       excluded_nodes excluded) {
    return sum(state, partners, probe, all_but(excluded));
  }
  static double specificbilayer(const system_state& state, row partners, const node& probe,
                                int bilayer_index) {
    return sum(state, partners, probe,
               [=](int, const node& partner) { return bilayer_of(partner) == bilayer_index; });
  }
  static double otherbilayer(const system_state& state, row partners, const node& probe) {
    return sum(state, partners, probe, outside_bilayer(bilayer_of(probe)));
  }
  static double givenpolymer(const system_state& state, row partners, const node& probe,
                             int chain) {
    return sum(state, partners, probe, in_polymer(chain));
  }
  static double otherpolymer(const system_state& state, row partners, const node& probe) {
    return sum(state, partners, probe, outside_polymer(probe.chainid));
  }
  /// With a chain, wherever the probe is.
  static double recreatecell(const system_state& state, const node& probe, int chain) {
    return sum(state, nodes_around{state.cells.*Cells, state.config, probe.r}, probe,
               in_polymer(chain));
  }
  /// Adds the probe's energy with each chain whose `inlist` is 0 to that chain's entry.
  static void add_unlisted(const system_state& state, const node& probe,
                           std::span<const int> inlist, std::span<double> polymerenergies) {
    tally_by_chain(
        state.cells.*Cells, state.config, probe, state.term<Term>(),
        [&](int chain) { return inlist[chain] == 0; },
        [&](int chain, double energy) { polymerenergies[chain] += energy; });
  }

 private:
  template <class Partners, class Filter>
  static double sum(const system_state& state, const Partners& partners, const node& probe,
                    Filter counts) {
    return sum_over(partners, state.config.nodes, probe, state.term<Term>(), counts);
  }
};

using hard_sums = term_sums<hard_term, &cellset::hard>;
using phenyl_sums = term_sums<phenyl_term, &cellset::phenyl>;
using charged_sums = term_sums<charged_term, &cellset::charged>;

inline constexpr auto& calc_hard_energy_cellstruct = hard_sums::except;
inline constexpr auto& calc_phenyl_energy_cellstruct = phenyl_sums::except;
inline constexpr auto& calc_charged_energy_cellstruct = charged_sums::except;

inline constexpr auto& calc_hard_energy_cellstruct_specificbilayer = hard_sums::specificbilayer;
inline constexpr auto& calc_phenyl_energy_cellstruct_specificbilayer = phenyl_sums::specificbilayer;
inline constexpr auto& calc_charged_energy_cellstruct_specificbilayer =
    charged_sums::specificbilayer;

inline constexpr auto& calc_hard_energy_cellstruct_otherbilayer = hard_sums::otherbilayer;
inline constexpr auto& calc_phenyl_energy_cellstruct_otherbilayer = phenyl_sums::otherbilayer;
inline constexpr auto& calc_charged_energy_cellstruct_otherbilayer = charged_sums::otherbilayer;

inline constexpr auto& calc_hard_energy_cellstruct_givenpolymer = hard_sums::givenpolymer;
inline constexpr auto& calc_phenyl_energy_cellstruct_givenpolymer = phenyl_sums::givenpolymer;
inline constexpr auto& calc_charged_energy_cellstruct_givenpolymer = charged_sums::givenpolymer;

inline constexpr auto& calc_hard_energy_cellstruct_otherpolymer = hard_sums::otherpolymer;
inline constexpr auto& calc_phenyl_energy_cellstruct_otherpolymer = phenyl_sums::otherpolymer;
inline constexpr auto& calc_charged_energy_cellstruct_otherpolymer = charged_sums::otherpolymer;

inline constexpr auto& calc_hard_energy_cellstruct_givenpolymer_recreatecell =
    hard_sums::recreatecell;
inline constexpr auto& calc_phenyl_energy_cellstruct_givenpolymer_recreatecell =
    phenyl_sums::recreatecell;
inline constexpr auto& calc_charged_energy_cellstruct_givenpolymer_recreatecell =
    charged_sums::recreatecell;

inline constexpr auto& add_hardenergy_if_polymer_not_in_list = hard_sums::add_unlisted;
inline constexpr auto& add_phenylphenylenergy_if_polymer_not_in_list = phenyl_sums::add_unlisted;
inline constexpr auto& add_chargedchargedenergy_if_polymer_not_in_list = charged_sums::add_unlisted;

/// Ends the run unless the change of type is from amino to carboxyl or back.
inline void require_charge_swap(int newtype, int oldtype) {
  if (!is_charged(newtype) || !is_charged(oldtype) || newtype == oldtype)
    throw fatal_error(formatted("swapping unknown types %i and %i", oldtype, newtype));
}

/// The change of a node's electrostatic energy when its group changes from one charged type to the
/// other. The types are checked only if some partner counts.
inline double calc_charged_energy_difference_swapidentity_cellstruct(const system_state& state,
                                                                     std::span<const int> partners,
                                                                     const node& probe,
                                                                     excluded_nodes excluded,
                                                                     int newtype, int oldtype) {
  const auto counts = all_but(excluded);
  if (std::ranges::any_of(partners, [&](int j) { return counts(j, probe); }))
    require_charge_swap(newtype, oldtype);
  const auto energy_as = [&](int type) {
    node site = probe;
    site.nodetype = type;
    return calc_charged_energy_cellstruct(state, partners, site, excluded);
  };
  return energy_as(newtype) - energy_as(oldtype);
}

}  // namespace sheetmc
