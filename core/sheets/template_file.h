#pragma once

#include <cstdint>
#include <string>

#include "core/sheets/sheet_template.h"

namespace sheetmc {

// Append one result line. Index 0, a search's starting template, starts the file anew.
void output_monolayer(const std::string& path, std::int64_t index, double energy,
                      const monolayer& sheet);
void output_bilayer(const std::string& path, std::int64_t index, double energy,
                    const bilayer& sheet);

// Read the last line of a result file. `boxheight`, `phenylcode` and `rowshiftfraction` are not in
// the file and stay as the caller set them.
void input_monolayer(const std::string& path, monolayer& sheet, int chainlength,
                     double residueshift);
void input_bilayer(const std::string& path, bilayer& sheet, int chainlength, double residueshift);

}  // namespace sheetmc
