/*
 * Builds small chain systems for tests and recomputes energies and neighbour lists the long way
 * for comparison. A string of words becomes a chemistry, then unplaced chains, and then either a
 * periodic sheet from the template files or a random solution. On the checking side,
 * `all_pairs_total` sums the energy straight from the coordinates, while `expect_lists_current`
 * rebuilds every neighbour row from distances and compares it with what the cell lists store.
 */
#include "tests/support/systems.h"

#include "core/math/rotation.h"
#include "core/model/unwrapping.h"
#include "core/sheets/lattice_builders.h"
#include "core/sheets/template_file.h"
#include "energy/terms/backbone_local.h"
#include "energy/terms/onebody.h"
#include "energy/terms/sidechain.h"

namespace sheetmc {
namespace {

// A pair energy above 1 counts as overlap. Only nodes before the chain's first are compared, so
// later chains may still be unplaced, and chain 0 returns false.
bool chain_overlaps_earlier(const configuration& config, int chain, const energy_params& params) {
  for (const node& site : config.chain_nodes(chain))
    for (const node& other : config.nodes_in({0, config.chain_range(chain).first}))
      if (calc_energy_pair(site, other, params, config.box_dimension) > 1) return true;
  return false;
}

// Walks the linked list of the cell that the node's position maps to. Node `i` must turn up there
// exactly once, and each `prev` must name the node just passed, or `no_node` at the head.
void expect_in_cell(const cellstruct& cells, const configuration& config, int i) {
  const int_triple home = grid_cell(cells, config.nodes[i].r);
  int found = 0;
  for (int j = cells.head[cells.index_of(home)], before = no_node; j != no_node;
       before = j, j = cells.next[j]) {
    ASSERT_EQ(cells.prev[j], before);
    found += j == i ? 1 : 0;
  }
  ASSERT_EQ(found, 1) << "node " << i;
  ASSERT_EQ(cells.cellofnode[i], home);
}

void expect_row_current(const cellstruct& cells, const system_state& state, int i) {
  const configuration& config = state.config;
  const node& site = config.nodes[i];
  // Only a copy of the row is sorted, since the stored order may differ from the ascending one
  // built here. For a node that the list does not hold, the loop never runs and the row must be
  // empty.
  std::vector<int> expected, row = cells.neighbors[i];
  for (int j = 0; j < config.Nnodes() && cells.holds(site); ++j)
    if (j != i && cells.holds(config.nodes[j]) &&
        norm(config.separation(site, config.nodes[j])) < cells.cutoff)
      expected.push_back(j);
  std::ranges::sort(row);
  ASSERT_EQ(row, expected) << "node " << i;

  // The hard list is recognised by its address, so `cells` must be the member of `state` itself,
  // not a copy.
  if (&cells == &state.cells.hard) return;
  ASSERT_EQ(cells.pairenergies[i].size(), row.size());
  // `pairenergies` runs parallel to `neighbors` as stored, so partners are looked up there and not
  // in the sorted copy.
  for (std::size_t k = 0; k < row.size(); ++k)
    expect_same_energy(cells.pairenergies[i][k],
                       calc_energy_pair(site, config.nodes[cells.neighbors[i][k]],
                                        state.field.energy, config.box_dimension));
}

}  // namespace

chemistry chemistry_of(const std::string& words, int terminuscode) {
  const std::vector<std::string> pieces = split(words);
  word_slots slots{};
  // The copy checks no bounds: `words` may not have more pieces than there are slots. Unused slots
  // stay value-initialised.
  std::ranges::copy(pieces, slots.begin());
  return parse_chemistry(slots, terminuscode);
}

configuration chains_of(const std::string& words, int terminuscode) {
  return associate_chains_and_nodes(chemistry_of(words, terminuscode), {});
}

monolayer sound_monolayer(int chainlength) {
  monolayer sheet;
  sheet.boxheight = 100;
  input_monolayer(TEST_DATA "/monolayer.config", sheet, chainlength, 0);
  return sheet;
}

bilayer sound_bilayer(int chainlength) {
  bilayer sheet;
  sheet.boxheight = 100;
  input_bilayer(TEST_DATA "/bilayer.config", sheet, chainlength, 0);
  return sheet;
}

configuration bilayer_system() {
  configuration config = chains_of("1 0 24 16 1 2 3", 1);
  initialize_periodic_bilayer_xchains(config, sound_bilayer(), 1, 1);
  return config;
}

force_field slab_field() {
  force_field field;
  field.energy.common.interface = 1;
  field.energy.vacuumthickness = 20;
  // Matches the box height of the templates; the two must change together.
  field.energy.set_interface_planes(100);
  return field;
}

configuration monolayer_system() {
  configuration config = chains_of("1 0 12 16 1 2 3", 1);
  initialize_periodic_monolayer_xchains(config, sound_monolayer(), 1, slab_field().energy);
  return config;
}

configuration solution(const std::string& words, int terminuscode, double_triple box,
                       const force_field& field) {
  configuration config = chains_of(words, terminuscode);
  const monolayer sheet = sound_monolayer();
  initialize_2dlattice_fromconfig(config, {sheet.leaves[0], sheet.monomerspacing}, 1e-7, {});
  // Every attempt starts from this untouched copy, so rejected positions do not carry over. It
  // also keeps the lattice's own box, since that of `config` is replaced next.
  const configuration straight = config;
  config.box_dimension = box;
  // Each chain is turned and moved as a rigid body, and drawn again until it clears the chains
  // before it. The box must have room for all of them, or the loop does not end.
  for (int chain = 0; chain < config.Nchains(); ++chain) do {
      const double_triple centre = com(straight.chain_nodes(chain), straight.box_dimension);
      const double_triple place = norm(box) * rand_unit_cube();
      const matrix turn = forward_matrix(2, rand_unit_sphere());
      for (const int i : config.chain_range(chain)) {
        config.nodes[i].r =
            wrapped(place + rotate_by_matrix(turn, straight.nodes[i].r - centre), box);
        config.nodes[i].n = rotate_by_matrix(turn, straight.nodes[i].n);
      }
    } while (chain_overlaps_earlier(config, chain, field.energy));
  return config;
}

void translate_all(configuration& config, double_triple shift) {
  for (node& site : config.nodes) site.r = wrapped(site.r + shift, config.box_dimension);
}

configuration bilayer_in_box(double boxheight, double middle) {
  configuration config = bilayer_system();
  // Read before the height changes. From a box 100 high to `middle` 20, the shift is 20 - 50 =
  // -30.
  const double was = config.box_dimension.z / 2;
  config.box_dimension.z = boxheight;
  translate_all(config, (middle - was) * z_axis);
  return config;
}

void store(const std::string& path, const configuration& config, const chemistry& chains,
           int interface) {
  output_coords(path, config, {interface, 20, chains.counts, {700, 7, 70}});
}

double all_pairs_total(const configuration& config, const force_field& field) {
  const auto& nodes = config.nodes;
  const double_triple& box = config.box_dimension;
  double energy = 0;
  for (int i = 0; i < config.Nnodes(); ++i) {
    const node& site = nodes[i];
    if (is_empty(site)) continue;
    // Even indices are backbone nodes, each followed by its side chain; the previous backbone node
    // of a chain is two places back.
    const bool is_backbone = i % 2 == 0, follows = is_backbone && site.monomerid > 0;
    // Bonded partners are skipped because the terms below cover them. In the first chain, node 4
    // skips 2 but meets 0, 1 and 3, and its side chain 5 skips 4.
    for (int j = 0; j < i; ++j)
      if (!(follows && j == i - 2) && (is_backbone || j != i - 1))
        energy += calc_energy_pair(site, nodes[j], field.energy, box);

    if (!is_backbone) energy += sidechain_energy(field.bonded, nodes[i - 1], site, box);
    if (follows)
      energy += calc_backbone_bonded_energy_onlyleft(field.bonded, site, nodes[i - 2], box);
    // A bend needs two predecessors: for node 4 it joins 4, 2 and 0. Only this term is multiplied
    // by `bondedfactor` here.
    if (follows && site.monomerid > 1)
      energy +=
          field.bonded.bondedfactor * calc_backbone_bonded_energy_onlythreebody(
                                          field.bonded, nodes[i - 2], nodes[i - 4], site, box);
    if (field.energy.common.interface == 1)
      energy += onebody_energy(site, field.energy.onebody[site.nodetype], field.energy.common);
  }
  return energy;
}

void expect_same_energy(double actual, double expected, double tolerance) {
  // An infinite expectation would make the tolerance infinite and let any finite value pass, hence
  // the exact comparison. At 1e6 the relative part adds 1e-5.
  if (expected == infinity)
    EXPECT_EQ(actual, infinity);
  else
    EXPECT_NEAR(actual, expected, tolerance + 1e-11 * std::abs(expected));
}

void expect_lists_current(const system_state& state) {
  // A failed ASSERT only leaves the helper, so the loop condition must stop the run.
  for (const cellstruct* cells : {&state.cells.hard, &state.cells.phenyl, &state.cells.charged})
    for (int i = 0; i < state.config.Nnodes() && !testing::Test::HasFailure(); ++i) {
      if (cells->holds(state.config.nodes[i])) expect_in_cell(*cells, state.config, i);
      expect_row_current(*cells, state, i);
    }
}

}  // namespace sheetmc
