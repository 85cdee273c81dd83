#pragma once

namespace lumora {

/// Writes one line to stderr, from any thread, when LUMORA_LOG=1. Otherwise the line is not even
/// formatted.
[[gnu::format(printf, 1, 2)]] void debugLog(const char* format, ...);

}  // namespace lumora
