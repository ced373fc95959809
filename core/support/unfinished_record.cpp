#include "core/support/unfinished_record.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <optional>

#include "core/support/text_input.h"

namespace sheetmc {
namespace {

/// Holds the longest line of any file: a time series of sixty numbers of three hundred digits.
using text_block = std::array<char, 1 << 15>;

/// Whether `text` is a line of this form, or the beginning of one.
bool begins_like(std::string_view text, std::string_view form) {
  const auto in_number = [](char c) {
    return (c >= '0' && c <= '9') || std::string_view("-.infa").find(c) != std::string_view::npos;
  };
  const auto in_word = [](unsigned char c) { return std::isalpha(c) != 0; };
  for (const char wanted : form) {
    if (text.empty()) return true;
    const auto past = wanted == '#'   ? std::ranges::find_if_not(text, in_number)
                      : wanted == '@' ? std::ranges::find_if_not(text, in_word)
                                      : text.begin() + (text.front() == wanted ? 1 : 0);
    if (past == text.begin()) return false;
    text = {past, text.end()};
  }
  return text.empty();
}

/// Whether `text` can be line k of a record, counted from 0.
bool fits(std::string_view text, const std::vector<record_part>& record, std::int64_t k) {
  for (const record_part& part : record) {
    if (k < part.count)
      return std::ranges::any_of(part.forms, [&](const auto& f) { return begins_like(text, f); });
    k -= part.count;
  }
  return false;
}

/// Where the last `Nlines` whole lines of a file begin; 0 if it has no more than that.
long start_of_last_lines(std::FILE* file, long size, std::int64_t Nlines) {
  text_block block;
  for (long first = size; first > 0;) {
    const long length = std::min<long>(first, block.size());
    first -= length;
    std::fseek(file, first, SEEK_SET);
    for (auto k = static_cast<long>(std::fread(block.data(), 1, length, file)); k > 0; --k)
      if (block[k - 1] == '\n' && Nlines-- == 0) return first + k;
  }
  return 0;
}

std::optional<long> start_of_unfinished(std::FILE* file, long size,
                                        const std::vector<record_part>& record) {
  std::int64_t Nlines = 0;
  for (const record_part& part : record) Nlines += part.count;
  long position = start_of_last_lines(file, size, Nlines);
  std::fseek(file, position, SEEK_SET);

  std::optional<long> start;  // of the record that is under way
  std::int64_t k = 0;         // the place of the present line in it
  bool after_last_line = position == 0;
  text_block buffer;
  while (const int length = mygetline(buffer, file)) {
    const std::string_view line(buffer.data(), length);
    if (after_last_line && fits(line, record, 0)) {
      start = position;
      k = 0;
    } else if (!fits(line, record, ++k)) {
      start.reset();
    }
    after_last_line = line.ends_with('\n') && fits(line, record, Nlines - 1);
    if (after_last_line && k == Nlines - 1) start.reset();
    position += length;
  }
  return start;
}

}  // namespace

void cut_unfinished_record(const std::string& path, const std::vector<record_part>& record) {
  std::error_code error;
  const auto size = static_cast<long>(std::filesystem::file_size(path, error));
  if (error) return;  // missing, or not a regular file

  const file_handle file = open_for_reading(path);
  const std::optional<long> start = start_of_unfinished(file.get(), size, record);
  if (std::ferror(file.get()) != 0) fail_on_file("read", path);
  if (start) std::filesystem::resize_file(path, *start, error);
  if (error) fail_on_file("write", path, error.value());
}

}  // namespace sheetmc
