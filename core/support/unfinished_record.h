#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A run that is killed while it writes can leave the beginning of a record at the end of a file.
// Whoever appends to that file must take it away first.

namespace sheetmc {

/// `count` lines, each of one of the `forms`. In a form, # stands for a number and @ for a word.
struct record_part {
  std::vector<std::string> forms;
  std::int64_t count = 1;
};

/// If the file ends with the beginning of a record, and that follows the end of another or begins
/// the file, cuts it off. Any other file, a missing one included, is left as it is. No more is read
/// than the lines of one record and the line before them.
void cut_unfinished_record(const std::string& path, const std::vector<record_part>& record);

/// The same for a file whose records are single lines.
inline void cut_unfinished_line(const std::string& path, std::vector<std::string> forms) {
  cut_unfinished_record(path, {{std::move(forms)}});
}

}  // namespace sheetmc
