#pragma once

#include <optional>

#include "programs/trajectoryanalysis/geometry_histograms.h"
#include "programs/trajectoryanalysis/pair_histograms.h"
#include "programs/trajectoryanalysis/scattering/sheet_scattering.h"
#include "programs/trajectoryanalysis/settings.h"

namespace sheetmc {

/// What must be known of the selected frames before they are analysed.
struct frame_selection {
  std::int64_t count = 0;
  double_triple boxsum;
  std::int64_t first_cycle = 0;
  std::int64_t last_cycle = 0;  ///< of the file, selected or not

  double_triple mean_box() const { return boxsum / static_cast<double>(count); }
};

/// Empty scattering patterns that reach 1.2 times `-maxq`. Ends the run if they would be absurdly
/// large.
sheet_patterns make_sheet_patterns(const analysis_settings& settings,
                                   const frame_selection& selection,
                                   const configuration& first_frame);

/// The analyses that are switched on.
class analyses {
 public:
  /// Ends the run if a table would be absurdly large or the directory cannot be written.
  analyses(const analysis_settings& settings, const frame_selection& selection,
           const configuration& first_frame);

  void add_frame(const configuration& frame);
  void write_tables();

 private:
  std::string path_of(const char* kind) const;
  void write_pair_distributions(const pair_distances& distances) const;

  const analysis_settings& settings_;
  frame_selection selection_;
  int Nmonomers_;

  struct charged_shells {
    orientation_shell inner, outer;
  };
  std::optional<sheet_patterns> scattering_;
  std::optional<backbone_histograms> backbone_;
  std::optional<sidechain_histograms> sidechains_;
  std::optional<pair_distances> distances_;
  std::optional<pair_orientations> phenyls_;
  std::optional<charged_shells> charged_;
};

}  // namespace sheetmc
