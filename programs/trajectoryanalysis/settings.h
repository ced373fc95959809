/*
 * Carries the choices of one analysis run, from the input and its layout to bin widths and
 * thresholds, and decides from them which frames of the trajectory count.
 */
#pragma once

#include <string>

#include "core/support/options.h"
#include "programs/trajectoryanalysis/histogram.h"
#include "programs/trajectoryanalysis/node_pairs.h"
#include "programs/trajectoryanalysis/trajectory_reader.h"

namespace sheetmc {

/// The options of the analysis, under their own names; see docs/options.md.
struct analysis_settings {
  std::string trajectoryfile, directory;
  trajectory_layout layout;
  std::int64_t mincycle, nframes;

  bool doxrdallatom, dobackbone, dosidechain, dogr;
  bool dophendotproduct, dochargeddotproduct, doallatomxyz;

  int xrdcode;
  double xrdqspace, maxq;
  bin_range backbone_lengths, backbone_cosines;
  double grbinwidth, dpbinwidth;
  by_pair_class<double> phenthresholds;
  double chargedthreshold, chargedouterthreshold;

  // Frames are numbered from 0.
  bool may_select(std::int64_t frame, std::int64_t total) const { return frame >= total - nframes; }
  // Both limits must hold. With 10 frames and `nframes` 3, only frames 7, 8 and 9 can pass, and
  // those before `mincycle` still drop out; when `nframes` exceeds the total, the cycle alone
  // decides.
  bool selects(std::int64_t frame, std::int64_t total, std::int64_t cycle) const {
    return may_select(frame, total) && cycle >= mincycle;
  }
};

analysis_settings read_analysis_settings(command_line words);

}  // namespace sheetmc
