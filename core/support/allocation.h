#pragma once

#include <cstddef>
#include <cstdlib>
#include <vector>

namespace sheetmc {

/// Zero-filled storage, never null; ends the run if there is none.
void* xcalloc(std::size_t count, std::size_t size);

/// Uncleared storage, never null; ends the run if there is none.
void* xmalloc(std::size_t size);

/// What is printed when storage other than a `table` runs out.
inline constexpr const char* memory_exhausted = "virtual memory exhausted";

template <class T>
struct xcalloc_allocator {
  using value_type = T;

  xcalloc_allocator() = default;
  template <class U>
  xcalloc_allocator(const xcalloc_allocator<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(xcalloc(count, sizeof(T))); }
  void deallocate(T* storage, std::size_t /*count*/) { std::free(storage); }
  bool operator==(const xcalloc_allocator&) const = default;
};

/// A vector whose size the user's input decides: if it does not fit, the message says how much was
/// asked for.
template <class T>
using table = std::vector<T, xcalloc_allocator<T>>;

}  // namespace sheetmc
