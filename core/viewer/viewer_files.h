#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/configuration.h"
#include "core/support/output_file.h"
#include "core/support/text_buffer.h"

// What the coarse-grained and the all-atom movie for VMD have in common.

namespace sheetmc {

/// An xyz file and the command script that goes with it.
struct viewer_files {
  std::string xyz;
  std::string script;
  std::int64_t frame = 0;  ///< the next frame; frame 0 starts both files anew

  opening mode() const { return frame == 0 ? opening::anew : opening::append; }
};

/// A chain's backbone drawn whole, with its middle monomer nearest to the chain's wrapped mean.
std::vector<double_triple> centred_backbone(const configuration& config, int chain);

/// The header of an xyz frame, with room for its atoms.
text_buffer start_xyz_frame(std::int64_t atom_count, const configuration& config);

/// One atom of an xyz frame, with the middle of the box as the origin.
inline void outputcoords_centered(text_buffer& frame, std::string_view name, double_triple position,
                                  const double_triple& box) {
  frame << name << columns{'\t', position - 0.5 * box, 6} << '\n';
}

// Commands of the script.
void add_box_command(text_buffer& script, const double_triple& box, std::int64_t frame);
void add_radius_command(text_buffer& script, char name, double radius);
void add_colour_command(text_buffer& script, char name, std::string_view colour);
void add_bond_command(text_buffer& script, std::int64_t first_atom, std::int64_t second_atom);
inline constexpr std::string_view clear_bonds_command = "topo clearbonds\n";

/// For a run that goes on appending frames of so many atoms; see `cut_unfinished_record`.
void cut_unfinished_movie(const viewer_files& files, std::int64_t atom_count);

}  // namespace sheetmc
