/*
 * Rebuilds chains and bilayers that the periodic box has cut. A chain is followed node by node,
 * each placed at its image nearest the one before, which holds while neighbours are less than half
 * a box edge apart. For bilayers, a core height is first found without unwrapping, and whole
 * chains are then shifted by box heights towards it.
 */
#include "core/model/unwrapping.h"

#include <algorithm>
#include <complex>
#include <numbers>

namespace sheetmc {
namespace {

/// Shows `visit` each node with its unwrapped position, and returns the mean of those.
template <class Node, class Visit>
double_triple walk_chain(std::span<Node> chain, const double_triple& box, Visit visit) {
  double_triple position = chain.front().r, sum;
  int count = 0;
  for (Node& site : chain) {
    // Skipping leaves `position` at the last real node, so the next one is measured from there.
    // The first node is a backbone node, so `count` ends at 1 or more.
    if (is_empty(site)) continue;
    position = nearest_image(site.r, position, box);
    visit(site, position);
    sum += position;
    ++count;
  }
  return (1.0 / count) * sum;
}

/// By bilayer. Heights are averaged as points on a circle, which needs no node to measure from.
std::vector<double> core_heights(const configuration& config) {
  const double to_angle = 2 * std::numbers::pi / config.box_dimension.z;
  std::vector<bool> has_phenyl(count_bilayers(config));
  for (const node& site : config.nodes)
    if (site.nodetype == phenyl_type) has_phenyl[bilayer_of(site)] = true;

  std::vector<std::complex<double>> sums(has_phenyl.size());
  for (const node& site : config.nodes)
    if (has_phenyl[bilayer_of(site)] ? site.nodetype == phenyl_type : !is_empty(site))
      sums[bilayer_of(site)] += std::polar(1.0, to_angle * site.r.z);

  std::vector<double> heights(sums.size());
  // In a box 100 high, heights 98 and 4 average to 1, not 51. Results lie within half a box height
  // of 0, on either side.
  std::ranges::transform(sums, heights.begin(), [&](auto sum) { return std::arg(sum) / to_angle; });
  return heights;
}

}  // namespace

double_triple unwrap_chain(std::span<node> chain, const double_triple& box) {
  return walk_chain(chain, box, [](node& site, double_triple position) { site.r = position; });
}

double_triple com(std::span<const node> chain, const double_triple& box) {
  return wrapped(walk_chain(chain, box, [](const node&, double_triple) {}), box);
}

bool calccomcheckr(double_triple& centre, std::span<const node> chain, double rmax,
                   const double_triple& box) {
  // Stored whatever the answer. The centre is wrapped and the nodes are not moved, so the
  // distances below have to be to nearest images.
  centre = com(chain, box);
  return std::ranges::any_of(chain, [&](const node& site) {
    return !is_empty(site) && norm(minimum_image(site.r - centre, box)) > rmax;
  });
}

std::vector<double_triple> whole_backbone(const configuration& config, int chain, int anchor,
                                          double_triple near) {
  std::vector<double_triple> positions(config.chainlength(chain));
  const auto place = [&](int m, double_triple beside) {
    positions[m] = nearest_image(config.backbone(chain, m).r, beside, config.box_dimension);
  };
  // Each monomer is placed beside a neighbour already placed, so the anchor comes first and the
  // two loops run outwards from it.
  place(anchor, near);
  for (int m = anchor + 1; m < config.chainlength(chain); ++m) place(m, positions[m - 1]);
  for (int m = anchor - 1; m >= 0; --m) place(m, positions[m + 1]);
  return positions;
}

whole_bilayers make_whole_along_z(const configuration& config) {
  const double boxheight = config.box_dimension.z;
  const std::vector<double> cores = core_heights(config);
  std::vector<double> heights(config.Nnodes()), centres(cores.size());
  std::vector<int> counts(cores.size());
  for (int chain = 0; chain < config.Nchains(); ++chain) {
    // The first node speaks for the chain: all its nodes must share one bilayer.
    const int b = bilayer_of(config.backbone(chain, 0));
    const auto store = [&](const node& site, double_triple position) {
      heights[&site - config.nodes.data()] = position.z;
    };
    const double mean = walk_chain(config.chain_nodes(chain), config.box_dimension, store).z;
    for (const int i : config.chain_range(chain)) {
      if (is_empty(config.nodes[i])) continue;
      // The whole chain moves by the same multiple of the box height and so stays unbroken: with
      // height 100, mean 103 and core 2, it drops by 100.
      heights[i] -= boxheight * periods_in(mean - cores[b], boxheight);
      centres[b] += heights[i];
      ++counts[b];
    }
  }
  // The centres stay unwrapped until the offsets are taken, because `heights` is unwrapped too.
  // The lower bound of 1 avoids 0/0 for a bilayer without nodes.
  for (std::size_t b = 0; b < centres.size(); ++b) centres[b] /= std::max(counts[b], 1);

  whole_bilayers whole;
  for (int i = 0; i < config.Nnodes(); ++i) {
    const node& site = config.nodes[i];
    const double centre = centres[bilayer_of(site)];
    whole.offsets.push_back(is_empty(site) ? minimum_image(site.r.z - centre, boxheight)
                                           : heights[i] - centre);
  }
  for (const double centre : centres) whole.centres.push_back(wrapped(centre, boxheight));
  return whole;
}

// Trims the ends only, so nodes of other bilayers in between stay in: if the nodes lie in bilayers
// 0 1 0 1 0, index 1 gives nodes 1 to 3.
index_range bilayer_range(const configuration& config, int bilayer_index) {
  index_range range{0, config.Nnodes()};
  const auto outside = [&](int i) { return bilayer_of(config.nodes[i]) != bilayer_index; };
  while (range.size() > 0 && outside(range.first)) ++range.first;
  while (range.size() > 0 && outside(range.past - 1)) --range.past;
  return range;
}

}  // namespace sheetmc
