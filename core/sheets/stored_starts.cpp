/*
 * Makes starting systems from a configuration file: one chain set into a slab, sheets stacked
 * along z, or one chain scattered as many copies. The stored coordinates are first made whole
 * across the old periodic box, so unwrapping has to come before any move. Nodes are then shifted
 * or turned as rigid groups and folded into the new box last, by `settle_in_box`. The two
 * functions that copy also scale the counts that `input_coords` left in `record`.
 */
#include "core/sheets/stored_starts.h"

#include <algorithm>
#include <cstdio>
#include <numbers>

#include "core/math/random.h"
#include "core/math/rotation.h"
#include "core/model/unwrapping.h"
#include "core/sheets/lattice_builders.h"

namespace sheetmc {
namespace {

using std::numbers::pi;

// Copies are placed one by one and not moved again, so room runs out well before a dense packing.
// A lower fraction can still fail in `scatter_centres`.
constexpr double max_packing_fraction = 0.5;
constexpr int max_trials_per_copy = 100'000;

/// An empty system with room for the copies that `option` asks for, which are counted in `counts`.
configuration room_for_copies(const configuration& stored, int copies, const char* option,
                              chemistry_counts& counts) {
  if (copies < 1 || copies > max_nodes / stored.Nnodes())
    refuse_option(option, formatted("must be between 1 and %i", max_nodes / stored.Nnodes()));
  for (int* count : {&counts.Nplain, &counts.Nweighted, &counts.Ncounted}) *count *= copies;
  for (int& count : counts.Npertype) count *= copies;
  configuration config;
  config.nodes.reserve(stored.nodes.size() * copies);
  return config;
}

/// Several bilayers may fill their box, and then no height is the true middle. This is the mean as
/// seen from the first node.
double middle_of_stack(const configuration& stack) {
  // Offsets from one node avoid the jump at the box edge. In a box 100 high, nodes at 95 and 5
  // give offsets 0 and 10 and a mean of 100, the same height as 0; a plain mean would give 50.
  const double reference = stack.nodes.front().r.z, boxheight = stack.box_dimension.z;
  double sum = 0;
  int count = 0;
  for (const node& site : stack.nodes) {
    if (is_empty(site)) continue;
    sum += minimum_image(site.r.z - reference, boxheight);
    ++count;
  }
  return wrapped(reference + sum / count, boxheight);
}

/// Puts each bilayer, whole, at its image nearest to the middle of the stored system, and returns
/// the largest distance of a node from that height.
double gather_bilayers(configuration& stored) {
  const double boxheight = stored.box_dimension.z;
  const auto [centres, offsets] = make_whole_along_z(stored);
  const double middle = centres.size() == 1 ? centres.front() : middle_of_stack(stored);
  double half_thickness = 0;
  for (int i = 0; i < stored.Nnodes(); ++i) {
    node& site = stored.nodes[i];
    if (is_empty(site)) continue;
    // The minimum image is taken of the bilayer's centre, not of the node, so the nodes of one
    // bilayer move together and it is not torn in two.
    const double above = minimum_image(centres[bilayer_of(site)] - middle, boxheight) + offsets[i];
    // Shifts by whole box heights, which keeps the node an image of itself. With a height of 100
    // and a target of 80, a node at -20 goes to 80.
    site.r.z -= boxheight * periods_in(site.r.z - (middle + above), boxheight);
    half_thickness = std::max(half_thickness, std::abs(above));
  }
  return half_thickness;
}

/// Makes the one stored chain whole and centres it on the origin, except along z at an interface.
/// Returns the radius of the disc or sphere in which it can turn.
double centre_chain(configuration& stored, int interface) {
  double_triple centre = unwrap_chain(stored.nodes, stored.box_dimension);
  if (interface == 1) centre.z = 0;
  double radius = 0;
  for (node& site : stored.nodes) {
    if (is_empty(site)) continue;
    site.r -= centre;
    // A turn about z keeps a node's distance from that axis. A node at (3, 4, 12) counts as 5 at
    // an interface and as 13 without one.
    radius = std::max(radius, interface != 0 ? std::hypot(site.r.x, site.r.y) : norm(site.r));
  }
  return radius;
}

/// Random points, the first at the origin, no two closer than `spacing`.
std::vector<double_triple> scatter_centres(int count, double spacing, const double_triple& box,
                                           bool planar) {
  std::vector<double_triple> centres(1);
  // `failures` restarts after each success, so the limit holds for one copy, not for the whole
  // search.
  for (int failures = 0; std::ssize(centres) < count;) {
    const double_triple trial =
        planar ? double_triple{rand_uniform() * box.x, rand_uniform() * box.y, 0}
               : box.x * rand_unit_cube();
    const bool clear = std::ranges::none_of(centres, [&](double_triple centre) {
      return norm_squared(minimum_image(trial - centre, box)) < square(spacing);
    });
    if (clear) {
      centres.push_back(trial);
      failures = 0;
    } else if (++failures == max_trials_per_copy) {
      refuse_option("-molarity", formatted("is too high: only %zu of %i copies found room",
                                           centres.size(), count));
    }
  }
  return centres;
}

// A turn about z alone leaves heights as they are, as an interface needs. Otherwise three
// independent angles about x, y and z are combined into one matrix.
matrix random_turn(bool about_z_only) {
  const auto turn_about = [](double_triple axis) {
    return forward_matrix(2 * pi * rand_uniform(), axis);
  };
  if (about_z_only) return turn_about(z_axis);
  matrix turn = turn_about(x_axis);
  for (const double_triple axis : {y_axis, z_axis}) turn = matrix_multiply(turn, turn_about(axis));
  return turn;
}

}  // namespace

configuration expose_input_polymer_to_interface(const std::string& path, const exposure& slab,
                                                run_record& record) {
  // `input_coords` overwrites the flag, so the caller's value is saved first.
  const int requested_interface = record.interface;
  configuration config = input_coords(path, record);
  if (config.Nchains() != 1)
    my_exit(formatted("Nchains=%i in expose_input_polymer_to_interface!", config.Nchains()));
  if (record.interface == 0) record.interface = requested_interface;
  record.vacuumthickness = slab.vacuum;

  const double_triple centre = unwrap_chain(config.nodes, config.box_dimension);
  // The vacuum is split evenly above and below the solvent. With height 60, vacuum 40 and depth
  // 10, the upper interface is at 80 and the chain's centre at 70.
  const double_triple target = {0.5 * slab.width, 0.5 * slab.width,
                                slab.height + 0.5 * slab.vacuum - slab.depth};
  set_box(config, {slab.width, slab.width, slab.height + slab.vacuum});
  for (node& site : config.nodes) {
    if (is_empty(site)) continue;
    site.r = site.r - centre + target;
    settle_in_box(site, config.box_dimension);
  }
  return config;
}

configuration input_coords_and_replicate_stacks(const std::string& path, int replicates,
                                                double_triple stack, double min_gap,
                                                run_record& record) {
  configuration stored = input_coords(path, record);
  configuration config = room_for_copies(stored, replicates, "-replicates", record.counts);

  const double half = gather_bilayers(stored);
  std::printf("max displacement 2*%f+%f=%f\n", half, min_gap, 2 * half + min_gap);
  // Each copy reaches at most `half` above and below its middle. With `half` 20 and `min_gap` 5, a
  // step of 45 is the smallest allowed.
  if (stack.z < 2 * half + min_gap)
    my_exit(
        formatted("intersheet z displacement %f not bigger than 2*%f+%f!", stack.z, half, min_gap));

  // This height gives the top copy the same z distance to the periodic image of the bottom one.
  set_box(config, {stored.box_dimension.x, stored.box_dimension.y, replicates * stack.z});
  // Keeps leaf ids distinct between copies: with one stored bilayer, leaves 0 and 1 become 2 and 3
  // in the next copy.
  const int leaves_per_copy = 2 * count_bilayers(stored);
  for (int copy = 0; copy < replicates; ++copy)
    for (int chain = 0; chain < stored.Nchains(); ++chain)
      for (node& site : config.add_chain(stored.chain_nodes(chain))) {
        site.leafid += copy * leaves_per_copy;
        site.r += copy * stack;
        settle_in_box(site, config.box_dimension);
      }
  return config;
}

configuration input_and_copy_single_polymer(const std::string& path, int Nchains,
                                            double concentration, double cutoffsquared,
                                            run_record& record) {
  configuration stored = input_coords(path, record);
  const double_triple old_box = stored.box_dimension;
  if (stored.Nchains() != 1)
    my_exit(formatted("inputchains=%i! (%f %f %f %i)", stored.Nchains(), old_box.x, old_box.y,
                      old_box.z, stored.Nnodes()));
  configuration config = room_for_copies(stored, Nchains, "-Nchains", record.counts);

  const bool planar = record.interface == 1;
  // In the plane, 100 chains at 0.01 per Å^2 need 10,000 Å^2, an edge of 100 Å.
  const double edge =
      planar ? std::sqrt(Nchains / concentration) : cube_edge_at_molarity(Nchains, concentration);
  set_box(config, {edge, edge, planar ? old_box.z : edge});

  // With no interface, a cutoff of 12 and a radius of 30 give 42. Centres are then at least 84
  // apart, which leaves at least 24 between nodes of different copies. `centre_chain` also moves
  // `stored` to the origin, which the turns below rely on.
  const double exclusion = std::sqrt(cutoffsquared) + centre_chain(stored, record.interface);
  const double packing = planar ? Nchains * pi * square(exclusion / edge)
                                : Nchains * (4 * pi / 3) * std::pow(exclusion / edge, 3);
  if (packing > max_packing_fraction) my_exit(formatted("packing fraction=%f!", packing));

  for (const double_triple centre :
       scatter_centres(Nchains, 2 * exclusion, config.box_dimension, planar)) {
    const matrix turn = random_turn(record.interface != 0);
    for (node& site : config.add_chain(stored.nodes)) {
      // The turn acts about the origin, so it comes before the shift. `n` is a direction and is
      // turned but not shifted.
      site.r = centre + rotate_by_matrix(turn, site.r);
      site.n = rotate_by_matrix(turn, site.n);
      settle_in_box(site, config.box_dimension);
    }
  }
  return config;
}

}  // namespace sheetmc
