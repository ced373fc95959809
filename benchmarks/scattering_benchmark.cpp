// Times the scattering of one frame by the analysis program's kernel and by the direct sum. It
// takes the options of trajectoryanalysis and uses the trajectory's first frame.

#include <benchmark/benchmark.h>

#include <complex>

#include "core/support/program.h"
#include "programs/trajectoryanalysis/analyses.h"

namespace sheetmc {
namespace {

/// A sine and a cosine for every atom at every wave vector. The products of the sums are left out,
/// which only flatters this side.
void direct_sum(const sheet_patterns& patterns, const configuration& frame) {
  const std::vector<atom> atoms = scattering_atoms(frame);
  std::vector<std::array<std::complex<double>, Natom_types>> sums(largest_leafid(frame) + 1);
  const auto sum_at = [&](double_triple q) {
    for (const atom& site : atoms)
      sums[site.leaf][site.type] += std::polar(1.0, dot_product(q, site.r));
    benchmark::DoNotOptimize(sums.data());
    benchmark::ClobberMemory();
  };
  const double_triple dq = patterns.spacing_in(frame.box_dimension);
  for (int a = -patterns.nq.x; a <= patterns.nq.x; ++a)
    for (int b = -patterns.nq.y; b <= patterns.nq.y; ++b) sum_at({a * dq.x, b * dq.y, 0});
  for (int i = 0; i <= patterns.nq.z; ++i) sum_at(i * dq.z * z_axis);
}

void run_benchmarks(command_line words) {
  const analysis_settings settings = read_analysis_settings(words);
  configuration frame = assign_monomerid_and_chainlength(settings.layout);
  if (!trajectory_reader(settings.trajectoryfile, settings.layout).input_frame(frame))
    my_exit("the trajectory holds no frame");
  sheet_patterns patterns = make_sheet_patterns(settings, {1, frame.box_dimension}, frame);

  benchmark::RegisterBenchmark("kernel", [&](benchmark::State& timer) {
    while (timer.KeepRunning())
      poormansxrd_fromcoord_bin_leafid_allatom_no3d_resolutionlimited(patterns, frame);
  })->Unit(benchmark::kSecond);
  benchmark::RegisterBenchmark("direct", [&](benchmark::State& timer) {
    while (timer.KeepRunning()) direct_sum(patterns, frame);
  })->Unit(benchmark::kSecond);
  benchmark::RunSpecifiedBenchmarks();
}

}  // namespace
}  // namespace sheetmc

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  return sheetmc::run_program(argc, argv, sheetmc::run_benchmarks);
}
