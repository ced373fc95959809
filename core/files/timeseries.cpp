#include "core/files/timeseries.h"

#include <span>
#include <utility>

#include "core/support/output_file.h"
#include "core/support/text_buffer.h"

namespace sheetmc {
namespace {

void append_line(const std::string& path, timeseries_sums& sums, const chemistry_counts& counts,
                 timeseries_line line, int Nclasses) {
  text_buffer text;
  const auto take_mean = [&](double& sum, double factor, int divisor) {
    text << '\t' << decimals{std::exchange(sum, 0) * factor * line.scale / divisor, 8};
  };
  energycomponents& energy = sums.energy;
  const int N = counts.Ncounted;

  text << line.cycle;
  take_mean(energy.backbonebonded, 1, N);
  take_mean(energy.sidechainbonded, 1, N);
  const std::array classes = {&energy.intrachain, &energy.interchain, &energy.interleaf,
                              &energy.intersheet};
  for (nonbondedcomponents* pairs : std::span(classes).first(Nclasses))
    for (double* sum : {&pairs->phenyl, &pairs->hard, &pairs->likecharged, &pairs->unlikecharged})
      take_mean(*sum, 0.5, N);  // each pair was booked twice
  for (int t = 0; t < counts.Ntypes; ++t) {
    take_mean(energy.transferenergy[t], 1, N);
    take_mean(energy.surfaceenergy[t], 1, N);
  }
  for (int t = 0; t < counts.Ntypes; ++t) take_mean(sums.typedepth[t], 1, counts.Npertype[t]);
  for (const auto axis : axes) take_mean(sums.boxsum.*axis, 1, 1);
  text << '\t' << line.elapsed << '\n';
  write_file(path, opening::append, text);
}

}  // namespace

void output_timeseries(const std::string& path, timeseries_sums& sums,
                       const chemistry_counts& counts, timeseries_line line) {
  append_line(path, sums, counts, line, 2);
}

void output_timeseries_leaves(const std::string& path, timeseries_sums& sums,
                              const chemistry_counts& counts, timeseries_line line) {
  append_line(path, sums, counts, line, 3);
}

void output_timeseries_sheets(const std::string& path, timeseries_sums& sums,
                              const chemistry_counts& counts, timeseries_line line) {
  append_line(path, sums, counts, line, 4);
}

}  // namespace sheetmc
