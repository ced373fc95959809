/*
 * Turns the sums gathered since the last line into one tab-separated line of means, zeroing each
 * sum as it is written. The three output functions differ only in how many relation classes they
 * include. The cutting function builds a sample line with the same code, so its idea of a complete
 * line follows any change in the columns.
 */
#include "core/files/timeseries.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/support/output_file.h"
#include "core/support/text_buffer.h"
#include "core/support/unfinished_record.h"

namespace sheetmc {
namespace {

text_buffer take_line(timeseries_sums& sums, const chemistry_counts& counts, timeseries_line line,
                      int Nclasses) {
  text_buffer text;
  const auto take_mean = [&](double& sum, double factor, int divisor) {
    // Reads and clears the sum in one step. A pair sum of 40 over 10 samples with 4 monomers gives
    // 40 * 0.5 * 0.1 / 4 = 0.5.
    text << '\t' << decimals{std::exchange(sum, 0) * factor * line.scale / divisor, 8};
  };
  energycomponents& energy = sums.energy;
  const int N = counts.Ncounted;

  text << line.cycle;
  take_mean(energy.backbonebonded, 1, N);
  take_mean(energy.sidechainbonded, 1, N);
  // The order matters: `first(Nclasses)` takes the leading 2, 3 or 4 classes, so a new class
  // belongs at the end.
  const std::array classes = {&energy.intrachain, &energy.interchain, &energy.interleaf,
                              &energy.intersheet};
  for (nonbondedcomponents* pairs : std::span(classes).first(Nclasses))
    for (double* sum : {&pairs->phenyl, &pairs->hard, &pairs->likecharged, &pairs->unlikecharged})
      take_mean(*sum, 0.5, N);  // each pair was booked twice
  for (int t = 0; t < counts.Ntypes; ++t) {
    take_mean(energy.transferenergy[t], 1, N);
    take_mean(energy.surfaceenergy[t], 1, N);
  }
  // Depths are averaged over the nodes of their own type and box edges over samples alone, unlike
  // the energies, which are per counted monomer.
  for (int t = 0; t < counts.Ntypes; ++t) take_mean(sums.typedepth[t], 1, counts.Npertype[t]);
  for (const auto axis : axes) take_mean(sums.boxsum.*axis, 1, 1);
  text << '\t' << line.elapsed << '\n';
  return text;
}

}  // namespace

void output_timeseries(const std::string& path, timeseries_sums& sums,
                       const chemistry_counts& counts, timeseries_line line) {
  write_file(path, opening::append, take_line(sums, counts, line, 2));
}

void output_timeseries_leaves(const std::string& path, timeseries_sums& sums,
                              const chemistry_counts& counts, timeseries_line line) {
  write_file(path, opening::append, take_line(sums, counts, line, 3));
}

void output_timeseries_sheets(const std::string& path, timeseries_sums& sums,
                              const chemistry_counts& counts, timeseries_line line) {
  write_file(path, opening::append, take_line(sums, counts, line, 4));
}

void cut_unfinished_timeseries_line(const std::string& path, const chemistry_counts& counts,
                                    int Nclasses) {
  // Only the tabs of this line count, so blank sums will do. Two classes and three types give 2 +
  // 8 + 6 + 3 + 3 means and the elapsed time, thus 23 tabs and 24 fields.
  timeseries_sums blank;
  const text_buffer sample = take_line(blank, counts, {}, Nclasses);
  std::string form = "#";
  for (auto tabs = std::ranges::count(std::string_view(sample), '\t'); tabs > 0; --tabs)
    form += "\t#";
  cut_unfinished_line(path, {form + '\n'});
}

}  // namespace sheetmc
