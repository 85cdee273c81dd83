#pragma once

#include <functional>
#include <string_view>

namespace lumora {

/// Writes one line to the debug log. Unless somebody listens, the line is not even formatted.
[[gnu::format(printf, 1, 2)]] void debugLog(const char* format, ...);

using LogSink = std::function<void(std::string_view line)>;

/// Sends the log to `sink`, one line at a time, from whichever thread writes it. An empty sink
/// restores the default: stderr when LUMORA_LOG=1, else nothing.
void setLogSink(LogSink sink);

}  // namespace lumora
