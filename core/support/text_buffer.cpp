#include "core/support/text_buffer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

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

/// Appends digits / 10^places with exactly that many places, and no point if there are none.
void append_with_point(std::string& text, bool negative, std::uint64_t digits, int places) {
  std::array<char, 24> room;
  char* const end = room.data() + room.size();
  char* first = end;
  const auto take_digit = [&] {
    *--first = static_cast<char>('0' + digits % 10);
    digits /= 10;
  };
  for (int place = 0; place < places; ++place) take_digit();
  if (places > 0) *--first = '.';
  do take_digit();
  while (digits != 0);
  if (negative) *--first = '-';
  text.append(first, end - first);
}

}  // namespace

text_buffer& text_buffer::append_integer(std::int64_t number) {
  std::array<char, 24> room;
  const char* const end = std::to_chars(room.data(), room.data() + room.size(), number).ptr;
  text_.append(room.data(), end - room.data());
  return *this;
}

text_buffer& text_buffer::operator<<(decimals number) {
  const auto digits = scaled_and_rounded(std::abs(number.value), number.places);
  if (!digits) return *this << formatted("%.*f", number.places, number.value);
  append_with_point(text_, std::signbit(number.value), *digits, number.places);
  return *this;
}

text_buffer& text_buffer::operator<<(const columns& vector) {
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
  append_with_point(text_, negative, *digits, places);
  if (!scientific) return *this;
  return *this << (exponent < 0 ? "e-" : "e+") << (std::abs(exponent) < 10 ? "0" : "")
               << std::abs(exponent);
}

}  // namespace sheetmc
