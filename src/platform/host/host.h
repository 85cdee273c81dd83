#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace lumora {

/// An argument or a result of a host method; nothing for a method without a result.
using HostValue = std::variant<std::monostate, bool, int, std::int64_t, std::string>;

/// The program around the core: a phone's activity, or the desktop's stand-in for one.
class Host {
 public:
  virtual ~Host() = default;

  /// Calls a static method by its name and Java signature. Nothing when the host lacks it.
  virtual std::optional<HostValue> call(const char* method, const char* signature,
                                        std::span<const HostValue> arguments) = 0;

  virtual void openUrl(const std::string& url) = 0;
};

}  // namespace lumora
