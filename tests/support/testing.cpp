/*
 * Gives tests a scratch directory, ways to capture what an action prints, throws or draws, and
 * small text parsers. The fixture changes the working directory and the random seed for the whole
 * process.
 */
#include "tests/support/testing.h"

#include <cstdlib>
#include <sstream>

#include "core/math/random.h"

namespace sheetmc {

in_scratch_directory::in_scratch_directory() {
  std::string name = testing::TempDir() + "sheetmc-XXXXXX";
  // `mkdtemp` overwrites the X's in place, so `name` is the real path only afterwards.
  if (mkdtemp(name.data()) == nullptr) fail_on_file("create", name);
  std::filesystem::current_path(directory_ = name);
  std::srand(1);
}

in_scratch_directory::~in_scratch_directory() {
  // Leaves the directory before deleting it.
  std::filesystem::current_path(directory_.parent_path());
  std::filesystem::remove_all(directory_);
}

std::string failure_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const fatal_error& error) {
    return error.what();
  }
  return "";
}

std::string printed_by(const std::function<void()>& action) {
  testing::internal::CaptureStdout();
  // Catching the `fatal_error` here lets the capture end normally; its message follows the output.
  const std::string failure = failure_of(action);
  return testing::internal::GetCapturedStdout() + failure;
}

std::vector<double> draws_of(unsigned seed, const std::function<void()>& action) {
  std::srand(seed);
  action();
  // The draw after the action serves as an end mark: if the action drew a and b and the mark is c,
  // the replay from the same seed collects a and b and stops at c.
  const double next = rand_uniform();
  std::srand(seed);
  std::vector<double> draws;
  for (double u = rand_uniform(); u != next; u = rand_uniform()) draws.push_back(u);
  return draws;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  // Doubled separators give empty pieces, but a trailing one adds none: "a\nb\n" splits into two.
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

numbers numbers_in(const std::string& line) {
  numbers values;
  for (word_reader words(line, "table"); !words.at_end();)
    values.push_back(words.number("a number"));
  return values;
}

std::vector<numbers> table_in(const std::string& path) {
  std::vector<numbers> rows;
  for (const std::string& line : lines_of(path)) rows.push_back(numbers_in(line));
  return rows;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t place = text.find(from);
  EXPECT_NE(place, std::string::npos) << "no " << from;
  // EXPECT does not return, and `replace` at `npos` would throw.
  return place == std::string::npos ? text : text.replace(place, from.size(), to);
}

}  // namespace sheetmc
