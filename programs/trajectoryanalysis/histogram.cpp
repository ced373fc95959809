/*
 * Sizes bin ranges from option values and writes one- and two-dimensional histograms as text.
 */
#include "programs/trajectoryanalysis/histogram.h"

#include "core/support/options.h"

namespace sheetmc {

bin_range bins_across(double lower, double span, double width, const char* options, double most) {
  // A remainder of the span stays uncovered: a span of 2 from -1 with width 0.3 gives 6 bins,
  // ending at 0.8.
  const double count = std::floor(span / width);
  // The negated test also refuses a count that is not a number, before the conversion to int.
  if (!(count >= 1 && count <= most))
    refuse_option(options, formatted("would give %g bins; there must be 1 to %g", count, most));
  return {lower, width, static_cast<int>(count)};
}

void write_density(const std::string& path, const histogram& values, double factor) {
  write_bins(path, values.bins, [&](text_buffer& line, int bin) {
    line << ' ' << eight_digits{factor * values.density(bin)};
  });
}

void write_density(const std::string& path, const histogram2d& values) {
  text_buffer text;
  for (int i = 0; i < values.rows.count; ++i)
    for (int j = 0; j < values.columns.count; ++j)
      text << values.rows.centre(i) << ' ' << values.columns.centre(j) << ' '
           << eight_digits{values.density(i, j)} << '\n';
  write_file(path, opening::anew, text);
}

}  // namespace sheetmc
