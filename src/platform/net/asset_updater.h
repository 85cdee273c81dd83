#pragma once

#include <set>

#include "platform/core/lifetime.h"
#include "platform/net/asset_manifest.h"
#include "platform/net/staging_area.h"

namespace lumora {

class HttpClient;

/// Brings the app's data to the asset server's version: fetches the files whose SHA-256 differs,
/// verifies them, and switches to all of them, and the server's manifest, at once. The manifest
/// moves in last and goes back first, so that it never names a version that the files are not.
class AssetUpdater {
 public:
  struct Event {
    enum class Kind {
      noLocalManifest,
      manifestDownloadFailed,
      manifestParseFailed,
      newVersionFound,
      progress,
      assetUpdated,
      assetFailed,   ///< The other files go on.
      updateFailed,  ///< Nothing has changed; `downloadFailedAssets` tries again.
      /// The files are of no use or have no room, or the disk refused to move them, or to finish
      /// an earlier switch first. The data is as it was, or is put back before the next switch or
      /// at a launch.
      updateRefused,
      alreadyUpToDate,
      updateFinished,
    };

    Kind kind;
    std::string message;
    std::string assetId;
    float percent;
  };

  /// Runs on the main thread, and may destroy the updater, which abandons the update.
  using Listener = std::function<void(const Event&)>;

  /// Runs on a worker inside the switch, once any switch that was pending is finished or undone,
  /// and sees the files as the app will find them after it, and every file that the new version
  /// lists. False refuses the update: a file can match its manifest and still be of no use, or
  /// have a name that is not the data's to take.
  using Check = std::function<bool(const Files& updated, const AssetList& listed)>;

  /// `localManifest` is the asset that lists the shipped data. The switch is made as every other
  /// switch of files (`FileSwitches::make`), and records nothing but its intent in `settings`.
  AssetUpdater(HttpClient& http, Files& files, TaskPool& tasks, SettingsStore& settings,
               std::string serverAddress, const std::string& localManifest, Check check = {});

  bool hasLocalManifest() const { return shipped_.has_value(); }

  /// Brings the data to `manifest`, the server's manifest as it was already fetched, or else to the
  /// one that the server has now.
  void update(Listener listener, std::optional<std::string> manifest = std::nullopt);
  void downloadFailedAssets();

 private:
  void onManifest(HttpResponse response);
  void onCompared(AssetList changed, uintmax_t available);
  void onProgress(const std::string& path, uint64_t received);
  void onFile(const std::string& path, const HttpResponse& response);
  void switchOver();
  /// False when the listener has destroyed this object.
  bool tell(Event::Kind kind, std::string message = {}, std::string assetId = {});

  HttpClient& http_;
  Files& files_;
  TaskPool& tasks_;
  SettingsStore& settings_;
  const std::string serverAddress_;
  const Check check_;
  std::optional<AssetList> shipped_;
  StagingArea staging_;
  Listener listener_;

  std::string manifest_;
  std::shared_ptr<const AssetList> listed_;
  AssetList changed_;
  std::set<std::string> missing_;  // Those of the changed files that are not staged yet.
  size_t running_ = 0;
  std::map<std::string, uint64_t> received_;
  uint64_t receivedBytes_ = 0;
  uint64_t totalBytes_ = 0;
  Lifetime lifetime_;
};

}  // namespace lumora
