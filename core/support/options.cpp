/*
 * Looks options up by name among the words of the command line and checks their values. loadparam
 * does the search and converts the text to every form at once; the typed lookups call it, directly
 * or through bounded_integer, and pick the form they need. An unacceptable value goes to
 * refuse_option, which throws through my_exit, so a lookup that returns has passed its checks.
 * Nothing is stored between calls, and a fallback is converted and checked just like a typed word.
 */
#include "core/support/options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/support/fatal.h"

namespace sheetmc {
namespace {

/// Far beyond any physical value, yet the product of three such numbers is still finite.
constexpr double largest_real_option = 1e100;

std::int64_t bounded_integer(command_line words, const char* name, const char* fallback,
                             std::int64_t lowest, std::int64_t highest) {
  const paramvalue value = loadparam(words, name, fallback);
  // The 64-bit form is compared, so int_option refuses 3000000000 instead of taking it as the
  // clamped 2147483647.
  if (value.ll < lowest)
    refuse_option(name, "must be at least " + std::to_string(lowest) + ", not " + value.s);
  if (value.ll > highest)
    refuse_option(name, "must be at most " + std::to_string(highest) + ", not " + value.s);
  return value.ll;
}

}  // namespace

paramvalue loadparam(command_line words, const char* name, const char* fallback) {
  const char* text = fallback;
  // Word 0 is the program's name. The loop goes on after a match, so that a later one replaces it.
  for (std::size_t k = 1; k < words.size(); ++k) {
    if (std::string_view(words[k]) != name) continue;
    if (k + 1 == words.size()) refuse_option(name, "needs a value");
    text = words[k + 1];
  }
  const std::int64_t whole = std::strtoll(text, nullptr, 10);
  using int_limits = std::numeric_limits<int>;
  // A plain cast would keep the low 32 bits and turn 4294967297 into 1, which switch_option would
  // take for "on"; clamped, it becomes 2147483647.
  const auto narrow = std::clamp<std::int64_t>(whole, int_limits::min(), int_limits::max());
  return {static_cast<int>(narrow), whole, std::strtod(text, nullptr), text};
}

void loadseries(command_line words, const char* name, word_slots& slots) {
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (std::string_view(words[k]) != name) continue;
    std::size_t filled = 0;
    for (const std::string_view word : words.subspan(k + 1)) {
      // A negative number begins with a dash too, and so ends the series.
      if (word.starts_with('-')) break;
      if (filled == slots.size())
        refuse_option(name, formatted("takes at most %zu words", slots.size()));
      slots[filled++] = word;
    }
  }
}

void refuse_option(const char* name, const std::string& complaint) {
  my_exit(name + (' ' + complaint));
}

double real_option(command_line words, const char* name, const char* fallback, must_be rule) {
  const paramvalue value = loadparam(words, name, fallback);
  const auto require = [&](bool holds, const char* what) {
    if (!holds) refuse_option(name, formatted("must be %s, not %s", what, value.s));
  };
  // strtod also reads "nan" and "inf", and gives infinity for 1e999.
  require(std::isfinite(value.d), "a finite number");
  require(std::abs(value.d) <= largest_real_option, "between -1e100 and 1e100");
  if (rule == must_be::not_negative) require(value.d >= 0, "zero or more");
  if (rule == must_be::positive) require(value.d > 0, "positive");
  if (rule == must_be::cosine) require(std::abs(value.d) <= 1, "between -1 and 1");
  return value.d;
}

int int_option(command_line words, const char* name, const char* fallback, int lowest,
               int highest) {
  // Both bounds are ints, so the cast loses nothing.
  return static_cast<int>(bounded_integer(words, name, fallback, lowest, highest));
}

std::int64_t cycle_option(command_line words, const char* name, const char* fallback,
                          std::int64_t lowest) {
  return bounded_integer(words, name, fallback, lowest, max_cycles);
}

bool switch_option(command_line words, const char* name, const char* fallback) {
  return loadparam(words, name, fallback).i == 1;
}

std::string path_option(command_line words, const char* name, const char* fallback) {
  std::string path = loadparam(words, name, fallback).s;
  if (path.empty()) refuse_option(name, "must not be empty");
  return path;
}

}  // namespace sheetmc
