#pragma once

#include <array>
#include <string>

#include "core/model/configuration.h"
#include "programs/trajectoryanalysis/histogram.h"

// Distributions of the internal coordinates of core/model/local_geometry.h.

namespace sheetmc {

struct backbone_histograms {
  bin_range lengths, cosines;

  histogram normr{lengths};
  histogram rleftdotn{cosines}, rrightdotn{cosines}, tripleproduct{cosines};
  histogram2d normr_rleftdotn{lengths, cosines}, normr_rrightdotn{lengths, cosines};
  histogram2d tripleproduct_rleftdotn{cosines, cosines}, tripleproduct_rrightdotn{cosines, cosines};
};

/// Adds one frame; a value outside its bins ends the run.
void backbone_histo(backbone_histograms& histograms, const configuration& frame);

/// Writes eight files whose names begin with `base`, and clears the histograms.
void output_backbone_histo(const std::string& base, backbone_histograms& histograms);

struct sidechain_histograms {
  struct of_type {
    histogram rparallel{{-2, 0.08, 100}};
    histogram rperp{{0, 0.05, 100}};
    histogram rdotn{{-1, 0.07, 100}};
    histogram ndotn{{-1, 0.02, 100}};
  };
  std::array<of_type, Nmodelled_types> types;
};

/// Adds one frame. A value outside its bins is left out, but counts in the normalisation.
void sidechain_histo(sidechain_histograms& histograms, const configuration& frame);

/// Writes four files whose names begin with `base`, with a column for each type of side chain.
void output_sidechain_histo(const std::string& base, const sidechain_histograms& histograms);

}  // namespace sheetmc
