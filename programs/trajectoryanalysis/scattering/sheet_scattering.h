#pragma once

#include <string>
#include <vector>

#include "programs/trajectoryanalysis/scattering/pattern_files.h"

namespace sheetmc {

/// A sheet's scattering in the face-on plane, q = (a dqx, b dqy, 0) with |a| <= nq.x and
/// |b| <= nq.y, and along the transverse line, q = (0, 0, i dqz) with i = 0 ... nq.z.
struct sheet_patterns {
  /// A component of `fixed_spacing` that is 0 stands for 2π over each frame's box edge.
  sheet_patterns(pattern_shape shape, int_triple sizes, double_triple fixed_spacing);

  int_triple nq;
  double_triple qspace;
  pattern faceon;  ///< only a >= 0: the intensity at -q is that at q
  pattern transverse;
  std::int64_t frames = 0;
  double_triple boxsum;

  double_triple spacing_in(const double_triple& box) const;
  double_triple mean_box() const { return boxsum / static_cast<double>(frames); }

  void add_frame(std::span<const atom> atoms, const double_triple& box);

  /// Calls visit(qx, qy, row) for the whole face-on plane, labelled by the mean box.
  template <class Visit>
  void for_each_faceon(Visit visit) const {
    const double_triple dq = spacing_in(mean_box());
    const q_grid stored = {.ny = nq.y};
    for (int a = -nq.x; a <= nq.x; ++a)
      for (int b = -nq.y; b <= nq.y; ++b)
        visit(a * dq.x, b * dq.y, faceon.row(a < 0 ? stored.index(-a, -b) : stored.index(a, b)));
  }
};

/// The reconstructed atoms of a frame. Wave vectors along z need not fit the box, so each bilayer
/// is made whole, at the image that leaves its first node where it is.
std::vector<atom> scattering_atoms(const configuration& frame,
                                   const allatom_geometry& geometry = {});

/// The type and the leaf of every atom, in order. Returns their number.
std::int64_t count_allatom_atoms_atomid(const configuration& frame, std::vector<int>& types,
                                        std::vector<int>& leaves);

inline void poormansxrd_fromcoord_bin_leafid_allatom_no3d_resolutionlimited(
    sheet_patterns& patterns, const configuration& frame, const allatom_geometry& geometry = {}) {
  patterns.add_frame(scattering_atoms(frame, geometry), frame.box_dimension);
}

/// Prints the mean box and writes the face-on plane.
void write_faceon(const std::string& base, const sheet_patterns& patterns,
                  const pattern_scale& scale);

/// The same, and its average over rings of |q| as "<base>.radav".
void output_2d_xrd_leaves_resolutionlimited_andradav(const std::string& base,
                                                     const sheet_patterns& patterns,
                                                     double ringwidth, const pattern_scale& scale);

/// Writes the rows of a line of wave vectors 0, dq, ..., last dq, summed over `frames`.
void write_line(const std::string& base, const pattern& sums, int last, double dq,
                std::int64_t frames, const pattern_scale& scale);

/// Writes the transverse line.
void output_1d_xrd_leaves_resolutionlimited(const std::string& base, const sheet_patterns& patterns,
                                            const pattern_scale& scale);

}  // namespace sheetmc
