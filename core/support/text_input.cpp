/*
 * Reads whole text files and splits text into words, with complaints that name the file and line.
 * word() is the base of the typed readers: it calls at_end to skip blanks, takes the next word and
 * moves rest_ past it. parse then converts that word, and fail_on reports one that does not fit.
 * at_end moves line_ along with rest_, so a complaint about a word names the line on which it
 * stands.
 */
#include "core/support/text_input.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace sheetmc {
namespace {

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

template <class Number>
std::optional<Number> parse(std::string_view word) {
  // from_chars accepts no plus sign, so one is dropped here. In "+-5" it stays, or the word would
  // pass as -5.
  if (word.starts_with('+') && !word.starts_with("+-")) word.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up: "12x" is not a number.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

}  // namespace

file_handle open_for_reading(const std::string& path) {
  file_handle file(std::fopen(path.c_str(), "r"));
  if (!file) fail_on_file("read", path);
  return file;
}

std::string read_file(const std::string& path) {
  const file_handle file = open_for_reading(path);
  std::string text;
  std::array<char, 1 << 14> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    text.append(block.data(), count);
    // Earlier blocks held no zero, so only the new one is searched. The text is then cut there,
    // and the newlines left in it give the line to report.
    const std::size_t zero = text.find('\0', text.size() - count);
    if (zero == std::string::npos) continue;
    text.resize(zero);
    word_reader("", path, 1 + std::ranges::count(text, '\n')).fail("not a text file");
  }
  if (std::ferror(file.get()) != 0) fail_on_file("read", path);
  return text;
}

int mygetline(std::span<char> buffer, std::FILE* stream) {
  int count = 0;
  // One place is kept for the closing zero, so the buffer must have at least one. A line too long
  // for it is continued by the next call.
  while (count + 1 < std::ssize(buffer)) {
    const int c = std::getc(stream);
    if (c == EOF) break;
    buffer[count++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[count] = '\0';
  return count;
}

bool word_reader::at_end() {
  std::size_t blanks = 0;
  int line_ends = 0;
  for (; blanks < rest_.size() && is_blank(rest_[blanks]); ++blanks)
    if (rest_[blanks] == '\n') ++line_ends;
  // A complaint about a missing word then names the last line that holds anything.
  if (blanks == rest_.size()) return true;
  // Line ends are counted only when a word follows: before "\n\n7" the line number rises by 2 and
  // the rest becomes "7".
  rest_.remove_prefix(blanks);
  line_ += line_ends;
  return false;
}

std::string_view word_reader::word(const char* what) {
  if (at_end()) fail(formatted("%s is missing", what));
  const std::string_view found =
      rest_.substr(0, std::ranges::find_if(rest_, is_blank) - rest_.begin());
  rest_.remove_prefix(found.size());
  return found;
}

std::int64_t word_reader::integer64(const char* what, std::int64_t lowest, std::int64_t highest) {
  const std::string_view found = word(what);
  const auto value = parse<std::int64_t>(found);
  if (value && lowest <= *value && *value <= highest) return *value;
  // Equal bounds are shown once, as "(3)" and not "(3 to 3)".
  const std::string range = lowest == highest ? "" : " to " + std::to_string(highest);
  fail_on(found, formatted("%s (%s%s)", what, std::to_string(lowest).c_str(), range.c_str()));
}

double word_reader::number(const char* what) {
  const std::string_view found = word(what);
  if (const auto value = parse<double>(found)) return *value;
  fail_on(found, what);
}

double word_reader::real(const char* what, double limit) {
  const std::string_view found = word(what);
  const auto value = parse<double>(found);
  // NaN fails this comparison too, and is refused along with numbers that are too large.
  if (value && std::abs(*value) <= limit) return *value;
  fail_on(found, formatted("%s (%g to %g)", what, -limit, limit));
}

double_triple word_reader::triple(const char* what, double limit) {
  // Braces are evaluated from left to right, so the components are read in the order of the file.
  return {real(what, limit), real(what, limit), real(what, limit)};
}

void word_reader::expect_end() {
  if (!at_end()) fail_on(word(""), "nothing more");
}

std::size_t word_reader::words_left() const {
  std::size_t count = 0;
  // The count runs on a copy, so this reader keeps its place and its line.
  for (word_reader ahead = *this; !ahead.at_end(); ahead.word("")) ++count;
  return count;
}

std::string word_reader::located(const std::string& complaint) const {
  return std::string(path_) + ':' + std::to_string(line_) + ": " + complaint + std::string(advice_);
}

void word_reader::fail_on(std::string_view found, const std::string& expected) const {
  std::string shown(found.substr(0, 40));
  std::ranges::replace_if(
      shown, [](char c) { return c < ' ' || c > '~'; }, '?');
  fail("expected " + expected + ", found \"" + shown + '"');
}

}  // namespace sheetmc
