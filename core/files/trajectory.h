#pragma once

#include <cstdint>
#include <string>

#include "core/model/configuration.h"

namespace sheetmc {

/// Writes one frame and advances `frame`. Frame 0 starts the file anew.
void output_trajectory(const std::string& path, const configuration& config, std::int64_t cycle,
                       std::int64_t& frame);

/// For a run that goes on appending frames of this system; see `cut_unfinished_record`.
void cut_unfinished_trajectory_frame(const std::string& path, const configuration& config);

}  // namespace sheetmc
