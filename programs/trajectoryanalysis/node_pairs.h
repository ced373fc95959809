#pragma once

#include <array>
#include <vector>

#include "core/model/configuration.h"

namespace sheetmc {

/// In the pair tables a "leaf" is a half of the chain list; `leafid` plays no part.
enum pair_class : int { samepoly, sameleaf, oppositeleaf };
inline constexpr int Npair_classes = 3;

template <class T>
using by_pair_class = std::array<T, Npair_classes>;

/// Two nodes, `earlier` coming first in the node array.
struct node_pair {
  const node& later;
  const node& earlier;
  double_triple separation;  ///< from `later` to the nearest image of `earlier`
  pair_class relation;

  double distance() const { return norm(separation); }
  double cosine() const { return dot_product(later.n, earlier.n); }
  double along_separation(const node& site) const {
    return dot_product(site.n, separation) / distance();
  }
};

/// Visits every pair of nodes whose types `wanted` lets through.
template <class Wanted, class Visit>
void for_each_pair(const configuration& frame, Wanted wanted, Visit visit) {
  struct member {
    node site;
    int half;
  };
  const int chains_in_half = std::max(frame.Nchains() / 2, 1);
  std::vector<member> seen;
  for (const node& site : frame.nodes) {
    if (is_empty(site) || !wanted(site.nodetype)) continue;
    const int half = site.chainid / chains_in_half;
    for (const member& other : seen)
      visit(node_pair{site, other.site, frame.separation(site, other.site),
                      other.site.chainid == site.chainid ? samepoly
                      : other.half == half               ? sameleaf
                                                         : oppositeleaf});
    seen.push_back({site, half});
  }
}

/// Visits the pairs of one type that are closer than the cut of their class.
template <class Visit>
void for_each_close_pair(const configuration& frame, int nodetype,
                         const by_pair_class<double>& cuts, Visit visit) {
  for_each_pair(
      frame, [=](int type) { return type == nodetype; },
      [&](const node_pair& pair) {
        if (pair.distance() < cuts[pair.relation]) visit(pair);
      });
}

}  // namespace sheetmc
