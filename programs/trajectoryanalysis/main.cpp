// trajectoryanalysis: scattering patterns, histograms and pair distributions of a trajectory.
//
// The file is read three times, one frame at a time: to check and count its frames, to find the
// mean box of those selected, which sizes the tables, and to analyse them.

#include <cinttypes>
#include <cstdio>

#include "core/support/program.h"
#include "core/viewer/allatom_viewer.h"
#include "programs/trajectoryanalysis/analyses.h"

namespace sheetmc {
namespace {

std::int64_t count_frames(const analysis_settings& settings) {
  trajectory_reader reader(settings.trajectoryfile, settings.layout);
  std::int64_t total = 0;
  while (reader.input_trajectory_blank()) ++total;
  // The later steps rely on at least one frame: one is read before the main loop starts.
  if (total == 0) my_exit(settings.trajectoryfile + " holds no complete frame");
  return total;
}

frame_selection select_frames(const analysis_settings& settings, std::int64_t total) {
  trajectory_reader reader(settings.trajectoryfile, settings.layout);
  frame_selection selection;
  // The first pass fixed `total`, so frames appended to the file since then are not taken in.
  for (std::int64_t f = 0; f < total && reader.input_trajectory_box(); ++f) {
    if (!settings.selects(f, total, reader.cycle())) continue;
    // The count is still 0 at the first selected frame, which therefore sets the first cycle.
    if (selection.count++ == 0) selection.first_cycle = reader.cycle();
    selection.boxsum += reader.box();
  }
  // mean_box divides by the count, so an empty selection has to end the run here.
  if (selection.count == 0)
    my_exit(formatted("no frame is selected: -mincycle is %" PRId64
                      " and %s ends at cycle %" PRId64,
                      settings.mincycle, settings.trajectoryfile.c_str(), reader.cycle()));
  reader.input_trajectory_blank();  // a frame that is cut short may still give its cycle
  selection.last_cycle = reader.cycle();
  return selection;
}

void trajectoryanalysis(command_line words) {
  std::printf("trajectoryfile: %s\n", loadparam(words, "-trajectoryfile", "0").s);
  const analysis_settings settings = read_analysis_settings(words);

  const std::int64_t total = count_frames(settings);
  std::printf("total frames %" PRId64 "\n", total);
  const frame_selection selection = select_frames(settings, total);
  const double_triple box = selection.mean_box();
  std::printf("average box dimensions %f, %f, %f\n", box.x, box.y, box.z);

  trajectory_reader reader(settings.trajectoryfile, settings.layout);
  configuration frame = assign_monomerid_and_chainlength(settings.layout);
  // Without nodes, just the box is read and `frame` keeps the nodes of an earlier frame.
  const auto read_frame = [&](bool with_nodes) {
    if (!(with_nodes ? reader.input_frame(frame) : reader.input_trajectory_box()))
      my_exit(settings.trajectoryfile + " was shortened while it was being read");
  };
  // The first frame is read in full ahead of the loop because the tables need its leaves and atom
  // counts. The loop therefore skips the read at f = 0.
  read_frame(true);
  analyses tables(settings, selection, frame);
  std::printf("allatoms=%" PRId64 "\n", count_allatom_atoms(frame));

  const std::string movie_stem = settings.directory + "/vmd.allatom.fromtrajectory";
  viewer_files movie = {movie_stem + ".xyz", movie_stem + ".source"};
  for (std::int64_t f = 0; f < total; ++f) {
    // The cycle of a frame is not known until it is read, so may_select decides beforehand whether
    // its nodes are needed and `selects` decides afterwards. may_select must accept whatever
    // `selects` could accept; otherwise add_frame would be given old nodes.
    if (f > 0) read_frame(settings.doallatomxyz || settings.may_select(f, total));
    // The movie takes each frame, selected or not, so this stands before the selection test.
    if (settings.doallatomxyz) output_xyz_allatom(movie, frame);
    if (!settings.selects(f, total, reader.cycle())) continue;
    std::printf("frame %" PRId64 " of %" PRId64 "\n", f, total);
    // Progress shows at once even when the output goes to a file or a pipe.
    std::fflush(stdout);
    tables.add_frame(frame);
  }
  tables.write_tables();
}

}  // namespace
}  // namespace sheetmc

int main(int argc, char** argv) {
  return sheetmc::run_program(argc, argv, sheetmc::trajectoryanalysis);
}
