#pragma once

#include <cstdio>
#include <new>

#include "core/support/allocation.h"
#include "core/support/fatal.h"
#include "core/support/options.h"

namespace sheetmc {

/// Runs `body(words)` as a program's whole work and returns the exit status.
template <class Body>
int run_program(int argc, const char* const* argv, Body body) {
  try {
    body(command_line(argv, argc));
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
      throw fatal_error("cannot write standard output\n", stderr);
    return 0;
  } catch (const fatal_error& error) {
    std::fputs(error.what(), error.stream);
  } catch (const std::bad_alloc&) {
    std::fputs(memory_exhausted, stdout);
  }
  return 1;
}

}  // namespace sheetmc
