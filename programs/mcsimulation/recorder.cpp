/*
 * Keeps the output files of a run in step with its cycle count. Construction checks the paths and
 * prepares the files, after which end_cycle() drives all sampling and writing. Samples gather in
 * members until a line is due; frames and restarts are written only at some of the time-series
 * lines. The record carries the counters of earlier runs onward, so that a continued run does not
 * start its schedule over.
 */
#include "programs/mcsimulation/recorder.h"

#include "core/files/trajectory.h"
#include "core/viewer/allatom_viewer.h"
#include "core/viewer/cg_viewer.h"
#include "core/viewer/reconstruction.h"
#include "energy/components.h"

namespace sheetmc {

recorder::recorder(const system_state& state, const run_record& record,
                   const run_settings& settings, clock_seed& seed)
    : state_(state),
      record_(record),
      settings_(settings),
      seed_(seed),
      timeseries_(settings.base + "/timeseries"),
      trajectory_(settings.base + "/trajectory"),
      com_(settings.base + "/com"),
      pull_(settings.base + "/pull"),
      restart_(settings.base + "/coord"),
      cg_{settings.base + "/vmd.cg.xyz", settings.base + "/vmd.cg.source", record.counters.frame},
      allatom_{settings.base + "/vmd.allatom.xyz", settings.base + "/vmd.allatom.source",
               record.counters.frame},
      extension_(start_displacement(state.config, 0)) {
  require_writable_files();
  cut_unfinished_records();
  // Frame and cycle are tested separately because `-resetframe` clears the frame alone: such a run
  // writes a first frame again but keeps its time series.
  if (record_.counters.frame == 0) write_frame();
  if (record_.counters.cycle == 0) {
    if (settings_.pull) deletefile(pull_);
    deletefile(timeseries_);
    deletefile(com_);
  }
  // Set last, so that preparing the files does not count as elapsed time.
  started_ = std::time(nullptr);
}

void recorder::require_writable_files() const {
  for (const std::string& path :
       {trajectory_, timeseries_, com_, cg_.xyz, cg_.script, allatom_.xyz, allatom_.script})
    require_writable(path);
  if (settings_.pull) require_writable(pull_);
  require_replaceable(restart_);
}

void recorder::cut_unfinished_records() const {
  const configuration& config = state_.config;
  if (record_.counters.frame > 0) {
    cut_unfinished_trajectory_frame(trajectory_, config);
    cut_unfinished_movie(cg_, count_cg_atoms(config));
    cut_unfinished_movie(allatom_, count_allatom_atoms(config));
  }
  if (record_.counters.cycle > 0) {
    cut_unfinished_timeseries_line(timeseries_, record_.counts, Nclasses());
    // Only a system of one chain adds lines to this file, so only then can one be unfinished.
    if (is_single_chain()) cut_unfinished_com_line(com_);
    if (settings_.pull) cut_unfinished_pull_line(pull_);
  }
}

bool recorder::end_cycle() {
  // Counting comes first: a new run begins at cycle 1, and cycle 0 is not sampled.
  const std::int64_t cycle = ++record_.counters.cycle;
  if (settings_.pull) sample_pull(*settings_.pull);
  // Sampling precedes writing, so a line includes the sample of its own cycle. As a cycle that
  // writes also samples, the division by the sample count never meets 0.
  if (settings_.energy.samples_at(cycle)) sample_energy();
  if (settings_.energy.writes_at(cycle)) {
    const std::time_t now = std::time(nullptr);
    write_timeseries_line(now);
    // Both schedules must agree. With a line every 1000 cycles and a movie cycle of 1500, frames
    // come at 3000, 6000 and so on.
    if (cycle % settings_.moviecycle == 0) {
      seed_.reseed(now);
      write_frame();
      write_restart(now);
      if (is_single_chain()) output_com(com_, centre_, cycle, state_.config.box_dimension);
      // The clock is read again because writing takes time too. The limit is tested only at these
      // points, so a run can exceed it by the time between two of them.
      if (settings_.max_seconds > 0 &&
          std::difftime(std::time(nullptr), started_) > settings_.max_seconds)
        return false;
    }
  }
  return true;
}

void recorder::sample_energy() {
  calc_cellstruct_leafid(sums_, state_);
  ++Nsamples_;
  if (is_single_chain()) calc_com_trajectory(state_.config, centre_);
}

void recorder::write_timeseries_line(std::time_t now) {
  // A largest leaf id of 0 gives 2 classes, 1 gives 3, and 2 or more gives 4; the chosen writer
  // has to match that number.
  const int classes = Nclasses();
  const auto write = classes == 4   ? output_timeseries_sheets
                     : classes == 3 ? output_timeseries_leaves
                                    : output_timeseries;
  // The first line of a continued run may have fewer samples than `-calcsperoutput`.
  write(timeseries_, sums_, record_.counts,
        {record_.counters.cycle, 1 / static_cast<double>(Nsamples_), elapsed_at(now)});
  Nsamples_ = 0;
}

void recorder::write_frame() {
  output_trajectory(trajectory_, state_.config, record_.counters.cycle, record_.counters.frame);
  output_xyz_cg(cg_, state_.config, cg_radii::of_hard_cores(state_.field.energy));
  output_xyz_allatom(allatom_, state_.config);
}

void recorder::write_restart(std::time_t now) {
  // The new total goes into a copy. Stored in the member, it would be added to again by the next
  // elapsed_at(), which would count this run's time twice.
  run_record present = record_;
  present.counters.elapsed = elapsed_at(now);
  output_coords(restart_, state_.config, present);
}

// The pull has a schedule apart from the energy: its defaults of 10 and 100 sample every 10 cycles
// and write every 1000.
void recorder::sample_pull(const sampling& schedule) {
  const configuration& config = state_.config;
  const std::int64_t cycle = record_.counters.cycle;
  if (schedule.samples_at(cycle))
    calc_displacement(extension_, config.box_dimension.x, config.backbone(0, 0),
                      config.backbone(0, config.chainlength(0) - 1));
  if (schedule.writes_at(cycle)) output_displacement_timeseries(pull_, cycle, extension_);
}

// Earlier runs of 3600 seconds and 50 seconds of this one give 3650.
std::int64_t recorder::elapsed_at(std::time_t now) const {
  // The clock may have been set back.
  return std::max<std::int64_t>(0, record_.counters.elapsed + now - started_);
}

}  // namespace sheetmc
