/*
 * Writes the coarse-grained movie, in which each node that is not empty becomes one atom.
 * frame_writer walks the chains and numbers the atoms in the order in which their lines enter the
 * frame; given a script, it adds the bonds under those numbers in the same pass. That happens at
 * frame 0 or when the script cannot be opened. Otherwise the script gains just a box command.
 */
#include "core/viewer/cg_viewer.h"

#include <algorithm>
#include <array>

namespace sheetmc {
namespace {

// By node type.
constexpr std::string_view names = "CHNO";
constexpr std::array<std::string_view, Nmodelled_types> colours = {"white", "yellow", "blue",
                                                                   "red"};

/// Writes the atoms of a frame, and their bonds if it is given a script.
class frame_writer {
 public:
  frame_writer(const configuration& config, text_buffer& frame, text_buffer* script)
      : config_(config), frame_(frame), script_(script) {}

  /// From the middle monomer to the last, then from the middle back to the first.
  void add_chain(int chain) {
    const std::vector<double_triple> backbone = centred_backbone(config_, chain);
    const int length = config_.chainlength(chain), middle = length / 2;
    // A chain of 5 is written in the order 2, 3, 4, 1, 0. Both walks start from middle_atom, so
    // that monomer 1 is bonded to the middle and not to the end of the chain.
    const int middle_atom = add_monomer(chain, middle, backbone[middle], no_atom);
    for (int m = middle + 1, previous = middle_atom; m < length; ++m)
      previous = add_monomer(chain, m, backbone[m], previous);
    for (int m = middle - 1, previous = middle_atom; m >= 0; --m)
      previous = add_monomer(chain, m, backbone[m], previous);
  }

 private:
  static constexpr int no_atom = -1;

  int add_monomer(int chain, int m, double_triple position, int bonded_to) {
    const int backbone_atom = add_atom(backbone_type, position, bonded_to);
    const node& side = config_.sidechain(chain, m);
    // Placed by its separation from the drawn backbone node, not at its stored position, so that
    // it stays beside the image of the backbone chosen for the picture.
    if (!is_empty(side))
      add_atom(side.nodetype, position + config_.separation(config_.backbone(chain, m), side),
               backbone_atom);
    return backbone_atom;
  }

  int add_atom(int nodetype, double_triple position, int bonded_to) {
    outputcoords_centered(frame_, names.substr(nodetype, 1), position, config_.box_dimension);
    // Natoms_ is still the number of this atom, counted from 0 over all chains; it must not be
    // raised before the bond is written.
    if (script_ != nullptr && bonded_to != no_atom) add_bond_command(*script_, bonded_to, Natoms_);
    return Natoms_++;
  }

  const configuration& config_;
  text_buffer& frame_;
  text_buffer* script_;
  int Natoms_ = 0;
};

void add_radii(text_buffer& script, const cg_radii& radii) {
  script << clear_bonds_command;
  // Must follow the numbering of the node types, since t indexes this array and names alike.
  const std::array by_type = {radii.backboneradius, radii.phenylradius, radii.aminoradius,
                              radii.carboxylradius};
  for (int t = 0; t < Nmodelled_types; ++t) add_radius_command(script, names[t], by_type[t]);
}

}  // namespace

int count_cg_atoms(const configuration& config) {
  return config.Nnodes() - static_cast<int>(std::ranges::count_if(config.nodes, is_empty));
}

void output_xyz_cg(viewer_files& files, const configuration& config, const cg_radii& radii) {
  // Node types index names below, so a type without a model must not get further.
  require_modelled_sidechains(config);
  const bool first = files.frame == 0;
  // A run continued in another directory has no script yet.
  const bool script_lost = !first && !file_handle(std::fopen(files.script.c_str(), "r"));

  text_buffer script;
  if (script_lost) add_radii(script, radii);
  add_box_command(script, config.box_dimension, files.frame);
  if (first) {
    add_radii(script, radii);
    for (int t = 0; t < Nmodelled_types; ++t) add_colour_command(script, names[t], colours[t]);
  }

  text_buffer frame = start_xyz_frame(count_cg_atoms(config), config);
  frame_writer writer(config, frame, first || script_lost ? &script : nullptr);
  for (int chain = 0; chain < config.Nchains(); ++chain) writer.add_chain(chain);

  write_file(files.script, files.mode(), script);
  write_file(files.xyz, files.mode(), frame);
  ++files.frame;
}

}  // namespace sheetmc
