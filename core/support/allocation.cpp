/*
 * Gets memory from the C library and turns a failed request into a fatal_error.
 */
#include "core/support/allocation.h"

#include <algorithm>

#include "core/support/fatal.h"

namespace sheetmc {

void* xcalloc(std::size_t count, std::size_t size) {
  // A request for zero bytes may return null without having failed, so both factors are at least
  // 1.
  void* storage = std::calloc(std::max<std::size_t>(count, 1), std::max<std::size_t>(size, 1));
  if (storage == nullptr)
    throw fatal_error(
        formatted("xcalloc: request for %zu elements of size %zu failed.\n", count, size), stderr);
  return storage;
}

void* xmalloc(std::size_t size) {
  void* storage = std::malloc(std::max<std::size_t>(size, 1));
  if (storage == nullptr) throw fatal_error(memory_exhausted);
  return storage;
}

}  // namespace sheetmc
