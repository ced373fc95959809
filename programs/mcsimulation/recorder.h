#pragma once

#include <algorithm>
#include <ctime>
#include <string>

#include "core/files/chain_observables.h"
#include "core/files/configuration_file.h"
#include "core/files/timeseries.h"
#include "core/viewer/viewer_files.h"
#include "programs/mcsimulation/clock_seed.h"
#include "programs/mcsimulation/settings.h"

namespace sheetmc {

/// Counts the cycles of a run, samples it and writes its files on schedule.
class recorder {
 public:
  /// Ends the run, touching no file, unless all can be written. Then cuts off what a killed run
  /// left unfinished, writes the first frame if there is none yet, empties the series of a run at
  /// cycle 0 and starts the clock.
  recorder(const system_state& state, const run_record& record, const run_settings& settings,
           clock_seed& seed);

  /// Counts one cycle and does what is due. False means that the wall-clock limit has passed, and
  /// that the restart file has just been written.
  bool end_cycle();

  void write_final_restart() { write_restart(std::time(nullptr)); }

 private:
  void require_writable_files() const;
  void cut_unfinished_records() const;
  void sample_energy();
  void write_timeseries_line(std::time_t now);
  void write_frame();
  void write_restart(std::time_t now);
  void sample_pull(const sampling& schedule);
  std::int64_t elapsed_at(std::time_t now) const;
  bool is_single_chain() const { return state_.config.Nchains() == 1; }
  /// Of pairs in the time series: two within a leaf, one between leaves and one between bilayers.
  int Nclasses() const { return 2 + std::min(largest_leafid(state_.config), 2); }

  const system_state& state_;
  run_record record_;  ///< its elapsed time stays that of the earlier runs
  run_settings settings_;
  clock_seed& seed_;
  std::time_t started_ = 0;

  std::string timeseries_, trajectory_, com_, pull_, restart_;
  viewer_files cg_, allatom_;

  timeseries_sums sums_;
  std::int64_t Nsamples_ = 0;
  com_samples centre_;
  displacement extension_;
};

}  // namespace sheetmc
