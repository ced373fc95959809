#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sheetmc {

/// The end of a run. `run_program` prints the text as it stands and returns status 1. Travelling
/// there as an exception lets open files close and temporary files vanish on the way.
struct fatal_error : std::runtime_error {
  explicit fatal_error(const std::string& text, std::FILE* destination = stdout)
      : std::runtime_error(text), stream(destination) {}
  std::FILE* stream;
};

/// Ends the run with `message` as a line on standard output and status 1.
[[noreturn]] void my_exit(std::string_view message);

/// printf into a string, for messages and file names.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

}  // namespace sheetmc
