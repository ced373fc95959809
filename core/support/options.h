#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

namespace sheetmc {

/// The words of the command line, the program's name first.
using command_line = std::span<const char* const>;

/// An option's value in every form. Each number is read from the front of the text: "1e6" is the
/// integer 1 and a word is 0. Integers that do not fit stop at the type's limit.
struct paramvalue {
  int i;
  std::int64_t ll;
  double d;
  const char* s;
};

/// The word after the last occurrence of `name`, or `fallback`. Ends the run if `name` is the last
/// word and so has no value.
paramvalue loadparam(command_line words, const char* name, const char* fallback);

using word_slots = std::array<std::string_view, 20>;

/// Stores, from the first slot on, the words between `name` and the next word that begins with a
/// dash. Ends the run if they do not fit.
void loadseries(command_line words, const char* name, word_slots& slots);

/// Ends the run with "<name> <complaint>".
[[noreturn]] void refuse_option(const char* name, const std::string& complaint);

// The lookups below end the run, naming the option, on a value that cannot mean anything.

enum class must_be { finite, not_negative, positive, cosine };

double real_option(command_line words, const char* name, const char* fallback,
                   must_be rule = must_be::finite);

int int_option(command_line words, const char* name, const char* fallback,
               int lowest = std::numeric_limits<int>::min(),
               int highest = std::numeric_limits<int>::max());

/// Half of what 64 bits hold, so that two cycle counts can be added.
inline constexpr std::int64_t max_cycles = std::numeric_limits<std::int64_t>::max() / 2;

std::int64_t cycle_option(command_line words, const char* name, const char* fallback,
                          std::int64_t lowest = -max_cycles);

/// A switch is on only when its value is exactly 1.
bool switch_option(command_line words, const char* name, const char* fallback);

/// A file or directory name, which must not be empty.
std::string path_option(command_line words, const char* name, const char* fallback);

}  // namespace sheetmc
