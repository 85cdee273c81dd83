#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// Question data on the asset server that the device does not have.
struct UpdateOffer {
  std::string version;
  /// One line for each change.
  std::string detail;
  /// The whole of the server's manifest, which is what an update then brings.
  std::string manifest;
};

/// Compares the server's manifest with the one that the last update left, if there was an update.
/// Any other version is offered, an older one too, so that bad data can be taken back.
std::optional<UpdateOffer> findUpdate(std::string_view remoteManifest,
                                      const std::optional<std::string>& localManifest);

}  // namespace lumora
