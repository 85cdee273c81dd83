#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

inline constexpr const char* kJsonContentType = "Content-Type: application/json; charset=utf-8";

/// Whether someone waits for a transfer. What nobody waits for, such as a picture or one of a
/// packet's files, takes only some of the places, so that the rest never wait behind a trickle.
enum class Urgency { awaited, background };

struct HttpRequest {
  std::string url;
  /// Whole lines, such as "Accept: text/plain".
  std::vector<std::string> headers = {};
  /// With a body the request is a POST, sent as a form unless a header says otherwise.
  std::optional<std::string> body = {};
  Urgency urgency = Urgency::awaited;
};

/// What a file must turn out to be.
struct Fingerprint {
  std::string sha256;
  uint64_t size = 0;

  bool operator==(const Fingerprint&) const = default;
};

struct FileRequest {
  std::string url;
  /// Missing directories are made. The file appears, or replaces its namesake, only when whole.
  std::filesystem::path destination;
  std::optional<Fingerprint> expected = {};
  Urgency urgency = Urgency::awaited;
};

struct HttpResponse {
  /// 0 when no server answered.
  int status = 0;
  /// Why the request failed, for the log. Empty only when a 2xx answer arrived whole.
  std::string error;
  /// Empty after a failure, and for an answer that went into a file.
  std::string body;

  bool ok() const { return error.empty(); }
};

/// From 0 to 100. A server need not say how much will come, or keep to what it said.
inline float percentage(uint64_t part, uint64_t whole) {
  if (whole == 0) return 0;
  return part < whole ? static_cast<float>(part) * 100 / static_cast<float>(whole) : 100;
}

/// Beyond any of these a transfer fails, so no server can hold it for ever or fill the device.
struct HttpLimits {
  /// The longest silence, from the first attempt to connect onwards.
  std::chrono::milliseconds stall = std::chrono::seconds(15);
  std::chrono::milliseconds timeForBody = std::chrono::minutes(2);
  std::chrono::milliseconds timeForFile = std::chrono::minutes(30);
  uint64_t bodyBytes = 8 << 20;
  uint64_t fileBytes = 128 << 20;
  /// A transfer that brings less than `slowestBytesPerSecond` for `slowFor` on end fails, so that
  /// a server that sends a byte now and then frees the place within a minute, not half an hour.
  /// A phone on the slowest network still brings several kilobytes a second.
  uint64_t slowestBytesPerSecond = 256;
  std::chrono::seconds slowFor = std::chrono::seconds(60);
};

}  // namespace lumora
