/*
 * Carries a growing cluster through a rotation in a periodic box. Each admitted chain is unwrapped
 * next to its recruiter, so the recruiter must have been admitted first, and its nodes are turned
 * both ways about the pivot into the workspace's trial and reverse copies. The offsets recorded on
 * the way are what the rigidity check goes over once the cluster is complete.
 */
#include "moves/cluster/rotation.h"

#include "core/model/unwrapping.h"
#include "energy/partner_sums.h"

namespace sheetmc {

double_triple cluster_rotation::unwrap(double_triple position, double_triple anchor) {
  const double_triple& box = state_.config.box_dimension;
  const double_triple offset = minimum_image(position - anchor, box);
  const double_triple turned = rotate_by_matrix(turn_.forward, offset);
  // If the turn makes another image the nearest, the reverse move would unwrap a different body.
  // In a box of edge 10, the offset (4, 4, 0) turned by 45 degrees about z comes to about 5.66
  // along one axis, whose nearest image is at -4.34.
  if (minimum_image(turned, box) != turned) reversible_ = false;
  return offset;
}

bool cluster_rotation::admit(int chain, int recruiter) {
  const configuration& config = state_.config;
  double_triple centre;
  if (calccomcheckr(centre, config.chain_nodes(chain), rmax_, config.box_dimension)) return false;
  // The seed comes in as its own recruiter and sets the pivot.
  if (chain == recruiter)
    pivot_ = centre;
  else
    centre = polymercenters_[recruiter] + unwrap(centre, polymercenters_[recruiter]);
  polymercenters_[chain] = centre;

  for (const int i : config.chain_range(chain)) {
    const node& site = work_.trialnodes[i] = work_.reversenodes[i] = config.nodes[i];
    if (is_empty(site)) continue;
    const double_triple offset = centre + unwrap(site.r, centre) - pivot_;
    members_.push_back({i, offset});
    const auto turn = [&](node& copy, const matrix& by) {
      copy.r = wrapped(pivot_ + rotate_by_matrix(by, offset), config.box_dimension);
      copy.n = rotate_by_matrix(by, copy.n);
    };
    turn(work_.trialnodes[i], turn_.forward);
    turn(work_.reversenodes[i], turn_.backward);
  }
  return true;
}

double cluster_rotation::energy_with(int i, const node& copy, int chain) const {
  return nonbonded_energy(state_, i, copy, from_cells, in_polymer(chain));
}

bool cluster_rotation::is_rigid() const {
  if (!reversible_ || touches_own_image(members_)) return false;
  std::vector<member> turned = members_;
  for (member& next : turned) next.offset = rotate_by_matrix(turn_.forward, next.offset);
  return !touches_own_image(turned);
}

bool cluster_rotation::touches_own_image(const std::vector<member>& body) const {
  const configuration& config = state_.config;
  for (const auto axis : axes) {
    // Only nodes at least this far apart along an axis can meet through its faces.
    const double apart = config.box_dimension.*axis - state_.cells.longest_range();
    const auto coordinate = [&](const member& m) { return m.offset.*axis; };
    const double top = coordinate(std::ranges::max(body, {}, coordinate));
    for (const member& low : body) {
      // With a box edge of 50 and a longest range of 12, `apart` is 38: offsets of 20 and -19
      // differ by 39, which puts the image only 11 away.
      if (top - coordinate(low) < apart) continue;
      for (const member& high : body) {
        if (coordinate(high) - coordinate(low) < apart) continue;
        const double_triple within = high.offset - low.offset;
        const double_triple nearest = minimum_image(within, config.box_dimension);
        // An unchanged separation lies within the body itself, and the turn preserves it.
        if (nearest != within &&
            interact(config.nodes[low.index], config.nodes[high.index], nearest))
          return true;
      }
    }
  }
  return false;
}

bool cluster_rotation::interact(const node& a, const node& b, double_triple separation) const {
  bool in_range = false;
  for_each_term_of(state_, a.nodetype, [&](const cellstruct& cells, const auto& /*term*/) {
    if (cells.holds(b) && norm_squared(separation) <= square(cells.range)) in_range = true;
  });
  return in_range || are_bonded(a, b);
}

}  // namespace sheetmc
