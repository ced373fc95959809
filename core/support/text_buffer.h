#pragma once

#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <memory>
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
    size_ += words.copy(room_for(words.size()), words.size());
    return *this;
  }
  text_buffer& operator<<(char character) {
    *room_for(1) = character;
    ++size_;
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

  /// Room that is never written to costs no memory, so an estimate may be generous.
  void reserve(std::size_t characters);
  void clear() { size_ = 0; }
  std::size_t size() const { return size_; }
  operator std::string_view() const { return {text_.get(), size_}; }

 private:
  /// The end of the text, with at least `count` free characters after it.
  char* room_for(std::size_t count) {
    if (size_ + count > capacity_) reserve(2 * (size_ + count) + 64);
    return text_.get() + size_;
  }
  text_buffer& append_integer(std::int64_t number);
  text_buffer& append_with_point(bool negative, std::uint64_t digits, int places);

  struct releaser {
    void operator()(char* storage) const { std::free(storage); }
  };
  std::unique_ptr<char, releaser> text_;
  std::size_t size_ = 0, capacity_ = 0;
};

}  // namespace sheetmc
