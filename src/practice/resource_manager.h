#pragma once

#include "platform/net/asset_updater.h"

namespace lumora {

/// Runs the update of the question data, which goes on when the hub that asked for it has closed,
/// and reports it through three events.
class ResourceManager {
 public:
  /// The percentage, as a float.
  static constexpr const char* EVENT_PROGRESS = "ResourceManager_Event_Progress";
  static constexpr const char* EVENT_FINISHED = "ResourceManager_Event_Finished";
  /// Once the update has given up; a file that fails on the way is fetched again first.
  static constexpr const char* EVENT_FAILED = "ResourceManager_Event_Failed";

  static ResourceManager& getInstance();

  /// Abandons an update that is running. `localManifest` lists the shipped data, and
  /// `offeredManifest` is the server's manifest as the pupil was offered it. Only a failure to
  /// begin is told before this returns.
  void updateAssets(const std::string& localManifest, std::string offeredManifest);

  /// Alive until the update that runs now has ended, and while the event that ends it is sent;
  /// dead when none runs. For listeners that stay after their screen has gone.
  Owner running() const;

 private:
  ResourceManager() = default;

  void onAssetsEvent(const AssetUpdater::Event& event);
  void end(const char* event);

  std::unique_ptr<AssetUpdater> updater_;
  std::unique_ptr<Lifetime> running_;
  int failedPasses_ = 0;
};

}  // namespace lumora
