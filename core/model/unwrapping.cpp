#include "core/model/unwrapping.h"

#include <algorithm>

namespace sheetmc {
namespace {

/// Shows `visit` each node with its unwrapped position, and returns the mean of those.
template <class Node, class Visit>
double_triple walk_chain(std::span<Node> chain, const double_triple& box, Visit visit) {
  double_triple position = chain.front().r, sum;
  int count = 0;
  for (Node& site : chain) {
    if (is_empty(site)) continue;
    position = nearest_image(site.r, position, box);
    visit(site, position);
    sum += position;
    ++count;
  }
  return (1.0 / count) * sum;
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
  place(anchor, near);
  for (int m = anchor + 1; m < config.chainlength(chain); ++m) place(m, positions[m - 1]);
  for (int m = anchor - 1; m >= 0; --m) place(m, positions[m + 1]);
  return positions;
}

double mean_height(std::span<const node> sheet, double boxheight) {
  const double reference = sheet.front().r.z;
  double sum = 0;
  int count = 0;
  for (const node& site : sheet) {
    if (is_empty(site)) continue;
    sum += minimum_image(site.r.z - reference, boxheight);
    ++count;
  }
  return wrapped(reference + sum / std::max(count, 1), boxheight);
}

index_range bilayer_range(const configuration& config, int bilayer_index) {
  index_range range{0, config.Nnodes()};
  const auto outside = [&](int i) { return bilayer_of(config.nodes[i]) != bilayer_index; };
  while (range.size() > 0 && outside(range.first)) ++range.first;
  while (range.size() > 0 && outside(range.past - 1)) --range.past;
  return range;
}

}  // namespace sheetmc
