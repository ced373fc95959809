#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/math/double_triple.h"

namespace sheetmc {

/// A number to be written as printf's "%.<places>f" would write it, with 1 to 8 places.
struct decimals {
  double value;
  int places;
};

/// The three components of a vector as `decimals`, each after a `separator`.
struct columns {
  char separator;
  double_triple value;
  int places;
};

/// A number to be written as printf's "%.8g" would write it.
struct eight_digits {
  double value;
};

/// Collects the text of a line or a frame, so that it reaches its file in one piece. Numbers come
/// out character for character as from printf, many times faster.
class text_buffer {
 public:
  text_buffer& operator<<(std::string_view words) {
    text_.append(words);
    return *this;
  }
  text_buffer& operator<<(char character) {
    text_.push_back(character);
    return *this;
  }
  template <std::integral Integer>
  text_buffer& operator<<(Integer number) {
    return append_integer(static_cast<std::int64_t>(number));
  }
  text_buffer& operator<<(double) = delete;  // say how many digits
  text_buffer& operator<<(decimals number);
  text_buffer& operator<<(const columns& vector);
  text_buffer& operator<<(eight_digits number);

  void reserve(std::size_t characters) { text_.reserve(characters); }
  void clear() { text_.clear(); }
  std::size_t size() const { return text_.size(); }
  operator std::string_view() const { return text_; }

 private:
  text_buffer& append_integer(std::int64_t number);

  std::string text_;
};

}  // namespace sheetmc
