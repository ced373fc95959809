/*
 * Writes the all-atom movie: an xyz file that gains one frame per call, and the VMD script that
 * goes with it. The script and the frame rebuild the chains separately but in the same order, so
 * the atom numbers in the bond commands match the places of the atoms in the frame. Appearance and
 * bonds are written with frame 0 alone; a later call adds a box command and coordinates.
 */
#include "core/viewer/allatom_viewer.h"

#include "core/viewer/reconstruction.h"

namespace sheetmc {
namespace {

molecule centred_molecule(const configuration& config, int chain,
                          const allatom_geometry& geometry) {
  return reconstruct_chain(config, chain, centred_backbone(config, chain), geometry);
}

// Both tables must hold every letter of atom_names, or the atoms of that letter get no command.
// Types that share a letter, as the three link hydrogens share K, share its radius and colour.
void add_appearance(text_buffer& script, const allatom_geometry& geometry) {
  const std::pair<std::string_view, double> radii[] = {{"BGPALDC", geometry.radius_carbon},
                                                       {"OR", geometry.radius_oxygen},
                                                       {"NM", geometry.radius_nitrogen},
                                                       {"HQIJK", geometry.radius_hydrogen}};
  const std::pair<std::string_view, std::string_view> colours[] = {
      {"NBGHCO", "white"}, {"PQ", "yellow"}, {"A", "white"}, {"MI", "blue"},
      {"L", "white"},      {"DR", "red"},    {"JK", "white"}};
  for (const auto& [names, radius] : radii)
    for (const char name : names) add_radius_command(script, name, radius);
  for (const auto& [names, colour] : colours)
    for (const char name : names) add_colour_command(script, name, colour);
}

void write_script(const viewer_files& files, const configuration& config,
                  const allatom_geometry& geometry) {
  text_buffer script;
  add_box_command(script, config.box_dimension, files.frame);
  if (files.frame == 0) {
    script.reserve(40 * count_allatom_atoms(config));
    script << clear_bonds_command;
    add_appearance(script, geometry);
    std::int64_t first_atom = 0;
    for (int chain = 0; chain < config.Nchains(); ++chain) {
      const molecule built = centred_molecule(config, chain, geometry);
      for (const auto& [a, b] : built.bonds)
        add_bond_command(script, first_atom + a, first_atom + b);
      // Bonds are numbered within their chain, the script through the whole frame: after a first
      // chain of 43 atoms, bond (0, 1) of the second becomes 43 44.
      first_atom += std::ssize(built.atoms);
    }
  }
  write_file(files.script, files.mode(), script);
}

}  // namespace

void output_xyz_allatom(viewer_files& files, const configuration& config,
                        const allatom_geometry& geometry) {
  write_script(files, config, geometry);
  text_buffer frame = start_xyz_frame(count_allatom_atoms(config), config);
  for (int chain = 0; chain < config.Nchains(); ++chain)
    for (const atom& site : centred_molecule(config, chain, geometry).atoms)
      outputcoords_centered(frame, atom_names.substr(site.type, 1), site.r, config.box_dimension);
  write_file(files.xyz, files.mode(), frame);
  // Comes after both writes, because mode() derives from it whether they start a file anew.
  ++files.frame;
}

}  // namespace sheetmc
