#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <map>

#include "tests/support/testing.h"

// Runs the real executables in a scratch directory.

namespace sheetmc {

/// A path as one word of the shell.
inline std::string shell_word(std::string_view path) {
  std::string word = "'";
  for (const char c : path) word += c == '\'' ? "'\\''" : std::string(1, c);
  return word + '\'';
}

inline const std::string monolayer_file =
    " -inputfile " + shell_word(TEST_DATA "/monolayer.config");
inline const std::string bilayer_file = " -inputfile " + shell_word(TEST_DATA "/bilayer.config");

/// The chemistry that the templates of tests/data were made for.
inline std::string chains(int count) {
  return " -chemistry 1 0 " + std::to_string(count) + " 16 1 2 3 -terminuscode 1";
}

struct outcome {
  int status;
  std::string output;
};

/// `prefix` is for the shell: limits, or settings of fixed_clock.cpp, without which the time stands
/// still at 1. A program that runs away is killed at two minutes of processor time or a file of
/// 128 MB. The clock is handed over as an open file, since LD_PRELOAD splits a path at spaces.
inline outcome run(const std::string& command, const std::string& prefix = "") {
  const std::string line =
      "ulimit -c 0; ulimit -t 120; ulimit -f 262144; " + prefix +
      " ASAN_OPTIONS=verify_asan_link_order=0:exitcode=99:allocator_may_return_null=1" +
      " UBSAN_OPTIONS=exitcode=99 LD_PRELOAD=/dev/fd/9 " + shell_word(PROGRAMS) + '/' + command +
      " >.output 2>&1 9<" + shell_word(FIXED_CLOCK);
  const int status = std::system(line.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(".output")};
}

/// What the program prints; it must succeed.
inline std::string succeed(const std::string& command, const std::string& prefix = "") {
  const outcome result = run(command, prefix);
  EXPECT_EQ(result.status, 0) << command << '\n' << result.output;
  return result.output;
}

/// Every file in the directory, by name, but the captured output.
inline std::map<std::string, std::string> files_here() {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.is_regular_file()) files[entry.path().filename()] = read_file(entry.path());
  files.erase(".output");
  return files;
}

struct refusal {
  std::string options, complaint;
};

/// With each set of options added, the command must end with status 1 and leave every file as it
/// was.
inline void expect_refusals(const std::string& command, const std::vector<refusal>& cases) {
  const auto before = files_here();
  for (const refusal& c : cases) {
    SCOPED_TRACE(c.options);
    const outcome result = run(command + ' ' + c.options);
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, HasSubstr(c.complaint));
    ASSERT_TRUE(files_here() == before);
  }
}

}  // namespace sheetmc
