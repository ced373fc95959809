#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include "programs/trajectoryanalysis/scattering/pattern_files.h"

namespace sheetmc {

/// A pattern averaged over bins of one, two or three coordinates of q. A coordinate falls into bin
/// floor(q/width + 0.5), which is labelled bin * width; what lies beyond the last bin is dropped.
/// The tables hold each bin's sum divided by its count of wave vectors and by the monomers.
struct binned_pattern {
  /// `bin_ranges` has the bin numbers of each coordinate; the last coordinate runs fastest.
  binned_pattern(pattern_shape shape, double binwidth, std::vector<index_range> bin_ranges);

  double width;
  std::vector<index_range> ranges;
  std::vector<std::int64_t> counts;
  pattern sums;

  void add(std::initializer_list<double> coordinates, std::span<const double> row,
           double factor = 1);

  /// The labels of the i-th bin.
  std::vector<double> labels(std::size_t i) const;
};

void write_binned(const std::string& base, const binned_pattern& binned,
                  const pattern_scale& scale);

}  // namespace sheetmc
