#include "platform/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace lumora {
namespace {

LogSink defaultSink() {
  const char* wanted = std::getenv("LUMORA_LOG");
  if (wanted == nullptr || std::string_view(wanted) != "1") return nullptr;
  return [](std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  };
}

struct Log {
  std::mutex mutex;
  LogSink sink = defaultSink();
  std::atomic<bool> heard = sink != nullptr;
};

Log& theLog() {
  // Never destroyed, so that destructors of other statics may still write.
  static auto* log = new Log;
  return *log;
}

}  // namespace

void debugLog(const char* format, ...) {
  Log& log = theLog();
  if (!log.heard.load(std::memory_order_relaxed)) return;

  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);

  std::string line(std::max(length, 0), '\0');
  va_start(arguments, format);
  std::vsnprintf(line.data(), line.size() + 1, format, arguments);
  va_end(arguments);

  const std::scoped_lock lock(log.mutex);
  if (log.sink) log.sink(line);
}

void setLogSink(LogSink sink) {
  Log& log = theLog();
  const std::scoped_lock lock(log.mutex);
  log.sink = sink ? std::move(sink) : defaultSink();
  log.heard = log.sink != nullptr;
}

}  // namespace lumora
