#pragma once

#include <cstdint>
#include <string>

#include "core/model/chemistry.h"
#include "core/model/configuration.h"
#include "core/support/text_input.h"

namespace sheetmc {

struct run_counters {
  std::int64_t cycle = 0;
  std::int64_t frame = 0;    ///< movie frames written so far
  std::int64_t elapsed = 0;  ///< seconds

  bool operator==(const run_counters&) const = default;
};

/// What a configuration file holds besides the configuration.
struct run_record {
  int interface = 0;
  double vacuumthickness = 0;  ///< stored only when `interface` is 1
  chemistry_counts counts;
  run_counters counters;

  bool operator==(const run_record&) const = default;
};

/// Writes a configuration (restart) file. An earlier file survives until the new one is complete.
void output_coords(const std::string& path, const configuration& config, const run_record& record);

/// Reads a configuration file and fills `record`, whose vacuum thickness stays if the file has
/// none. Anything that cannot be right ends the run with the file's name and the line.
configuration input_coords(const std::string& path, run_record& record);

/// The same for the older format, which has no `leafid` column and no elapsed time. The first half
/// of the nodes form leaf 0 and the rest leaf 1.
configuration input_coords_v0_bilayer(const std::string& path, run_record& record);

/// Three box edges, as configuration and trajectory files hold them.
double_triple read_box(word_reader& words);

/// A node's position and orientation, as configuration and trajectory files hold them.
void read_pose(word_reader& words, node& site);

}  // namespace sheetmc
