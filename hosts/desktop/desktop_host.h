#pragma once

#include "desktop/window.h"
#include "platform/host/host.h"

namespace lumora::desktop {

/// Answers the host calls that a desktop can. It lacks the advertising ones.
class DesktopHost : public Host {
 public:
  explicit DesktopHost(PhoneWindow& window) : window_(window) {}

  std::optional<HostValue> call(const char* method, const char* signature,
                                std::span<const HostValue> arguments) override;
  void openUrl(const std::string& url) override;

 private:
  PhoneWindow& window_;
};

}  // namespace lumora::desktop
