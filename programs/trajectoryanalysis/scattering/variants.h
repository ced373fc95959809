#pragma once

#include "programs/trajectoryanalysis/scattering/binned_pattern.h"
#include "programs/trajectoryanalysis/scattering/sheet_scattering.h"

// Other ways to sample and to write a pattern. Library routines: no program calls them.
//
// Every accumulator adds one frame. "Given" atoms lie in leaves 0 and 1 and need a shape of two
// classes. Bins, their labels and their normalisation are those of `binned_pattern`; q_parallel is
// the length of q in the xy plane. The lattice of a box is q = 2π (a/Lx, b/Ly, c/Lz).

namespace sheetmc {

/// Patterns of wave vectors in space, in bins 0 to n of each coordinate (-n to n of qx and qy).
/// `binwidth` 0 asks for the spacing of the lattice, and ends the run unless the box is a cube.
struct space_patterns {
  space_patterns(pattern_shape shape, int n, double binwidth);

  int last_bin;
  double qspace;
  binned_pattern by_components;  ///< (qx, qy, qz)
  binned_pattern by_cylinder;    ///< (q_parallel, qz)
  binned_pattern by_magnitude;   ///< |q|
  /// |q|, with each wave vector weighted by 2/π times the geometric factor q_parallel/|q|, which
  /// is taken as 0 at q = 0.
  binned_pattern weighted;
  std::int64_t frames = 0;
};

/// Given atoms, on the lattice of the box in x and y and at qz = 0, 1, ..., n bin widths.
void poormansxrd_fromposition_bin_leaves(space_patterns& patterns, std::span<const atom> atoms,
                                         const double_triple& box);

// On the whole lattice of the box.

/// The reconstructed atoms.
void poormansxrd_fromcoord_bin_leafid_allatom(space_patterns& patterns, const configuration& frame);
/// The nodes themselves, by `nodetype` and `leafid`.
void poormansxrd_fromcoord_bin_leafid(space_patterns& patterns, const configuration& frame);

/// The lattice's face-on plane and its transverse line (qz >= 0), each in bins 0 to n of |q|.
struct ring_patterns {
  ring_patterns(pattern_shape shape, int n, double binwidth);

  int last_bin;
  double qspace;
  binned_pattern faceon, transverse;
};

/// The reconstructed atoms, with the same rule for a bin width of 0.
void poormansxrd_fromcoord_bin_leafid_allatom_no3d(ring_patterns& patterns,
                                                   const configuration& frame);

/// Given atoms, in the plane and on the line of `sheet_patterns`.
inline void poormansxrd_fromposition_bin_leaves_no3d_resolutionlimited(sheet_patterns& patterns,
                                                                       std::span<const atom> atoms,
                                                                       const double_triple& box) {
  patterns.add_frame(atoms, box);
}

/// The orders 0 to n of a stack, q = (0, 0, 2π i/period).
struct stack_pattern {
  stack_pattern(pattern_shape shape, int n, double period);

  int last_order;
  double dqz;
  pattern sums;
  std::int64_t frames = 0;
};

/// Given atoms.
void poormansxrd_fromposition_bin_leaves_stack_resolutionlimited(stack_pattern& stack,
                                                                 std::span<const atom> atoms);

/// X-ray and neutron files, per frame and monomer.
inline void output_stack_xrd_leaves_resolutionlimited(const std::string& base,
                                                      const stack_pattern& stack,
                                                      const pattern_scale& scale) {
  write_line(base, stack.sums, stack.last_order, stack.dqz, stack.frames, scale);
}

// The writers below write the three X-ray files only.

/// Any pattern binned by |q|.
inline void output_1d_xrd_leaves(const std::string& base, const binned_pattern& by_magnitude,
                                 const pattern_scale& scale) {
  write_binned(base, by_magnitude, scale.xray_only());
}

/// The bins of (q_parallel, qz).
inline void output_2d_xrd_leaves(const std::string& base, const space_patterns& patterns,
                                 const pattern_scale& scale) {
  write_binned(base, patterns.by_cylinder, scale.xray_only());
}

/// The bins of (qx, qy, qz).
inline void output_3d_xrd_leaves(const std::string& base, const space_patterns& patterns,
                                 const pattern_scale& scale) {
  write_binned(base, patterns.by_components, scale.xray_only());
}

/// The bins of (q_parallel, 0), labelled by q_parallel.
void output_1d_xrd_from2d_z0_leaves(const std::string& base, const space_patterns& patterns,
                                    const pattern_scale& scale);

/// The bins of (qx, qy, 0), labelled by qx and qy.
void output_2d_xrd_from3d_z0_leaves(const std::string& base, const space_patterns& patterns,
                                    const pattern_scale& scale);

/// The same for bins that are the points of the lattice: divided by the frames, not by the counts.
void output_2d_xrd_from3d_z0_leaves_resolutionlimited(const std::string& base,
                                                      const space_patterns& patterns,
                                                      const pattern_scale& scale);

/// Prints the mean box and writes the face-on plane, without a radial average.
inline void output_2d_xrd_leaves_resolutionlimited(const std::string& base,
                                                   const sheet_patterns& patterns,
                                                   const pattern_scale& scale) {
  write_faceon(base, patterns, scale.xray_only());
}

}  // namespace sheetmc
