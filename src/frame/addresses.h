#pragma once

#include <string>

namespace lumora {

/// Where the app reaches out to. The servers' addresses end with "/".
struct Addresses {
  std::string assetServer;
  std::string store;
  std::string submissions;

  std::string appPage;
  std::string publisherPage;
  std::string socialPage;
  std::string secondSocialPage;
  std::string mail;

  std::string promotionHost;
  std::string promotionKey;
};

/// Those that the build was configured with, until a test replaces them.
Addresses& addresses();

}  // namespace lumora
