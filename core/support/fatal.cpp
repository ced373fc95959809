/*
 * Builds printf-style messages and ends a run by throwing them.
 */
#include "core/support/fatal.h"

#include <cstdarg>

namespace sheetmc {

void my_exit(std::string_view message) { throw fatal_error(std::string(message) + '\n'); }

std::string formatted(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);

  std::string text(length, '\0');
  // Measuring used up the argument list, so it is started afresh; the extra byte below is the
  // string's own terminator.
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  return text;
}

}  // namespace sheetmc
