#include "platform/net/asset_updater.h"

#include <utility>

#include "platform/core/task_pool.h"
#include "platform/net/http_client.h"
#include "platform/net/sha256.h"
#include "platform/net/url.h"
#include "platform/storage/files.h"

namespace lumora {
namespace {

using Kind = AssetUpdater::Event::Kind;

/// What an update leaves free at the least, so that the pupil's progress can still be stored.
constexpr uint64_t kRoomToKeep = 32 << 20;

/// Whether the files fit into `available` bytes, while the ones that they replace are still there.
bool fits(const AssetList& assets, uintmax_t available) {
  uintmax_t room = available > kRoomToKeep ? available - kRoomToKeep : 0;
  for (const auto& [path, fingerprint] : assets) {
    if (fingerprint.size > room) return false;
    room -= fingerprint.size;
  }
  return true;
}

/// A downloaded file is judged by its content, so that one that was damaged is fetched again. The
/// shipped ones cannot change.
bool isPresent(const std::string& path, const Fingerprint& wanted, const AssetList& shipped,
               const std::filesystem::path& writable) {
  if (const auto downloaded = Sha256::ofFile(writable / path)) return *downloaded == wanted.sha256;
  const auto found = shipped.find(path);
  return found != shipped.end() && found->second.sha256 == wanted.sha256;
}

}  // namespace

AssetUpdater::AssetUpdater(HttpClient& http, Files& files, TaskPool& tasks, SettingsStore& settings,
                           std::string serverAddress, const std::string& localManifest, Check check)
    : http_(http),
      files_(files),
      tasks_(tasks),
      settings_(settings),
      serverAddress_(std::move(serverAddress)),
      check_(std::move(check)),
      staging_(files, tasks) {
  if (const auto path = files.builtInPath(localManifest)) {
    shipped_ = parseAssetList(readFile(*path).value_or(""));
  }
}

void AssetUpdater::update(Listener listener, std::optional<std::string> manifest) {
  listener_ = std::move(listener);
  if (!hasLocalManifest()) {
    tell(Kind::noLocalManifest);
    return;
  }
  // Fetching it again could bring another version than the one that was offered.
  if (manifest) return onManifest({.status = 200, .error = {}, .body = std::move(*manifest)});
  http_.send(lifetime_.owner(), {urlOf(serverAddress_, kAssetManifestFile)},
             [this](HttpResponse response) { onManifest(std::move(response)); });
}

void AssetUpdater::onManifest(HttpResponse response) {
  if (!response.ok()) {
    tell(Kind::manifestDownloadFailed, response.error);
    return;
  }
  // A manifest may be megabytes of JSON, which would hold the frames up while it is read.
  struct Comparison {
    std::string manifest;
    std::shared_ptr<const AssetList> listed;
    AssetList changed;
    uintmax_t available = 0;
    /// Whether no switch is left pending, which would have the files between two versions, and
    /// which files finishing it changed.
    FileSwitches::Finished pending;
  };
  const auto comparison = std::make_shared<Comparison>();
  comparison->manifest = std::move(response.body);
  // Run whether or not this updater lives on, so that the caches are told of what finishing a
  // pending switch changed.
  tasks_.run(
      Owner::process(),
      [comparison, shipped = *shipped_, &files = files_, &settings = settings_] {
        auto& [manifest, listed, changed, available, pending] = *comparison;
        const std::filesystem::path& writable = files.writablePath();
        pending = FileSwitches::finish(files, settings);
        auto parsed = parseAssetList(manifest);
        if (!parsed) return;
        changed = *parsed;
        listed = std::make_shared<const AssetList>(std::move(*parsed));
        std::erase_if(changed, [&](const auto& asset) {
          return isPresent(asset.first, asset.second, shipped, writable);
        });
        std::error_code error;
        available = std::filesystem::space(writable, error).available;
      },
      [this, alive = lifetime_.owner(), &files = files_, comparison] {
        files.invalidate(comparison->pending.changed);
        if (!alive.alive()) return;
        if (!comparison->listed) {
          tell(Kind::manifestParseFailed);
          return;
        }
        if (!comparison->pending.settled) {
          tell(Kind::updateRefused, "An earlier switch cannot be finished");
          return;
        }
        manifest_ = std::move(comparison->manifest);
        listed_ = std::move(comparison->listed);
        onCompared(std::move(comparison->changed), comparison->available);
      });
}

void AssetUpdater::onCompared(AssetList changed, uintmax_t available) {
  // A server could otherwise fill the device, if only until the update fails.
  if (!fits(changed, available)) {
    tell(Kind::updateRefused, "There is no room for the files");
    return;
  }
  changed_ = std::move(changed);
  for (const auto& [path, fingerprint] : changed_) {
    missing_.insert(path);
    totalBytes_ += fingerprint.size;
  }
  if (changed_.empty() || tell(Kind::newVersionFound)) downloadFailedAssets();
}

void AssetUpdater::downloadFailedAssets() {
  if (running_ > 0) return;
  if (missing_.empty()) return switchOver();

  running_ = missing_.size();
  for (const std::string& path : missing_) {
    http_.download(
        lifetime_.owner(), {urlOf(serverAddress_, path), staging_.pathOf(path), changed_.at(path)},
        [this, path](const HttpResponse& response) { onFile(path, response); },
        [this, path](uint64_t received, uint64_t) { onProgress(path, received); });
  }
}

void AssetUpdater::onProgress(const std::string& path, uint64_t received) {
  receivedBytes_ -= std::exchange(received_[path], received);
  receivedBytes_ += received;
  tell(Kind::progress, {}, path);
}

void AssetUpdater::onFile(const std::string& path, const HttpResponse& response) {
  if (response.ok()) missing_.erase(path);
  if (!tell(response.ok() ? Kind::assetUpdated : Kind::assetFailed, response.error, path)) return;
  if (--running_ > 0) return;

  if (missing_.empty()) return switchOver();
  tell(Kind::updateFailed, std::to_string(missing_.size()) + " files are missing");
}

void AssetUpdater::switchOver() {
  const auto refused = std::make_shared<bool>(false);
  staging_.switchOver(
      settings_,
      [refused, check = check_, updated = check_ ? staging_.afterSwitch() : nullptr,
       listed = listed_, path = staging_.pathOf(kAssetManifestFile),
       manifest = manifest_]() -> std::optional<FileSwitch> {
        *refused = check && !check(*updated, *listed);
        if (*refused || !writeFileAtomically(path, manifest)) return std::nullopt;
        // The data's files are found by their names alone, so the intent is all there is to store.
        return FileSwitch{
            .record = {}, .freed = {}, .bringsFiles = true, .movedLast = kAssetManifestFile};
      },
      [this, owner = lifetime_.owner(), refused](SwitchResult result) {
        if (!owner.alive()) return;
        if (result == SwitchResult::made) {
          tell(changed_.empty() ? Kind::alreadyUpToDate : Kind::updateFinished);
        } else if (*refused) {
          tell(Kind::updateRefused, "The files are not usable");
        } else if (result == SwitchResult::failed) {
          // Trying again at once would meet the same disk.
          tell(Kind::updateRefused, "The disk refuses the files");
        } else {
          tell(Kind::updateFailed, "The files cannot be stored");
        }
      });
}

bool AssetUpdater::tell(Kind kind, std::string message, std::string assetId) {
  const Owner self = lifetime_.owner();
  const Listener listener = listener_;
  listener({kind, std::move(message), std::move(assetId), percentage(receivedBytes_, totalBytes_)});
  return self.alive();
}

}  // namespace lumora
