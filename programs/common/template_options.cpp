/*
 * Turns command-line words into the lattice scalars, the backbone pose and the leaf stacking of a
 * template, with a default passed along as text for each option.
 */
#include "programs/common/template_options.h"

#include <algorithm>

namespace sheetmc {

void read_template_scalars(command_line words, sheet_lattice& lattice) {
  lattice.boxheight = real_option(words, "-boxheight", "100", must_be::positive);
  // The clamp precedes the cast because converting a double beyond the range of int is undefined;
  // the cast drops a fraction, so 1.9 gives 1.
  lattice.phenylcode =
      static_cast<int>(std::clamp(real_option(words, "-phenylcode", "1"), -1e9, 1e9));
}

backbone_pose read_backbone_pose(command_line words, const pose_defaults& defaults) {
  return {real_option(words, "-backbonezzigzag", defaults.zigzag),
          real_option(words, "-backbonenz", defaults.nz, must_be::cosine),
          real_option(words, "-backbonephi", defaults.phi)};
}

leaf_stacking read_leaf_stacking(command_line words) {
  return {real_option(words, "-leafspacing", "10"), real_option(words, "-leafxoffsetfrac", "1"),
          real_option(words, "-leafyoffsetfrac", "1"), int_option(words, "-leafsymmetry", "1")};
}

}  // namespace sheetmc
