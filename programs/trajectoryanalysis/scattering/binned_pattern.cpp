/*
 * Averages rows of intensities over bins of the coordinates of q and writes the means. The bins
 * lie in one flat array: add folds the bin numbers of the coordinates into an index and labels
 * unfolds it, so both must take the ranges in the same order.
 */
#include "programs/trajectoryanalysis/scattering/binned_pattern.h"

#include <utility>

namespace sheetmc {
namespace {

std::size_t count_bins(const std::vector<index_range>& ranges) {
  std::size_t count = 1;
  for (const index_range range : ranges) count *= range.size();
  return count;
}

}  // namespace

binned_pattern::binned_pattern(pattern_shape shape, double binwidth,
                               std::vector<index_range> bin_ranges)
    : width(binwidth),
      ranges(std::move(bin_ranges)),
      counts(count_bins(ranges)),
      sums(shape, counts.size()) {}

void binned_pattern::add(std::initializer_list<double> coordinates, std::span<const double> row,
                         double factor) {
  std::size_t index = 0;
  auto range = ranges.begin();
  for (const double q : coordinates) {
    // With width 0.1, q = 0.26 gives floor(3.1) = 3, labelled 0.3. The range is checked before the
    // cast, which is undefined for values that do not fit an int.
    const double bin = std::floor(q / width + 0.5);
    if (!(bin >= range->first && bin < range->past)) return;  // NaN has no bin either
    // For ranges {-2, 3} and {0, 3}, bins (1, 2) give 3 * 3 + 2 = 11.
    index = index * range->size() + (static_cast<int>(bin) - range->first);
    ++range;
  }
  sums.add_to_row(index, row, factor);
  ++counts[index];
}

std::vector<double> binned_pattern::labels(std::size_t i) const {
  std::vector<double> result(ranges.size());
  // Undoes the folding from the last coordinate: 11 % 3 = 2, then 11 / 3 = 3 and -2 + 3 = 1.
  for (std::size_t k = ranges.size(); k-- > 0; i /= ranges[k].size())
    result[k] = (ranges[k].first + static_cast<int>(i % ranges[k].size())) * width;
  return result;
}

void write_binned(const std::string& base, const binned_pattern& binned,
                  const pattern_scale& scale) {
  pattern_files files(base, binned.sums.shape(), scale);
  for (std::size_t i = 0; i < binned.counts.size(); ++i)
    files.add_line(binned.labels(i), binned.sums.row(i), binned.counts[i]);
  files.close();
}

}  // namespace sheetmc
