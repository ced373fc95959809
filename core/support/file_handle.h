#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/support/fatal.h"

namespace sheetmc {

struct file_closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

/// An open stream that closes itself.
using file_handle = std::unique_ptr<std::FILE, file_closer>;

/// Ends the run with "cannot <action> <path>: <the system's reason>".
[[noreturn]] inline void fail_on_file(const char* action, const std::string& path,
                                      int error = errno) {
  my_exit(formatted("cannot %s %s: %s", action, path.c_str(), std::strerror(error)));
}

}  // namespace sheetmc
