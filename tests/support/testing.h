#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/math/double_triple.h"
#include "core/support/output_file.h"
#include "core/support/text_input.h"

namespace sheetmc {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pointwise;
using testing::StartsWith;

/// Runs a test in an empty directory of its own, with the generator seeded.
class in_scratch_directory : public testing::Test {
 protected:
  in_scratch_directory();
  ~in_scratch_directory() override;

 private:
  std::filesystem::path directory_;
};

/// The text with which `action` ends the run; empty if it does not.
std::string failure_of(const std::function<void()>& action);

std::string printed_by(const std::function<void()>& action);

/// The numbers that `action` draws from the generator, as uniform numbers.
std::vector<double> draws_of(unsigned seed, const std::function<void()>& action);

inline void put_file(const std::string& path, std::string_view text) {
  write_file(path, opening::anew, text);
}
std::vector<std::string> split(const std::string& text, char separator = ' ');
inline std::vector<std::string> lines_of(const std::string& path) {
  return split(read_file(path), '\n');
}

using numbers = std::vector<double>;
numbers numbers_in(const std::string& line);
std::vector<numbers> table_in(const std::string& path);

/// `text` with the first `from` replaced; fails the test if there is none.
std::string replaced(std::string text, const std::string& from, const std::string& to);

inline std::ostream& operator<<(std::ostream& out, double_triple v) {
  return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

MATCHER_P2(IsNear, expected, tolerance, "") { return norm(arg - expected) <= tolerance; }
inline auto is_at(double_triple expected, double tolerance = 1e-9) {
  return IsNear(expected, tolerance);
}

}  // namespace sheetmc
