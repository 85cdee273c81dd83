/*
 * Writes formatted lines to stderr when the environment variable `LUMORA_LOG` is exactly `1`, and
 * otherwise does nothing.
 */
#include "platform/core/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace lumora {
namespace {

bool isWanted() {
  const char* wanted = std::getenv("LUMORA_LOG");
  return wanted != nullptr && std::string_view(wanted) == "1";
}

}  // namespace

void debugLog(const char* format, ...) {
  // Read once, at the first call from whichever thread; changing the variable later has no effect.
  static const bool wanted = isWanted();
  if (!wanted) return;

  va_list arguments;
  va_start(arguments, format);
  flockfile(stderr);  // Keeps the lines of two threads apart.
  std::vfprintf(stderr, format, arguments);
  std::fputc('\n', stderr);
  funlockfile(stderr);
  va_end(arguments);
}

}  // namespace lumora
