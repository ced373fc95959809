#include "core/support/text_buffer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "core/support/allocation.h"
#include "core/support/fatal.h"

namespace sheetmc {
namespace {

/// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> powers_of_ten = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

/// magnitude * 10^exponent rounded to a whole number, where plain arithmetic is sure to round as
/// exact arithmetic does: the product is rounded once, which can carry it onto a half but never
/// past one. Nothing for an exact half, or for a number out of reach.
std::optional<std::uint64_t> scaled_and_rounded(double magnitude, int exponent) {
  if (std::abs(exponent) >= std::ssize(powers_of_ten)) return std::nullopt;
  const double scaled =
      exponent >= 0 ? magnitude * powers_of_ten[exponent] : magnitude / powers_of_ten[-exponent];
  if (!(scaled < 1e15)) return std::nullopt;
  const auto whole = static_cast<std::int64_t>(scaled);
  const double fraction = scaled - static_cast<double>(whole);
  if (fraction == 0.5) return std::nullopt;
  return whole + (fraction > 0.5 ? 1 : 0);
}

/// Characters enough for any 64-bit integer with a sign and a point.
constexpr std::size_t longest_number = 24;

/// "00", "01", ..., "99": two digits for each division.
constexpr auto digit_pairs = [] {
  std::array<std::array<char, 2>, 100> pairs{};
  for (int k = 0; k < 100; ++k) pairs[k] = {"0123456789"[k / 10], "0123456789"[k % 10]};
  return pairs;
}();

/// Moves the last `count` digits of `number` to the characters before `end`.
void take_digits(std::uint64_t& number, int count, char* end) {
  for (; count >= 2; count -= 2, number /= 100)
    std::memcpy(end -= 2, &digit_pairs[number % 100], 2);
  if (count == 0) return;
  end[-1] = digit_pairs[number % 10][1];
  number /= 10;
}

}  // namespace

void text_buffer::reserve(std::size_t characters) {
  if (characters <= capacity_) return;
  decltype(text_) larger(static_cast<char*>(xmalloc(characters)));
  std::string_view(*this).copy(larger.get(), size_);
  text_ = std::move(larger);
  capacity_ = characters;
}

text_buffer& text_buffer::append_integer(std::int64_t number) {
  char* const first = room_for(longest_number);
  size_ += std::to_chars(first, first + longest_number, number).ptr - first;
  return *this;
}

/// digits / 10^places with exactly that many places, and no point if there are none.
text_buffer& text_buffer::append_with_point(bool negative, std::uint64_t digits, int places) {
  int whole_digits = 1;
  while (static_cast<double>(static_cast<std::int64_t>(digits)) >=
         powers_of_ten[places + whole_digits])
    ++whole_digits;

  char* const first = room_for(longest_number);
  char* const point = first + (negative ? 1 : 0) + whole_digits;
  *first = '-';
  *point = '.';
  take_digits(digits, places, point + 1 + places);
  take_digits(digits, whole_digits, point);
  size_ += point - first + (places > 0 ? 1 + places : 0);
  return *this;
}

text_buffer& text_buffer::operator<<(decimals number) {
  const auto digits = scaled_and_rounded(std::abs(number.value), number.places);
  if (!digits) return *this << formatted("%.*f", number.places, number.value);
  return append_with_point(std::signbit(number.value), *digits, number.places);
}

[[gnu::flatten]] text_buffer& text_buffer::operator<<(const columns& vector) {
  for (const double component : {vector.value.x, vector.value.y, vector.value.z})
    *this << vector.separator << decimals{component, vector.places};
  return *this;
}

text_buffer& text_buffer::operator<<(eight_digits number) {
  const double magnitude = std::abs(number.value);
  const bool negative = std::signbit(number.value);
  if (magnitude == 0) return *this << (negative ? "-0" : "0");
  if (!std::isfinite(magnitude)) return *this << formatted("%.8g", number.value);

  // The decimal exponent, estimated from the binary one, is right or one too small.
  constexpr double log10_of_2 = 0.30102999566398120;
  int exponent = static_cast<int>(std::ilogb(magnitude) * log10_of_2 + 1000) - 1000;
  auto digits = scaled_and_rounded(magnitude, 7 - exponent);
  if (digits && *digits >= 100'000'000) digits = scaled_and_rounded(magnitude, 7 - ++exponent);
  if (!digits) return *this << formatted("%.8g", number.value);

  const bool scientific = exponent < -4 || exponent >= 8;
  int places = scientific ? 7 : 7 - exponent;
  for (; places > 0 && *digits % 10 == 0; --places) *digits /= 10;
  append_with_point(negative, *digits, places);
  if (!scientific) return *this;
  return *this << (exponent < 0 ? "e-" : "e+") << (std::abs(exponent) < 10 ? "0" : "")
               << std::abs(exponent);
}

}  // namespace sheetmc
