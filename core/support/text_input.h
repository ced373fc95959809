#pragma once

#include <cstdint>

#include <span>
#include <string>
#include <string_view>

#include "core/math/double_triple.h"
#include "core/support/file_handle.h"

namespace sheetmc {

/// Ends the run if the file cannot be opened.
file_handle open_for_reading(const std::string& path);

/// The whole of a text file; ends the run if it cannot be read or is not text.
std::string read_file(const std::string& path);

/// Reads one line, its line end included, or as much of it as fits before a terminating zero.
/// Returns the number of characters stored, 0 at the end of the stream.
int mygetline(std::span<char> buffer, std::FILE* stream);

/// Takes the blank-separated words of a text in turn. A word that is missing or is not what was
/// asked for ends the run with "<path>:<line>: <complaint><advice>". The reader keeps views of the
/// texts it is given.
class word_reader {
 public:
  word_reader(std::string_view text, std::string_view path, std::int64_t first_line = 1,
              std::string_view advice = "")
      : rest_(text), path_(path), advice_(advice), line_(first_line) {}

  // `what` names the value in the complaint.
  std::string_view word(const char* what);
  std::int64_t integer64(const char* what, std::int64_t lowest, std::int64_t highest);
  int integer(const char* what, int lowest, int highest) {
    return static_cast<int>(integer64(what, lowest, highest));
  }
  void expect(const char* what, int value) { integer(what, value, value); }
  /// Any number, "inf" included.
  double number(const char* what);
  /// A number of magnitude `limit` at most.
  double real(const char* what, double limit);
  double_triple triple(const char* what, double limit);

  bool at_end();
  void expect_end();
  std::size_t words_left() const;

  /// The complaint with the place and the advice.
  std::string located(const std::string& complaint) const;
  [[noreturn]] void fail(const std::string& complaint) const { my_exit(located(complaint)); }

 private:
  [[noreturn]] void fail_on(std::string_view found, const std::string& expected) const;

  std::string_view rest_, path_, advice_;
  std::int64_t line_;
};

}  // namespace sheetmc
