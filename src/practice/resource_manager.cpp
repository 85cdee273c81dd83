#include "practice/resource_manager.h"

#include "frame/addresses.h"
#include "platform/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/runtime.h"
#include "platform/storage/files.h"

namespace lumora {
namespace {

constexpr int kMostRetries = 4;

}  // namespace

ResourceManager& ResourceManager::getInstance() {
  static ResourceManager instance;
  return instance;
}

void ResourceManager::updateAssets(const std::string& localManifest) {
  Runtime& app = runtime();
  debugLog("storage path = %s", app.files().writablePath().c_str());
  updater_ = std::make_unique<AssetUpdater>(app.http(), app.files(), app.tasks(),
                                            addresses().assetServer, localManifest);
  if (!updater_->hasLocalManifest()) debugLog("Fail to update assets, step skipped.");
  updater_->update([this](const AssetUpdater::Event& event) { onAssetsEvent(event); });
}

void ResourceManager::onAssetsEvent(const AssetUpdater::Event& event) {
  using enum AssetUpdater::Event::Kind;
  switch (event.kind) {
    case noLocalManifest:
      debugLog("No local manifest file found, skip assets update.");
      return end(EVENT_FAILED);
    case manifestDownloadFailed:
    case manifestParseFailed:
      debugLog("Fail to download manifest file, update skipped.");
      return end(EVENT_FAILED);
    case alreadyUpToDate:
    case updateFinished:
      debugLog("Update finished. %s", event.message.c_str());
      return end(EVENT_FINISHED);
    case progress:
      debugLog("%.2f Percent", event.percent);
      return runtime().events().dispatch(EVENT_PROGRESS, event.percent);
    case assetFailed:
      debugLog("Asset %s : %s", event.assetId.c_str(), event.message.c_str());
      return runtime().events().dispatch(EVENT_FAILED);
    case updateFailed:
      debugLog("Update failed. %s", event.message.c_str());
      if (failedPasses_++ < kMostRetries) return updater_->downloadFailedAssets();
      debugLog("Reach maximum fail count, exit update process");
      failedPasses_ = 0;
      return end(EVENT_FAILED);
    case newVersionFound:
    case assetUpdated:
      return;
  }
}

void ResourceManager::end(const char* event) {
  updater_.reset();
  runtime().events().dispatch(event);
}

}  // namespace lumora
