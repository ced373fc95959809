/*
 * Grows the node and chain tables in step, and checks side-chain types, box edges and node
 * positions, ending the run on unusable ones. The box has to be set before nodes are settled into
 * it.
 */
#include "core/model/configuration.h"

#include <algorithm>

#include "core/support/fatal.h"

namespace sheetmc {

void configuration::add_chain(int length) {
  const int chain = Nchains();
  std::vector<monomer>& monomers = polymers.emplace_back(length);
  for (int m = 0; m < length; ++m) {
    // Read before the insertion, Nnodes() is the index the backbone node is about to get. Both
    // nodes start as backbone_type, so the caller must give the side chain its own type.
    monomers[m] = {Nnodes(), Nnodes() + 1};
    nodes.insert(nodes.end(), 2, node{{}, {}, backbone_type, chain, m});
  }
}

std::span<node> configuration::add_chain(std::span<const node> sites) {
  add_chain(static_cast<int>(sites.size() / 2));
  const std::span<node> copies = std::span(nodes).last(sites.size());
  // Overwrites the blank nodes whole, so monomerid and leafid stay as in `sites`. `sites` must not
  // point into this table, which may have moved while growing.
  std::ranges::copy(sites, copies.begin());
  for (node& copy : copies) copy.chainid = Nchains() - 1;
  return copies;
}

int largest_leafid(const configuration& config) {
  int largest = 0;
  for (const node& site : config.nodes) largest = std::max(largest, site.leafid);
  return largest;
}

void require_modelled_sidechains(const configuration& config) {
  for (int i = 1; i < config.Nnodes(); i += 2) {
    const int type = config.nodes[i].nodetype;
    if (type != empty_slot && type != phenyl_type && !is_charged(type))
      my_exit("haven't written output_xyz_cg for other nodetypes");
  }
}

void set_box(configuration& config, double_triple box) {
  if (!is_usable_box(box))
    my_exit(formatted(
        "the box would be %g x %g x %g, but each edge must be positive and at most %g: check the "
        "spacings, the height and the concentration",
        box.x, box.y, box.z, max_length));
  config.box_dimension = box;
}

void settle_in_box(node& site, const double_triple& box) {
  // Negated so that a NaN position, which fails every comparison, is refused too.
  if (!(norm_squared(site.r) <= square(4 * max_length) && std::isfinite(norm_squared(site.n))))
    my_exit(formatted(
        "monomer %i of chain %i has no usable position or orientation: check the template and the "
        "options that place the chains",
        site.monomerid, site.chainid));
  fmod_double_triple(site.r, box);
}

}  // namespace sheetmc
