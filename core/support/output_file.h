#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/support/file_handle.h"

namespace sheetmc {

enum class opening { anew, append };

/// The one way to write a file: a failed open, write or close ends the run with the path and the
/// reason.
class output_file {
 public:
  output_file(std::string path, opening mode);

  /// Hands `text` to the system in one piece, so that a killed run seldom leaves half a record.
  /// If the disk takes only some of it, the file is cut back to its last whole record.
  void write(std::string_view text);

  /// Must be called: some file systems report a failed write only now.
  void close();

 private:
  std::string path_;
  file_handle file_;
  std::uintmax_t size_ = 0;
};

/// Opens, writes and closes.
void write_file(const std::string& path, opening mode, std::string_view text);

/// Creates the file empty, or empties it.
void deletefile(const std::string& path);

/// Writes a temporary file beside `path` and renames it, so that `path` holds either all of the
/// old text or all of the new, whenever and however the run ends.
void replace_file(const std::string& path, std::string_view text);

/// End the run unless `path` could be written, or replaced. They leave everything as it was.
void require_writable(const std::string& path);
void require_replaceable(const std::string& path);

}  // namespace sheetmc
