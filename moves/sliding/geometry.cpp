/*
 * Finds the target point for the next backbone node or for a side chain, and tests or draws nodes
 * around it. Tests and generators share the same target functions, so a move and its reverse are
 * measured from the same point. Nothing here changes a configuration.
 */
#include "moves/sliding/geometry.h"

#include "core/math/periodic.h"
#include "core/math/random.h"

namespace sheetmc {
namespace {

double_triple target_beyond(const node& before, const node& anchor, const reptation_geometry& g,
                            const double_triple& box) {
  const double_triple u = minimum_image(anchor.r - before.r, box);
  // Taking out the part along the anchor's orientation leaves the chain's direction across it: u =
  // (3, 0, 4) with n = (0, 0, 1) gives (1, 0, 0).
  const double_triple onward = normed(u - dot_product(u, anchor.n) * anchor.n);
  return anchor.r + g.perpoffset * onward + g.paroffset * anchor.n;
}

double_triple target_on(const node& backbone, const side_geometry& g) {
  return backbone.r + g.offset * backbone.n;
}

template <class Forbidden>
node grown(node site, double_triple target, double ballradius, const double_triple& box,
           Forbidden forbidden) {
  site.r = wrapped(target + ballradius * rand_unit_ball(), box);
  // Redrawing until the orientation is allowed keeps it uniform over the permitted directions. The
  // limit must leave some of them, or the loop does not end.
  do site.n = rand_unit_sphere();
  while (forbidden(site.n));
  return site;
}

}  // namespace

bool in_neighborhood(const node& before, const node& anchor, const node& next,
                     const reptation_geometry& g, const double_triple& box) {
  return norm_squared(minimum_image(next.r - target_beyond(before, anchor, g, box), box)) <
             g.r2max &&
         dot_product(anchor.n, next.n) < g.cosmax;
}

bool in_side_neighborhood(const node& backbone, const node& side, const side_geometry& g,
                          const double_triple& box) {
  return norm_squared(minimum_image(side.r - target_on(backbone, g), box)) < g.r2max &&
         dot_product(backbone.n, side.n) > g.cosmin;
}

node reptate(const node& before, const node& anchor, const reptation_geometry& g,
             const double_triple& box) {
  // The new node takes its identity from `before`. A cosmax of 1 or more switches the angle test
  // off.
  return grown(
      before, target_beyond(before, anchor, g, box), g.ballradius, box,
      [&](double_triple n) { return g.cosmax < 1 && dot_product(anchor.n, n) > g.cosmax; });
}

node side_reptate(const node& backbone, const node& side, const side_geometry& g,
                  const double_triple& box) {
  return grown(side, target_on(backbone, g), g.ballradius, box, [&](double_triple n) {
    return g.cosmin > -1 && dot_product(backbone.n, n) < g.cosmin;
  });
}

}  // namespace sheetmc
