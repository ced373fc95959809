#pragma once

#include <cstdint>
#include <string>

#include "core/model/configuration.h"

// What is followed of one chain: its centre of mass, and its extension under a pulling force.

namespace sheetmc {

struct com_samples {
  double_triple comsum;
  std::int64_t comcount = 0;
  double_triple previous;  ///< the last sample; it picks the periodic image of the next
};

/// Samples the centre of mass of a system of one chain.
void calc_com_trajectory(const configuration& config, com_samples& samples);

/// Appends the mean of the samples, wrapped into the box, and resets them.
void output_com(const std::string& path, com_samples& samples, std::int64_t cycle,
                const double_triple& box);

/// Samples of a chain's end-to-end distance along x, Å.
struct displacement {
  double sum = 0;
  std::int64_t count = 0;
  double previous = 0;  ///< the last sample; it picks the periodic image of the next
};

/// No samples yet, and `previous` the chain's extension followed bond by bond, which may exceed
/// half the box.
displacement start_displacement(const configuration& config, int chain);

/// Samples last.r.x - first.r.x, which must have changed by less than half the box.
void calc_displacement(displacement& samples, double boxlength, const node& first,
                       const node& last);

/// Appends the mean of the samples and resets them, keeping `previous`.
void output_displacement_timeseries(const std::string& path, std::int64_t cycle,
                                    displacement& samples);

// For a run that goes on appending to these files; see `cut_unfinished_record`.
void cut_unfinished_com_line(const std::string& path);
void cut_unfinished_pull_line(const std::string& path);

}  // namespace sheetmc
