#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/support/allocation.h"
#include "core/support/output_file.h"
#include "core/support/text_buffer.h"

namespace sheetmc {

/// Equal, half-open bins from `lower` up.
struct bin_range {
  double lower = 0;
  double width = 1;
  int count = 0;

  /// It may lie outside the range; it does for a value that is not a number.
  int index_of(double value) const {
    const double index = std::floor((value - lower) / width);
    return index > -1e9 ? static_cast<int>(std::min(index, 1e9)) : -1'000'000'000;
  }
  bool contains(int index) const { return index >= 0 && index < count; }
  decimals centre(int index) const { return {(index + 0.5) * width + lower, 3}; }
};

/// As many bins of `width` as fit into `span`. Ends the run, naming `options`, if that is none or
/// more than `most`.
bin_range bins_across(double lower, double span, double width, const char* options,
                      double most = 1e7);

/// count / total, or 0 for a table without entries.
inline double share_of(std::int64_t count, std::int64_t total) {
  return total == 0 ? 0 : static_cast<double>(count) / static_cast<double>(total);
}

struct histogram {
  explicit histogram(bin_range range = {}) : bins(range), counts(range.count) {}

  bin_range bins;
  table<std::int64_t> counts;
  std::int64_t entries = 0;  ///< those outside the bins included

  void add_to_bin(int index) {
    ++entries;
    if (bins.contains(index)) ++counts[index];
  }
  void add(double value) { add_to_bin(bins.index_of(value)); }

  /// For a value that cannot exceed ±limit, such as a cosine: at the limit, or past it by rounding,
  /// it goes into the end bin.
  void add_bounded(double value, double limit = 1) {
    const int index = bins.index_of(value);
    const bool at_limit = std::abs(value) > limit - 1e-12;
    add_to_bin(at_limit ? std::clamp(index, 0, bins.count - 1) : index);
  }

  double density(int index) const { return share_of(counts[index], entries) / bins.width; }
};

struct histogram2d {
  histogram2d(bin_range row_bins, bin_range column_bins)
      : rows(row_bins),
        columns(column_bins),
        counts(static_cast<std::size_t>(rows.count) * columns.count) {}

  bin_range rows, columns;
  table<std::int64_t> counts;
  std::int64_t entries = 0;

  void add_to_bin(int row, int column) {
    ++entries;
    ++counts[row * columns.count + column];
  }
  double density(int row, int column) const {
    return share_of(counts[row * columns.count + column], entries) / rows.width / columns.width;
  }
};

/// One line for each bin: its centre, and then what `add_values(text, bin)` adds.
template <class AddValues>
void write_bins(const std::string& path, const bin_range& bins, AddValues add_values) {
  text_buffer text;
  for (int bin = 0; bin < bins.count; ++bin) {
    add_values(text << bins.centre(bin), bin);
    text << '\n';
  }
  write_file(path, opening::anew, text);
}

/// Lines of a bin's centre and its density times `factor`.
void write_density(const std::string& path, const histogram& values, double factor = 1);

/// Lines of the two centres and the density.
void write_density(const std::string& path, const histogram2d& values);

}  // namespace sheetmc
