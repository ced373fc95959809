#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/support/options.h"
#include "moves/box_shape.h"

namespace sheetmc {

/// The options that say which moves are tried, how often and how far.
struct move_settings {
  double kT;
  pressure load;
  double maxtranslate, maxrotate, maxlogaspect;

  double translatefreq, aspectfreq;
  double wholepolymertranslatefreq, wholepolymerrotatefreq;
  double wholebilayertranslatefreq, shiftbilayergapfreq;
  double reptatefreq, surgeryfreq;  ///< taken from the rotations and given to no move
  int maxsurgery;

  std::optional<double> pullforce;  ///< on chain 0, with `-pulling 1`

  bool dovmmc;
  double maxrotatevmmc, maxrforvmmc;
  int maxneighbors, maxfrustratedlinks;  ///< with `dovmmc` only
};

/// A sample every `calccycle` cycles and a line every `calcsperoutput` samples.
struct sampling {
  std::int64_t calccycle, calcsperoutput;

  bool samples_at(std::int64_t cycle) const { return cycle % calccycle == 0; }
  bool writes_at(std::int64_t cycle) const {
    return samples_at(cycle) && cycle / calccycle % calcsperoutput == 0;
  }
};

/// The options that say how long the run is and what it writes when.
struct run_settings {
  std::string base;
  std::int64_t cycles;
  sampling energy;
  std::optional<sampling> pull;
  std::int64_t moviecycle;  ///< a frame is written only together with a time-series line
  double max_seconds;       ///< of wall-clock time; no limit unless positive
};

force_field read_simulation_force_field(command_line words);
move_settings read_move_settings(command_line words);
run_settings read_run_settings(command_line words);

}  // namespace sheetmc
