// Loaded into a program through LD_PRELOAD in place of the system's clock. It reads CLOCK_START at
// first and advances by CLOCK_TICK with every reading, which makes a simulation repeatable.

#include <cstdlib>
#include <ctime>

extern "C" std::time_t time(std::time_t* out) noexcept {
  const auto setting = [](const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text == nullptr ? fallback : std::atol(text);
  };
  static long readings = 0;
  const std::time_t now = setting("CLOCK_START", 1) + readings++ * setting("CLOCK_TICK", 0);
  if (out != nullptr) *out = now;
  return now;
}
