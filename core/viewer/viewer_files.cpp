/*
 * Holds what both movies share: where a chain is drawn, the text of frame headers and script
 * commands, and the removal of a half-written end before a run appends. The forms in
 * cut_unfinished_movie mirror the lines that the writers produce, so a change to one needs the
 * same change to the other.
 */
#include "core/viewer/viewer_files.h"

#include "core/model/unwrapping.h"
#include "core/support/unfinished_record.h"

namespace sheetmc {

std::vector<double_triple> centred_backbone(const configuration& config, int chain) {
  const int length = config.chainlength(chain);
  double_triple sum;
  // The mean is taken over the chain made whole from its first monomer; stored positions on both
  // sides of a periodic boundary would average to a point far from the chain. The second pass then
  // starts at the middle monomer, near the wrapped mean.
  for (const double_triple position : whole_backbone(config, chain, 0, config.backbone(chain, 0).r))
    sum += position;
  return whole_backbone(config, chain, length / 2, wrapped(sum / length, config.box_dimension));
}

text_buffer start_xyz_frame(std::int64_t atom_count, const configuration& config) {
  text_buffer frame;
  frame.reserve(48 * atom_count);
  frame << atom_count << '\n' << config.Nchains() << columns{'\t', config.box_dimension, 6} << '\n';
  return frame;
}

void add_box_command(text_buffer& script, const double_triple& box, std::int64_t frame) {
  script << "pbc set {" << decimals{box.x, 6} << ' ' << decimals{box.y, 6} << ' '
         << decimals{box.z, 6} << "} -first " << frame << " -last " << frame << '\n';
}

void add_radius_command(text_buffer& script, char name, double radius) {
  script << "set sel [atomselect top \" name " << name << "\"]\n$sel set radius "
         << decimals{radius, 6} << '\n';
}

void add_colour_command(text_buffer& script, char name, std::string_view colour) {
  script << "color Name " << name << ' ' << colour << '\n';
}

void add_bond_command(text_buffer& script, std::int64_t first_atom, std::int64_t second_atom) {
  script << "topo addbond " << first_atom << ' ' << second_atom << '\n';
}

void cut_unfinished_movie(const viewer_files& files, std::int64_t atom_count) {
  // A frame is the atom count, the box line and the atoms: 102 lines for 100 atoms. The count is
  // matched literally.
  cut_unfinished_record(
      files.xyz,
      {{{std::to_string(atom_count) + '\n'}}, {{"#\t#\t#\t#\n"}}, {{"@\t#\t#\t#\n"}, atom_count}});
  cut_unfinished_line(
      files.script, {"pbc set {# # #} -first # -last #\n", "set sel [atomselect top \" name @\"]\n",
                     "$sel set radius #\n", "color Name @ @\n", "topo addbond # #\n",
                     std::string(clear_bonds_command)});
}

}  // namespace sheetmc
