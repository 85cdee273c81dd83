#include "practice/resource_manager.h"

#include "frame/addresses.h"
#include "frame/catalogue.h"
#include "frame/data_error.h"
#include "platform/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/runtime.h"
#include "platform/storage/files.h"
#include "practice/questions.h"

namespace lumora {
namespace {

constexpr int kMostRetries = 4;

/// Whether the catalogue and every question file that it names can be read. A downloaded catalogue
/// that cannot be is passed over in favour of the built-in one, and the update would seem to have
/// worked while it had not.
bool isReadableData(const Files& files) {
  try {
    const auto root = files.propertyList(kCatalogueFile);
    for (const ClassEntry& entry : parseCatalogue(root ? *root : Variant())) {
      for (const LevelEntry& level : entry.levels) readQuestions(files, level.questionFile);
      for (const std::string& file : entry.installedFiles) readQuestions(files, file);
    }
    return true;
  } catch (const DataError& error) {
    debugLog("bad data: %s", error.what());
    return false;
  }
}

}  // namespace

ResourceManager& ResourceManager::getInstance() {
  static ResourceManager instance;
  return instance;
}

void ResourceManager::updateAssets(const std::string& localManifest, std::string offeredManifest) {
  Runtime& app = runtime();
  debugLog("storage path = %s", app.files().writablePath().c_str());
  running_ = std::make_unique<Lifetime>();
  updater_ = std::make_unique<AssetUpdater>(app.http(), app.files(), app.tasks(),
                                            addresses().assetServer, localManifest, isReadableData);
  if (!updater_->hasLocalManifest()) debugLog("Fail to update assets, step skipped.");
  updater_->update([this](const AssetUpdater::Event& event) { onAssetsEvent(event); },
                   std::move(offeredManifest));
}

Owner ResourceManager::running() const {
  if (running_) return running_->owner();
  Lifetime none;
  none.end();
  return none.owner();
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
    case updateRefused:
      // The same files would come again.
      debugLog("Update refused. %s", event.message.c_str());
      return end(EVENT_FAILED);
    case newVersionFound:
    case assetUpdated:
      return;
  }
}

void ResourceManager::end(const char* event) {
  const std::unique_ptr<Lifetime> ending = std::move(running_);
  updater_.reset();
  runtime().events().dispatch(event);
}

}  // namespace lumora
