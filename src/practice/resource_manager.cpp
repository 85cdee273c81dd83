#include "practice/resource_manager.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>

#include "frame/addresses.h"
#include "frame/catalogue.h"
#include "frame/data_error.h"
#include "frame/look.h"
#include "frame/writable_owners.h"
#include "platform/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/gfx/image.h"
#include "platform/runtime.h"
#include "platform/storage/file_name.h"
#include "platform/storage/files.h"
#include "practice/questions.h"
#include "practice/tools/formula_sheet.h"

namespace lumora {
namespace {

constexpr int kMostRetries = 4;

/// The file as the app will find it, bounded and parsed.
std::shared_ptr<const Variant> readFound(const Files& files, const std::string& name) {
  const auto path = files.fullPath(name);
  if (!path) throw DataError(name, "the file");
  return readWithinBounds(*path, name);
}

/// Throws once the check is no longer wanted, as when the app ends: the update is then left for
/// another time, and nothing of it stays.
void goOnWith(const std::string& file, const StillWanted& wanted) {
  if (!wanted()) throw DataError(file, "a check that is still wanted");
}

/// The smallest of the places that show each picture, which it must fit in all of them.
using PicturePlaces = std::map<std::string, Size>;

void addPlace(PicturePlaces& places, const std::string& picture, Size place) {
  const auto [at, added] = places.try_emplace(picture, place);
  if (!added) {
    at->second = {std::min(at->second.width, place.width),
                  std::min(at->second.height, place.height)};
  }
}

/// Decoding costs about the same for each pixel whatever the file holds, and a few bytes of a
/// picture can claim a whole place, so the pixels that the check decodes in all are bounded by the
/// bytes that the version brings: what any honest catalogue and formula sheet show, and a few for
/// each byte beyond.
constexpr std::uint64_t kPixelsOfAnyData = std::uint64_t{64} << 20U;
constexpr std::uint64_t kPixelsForEachByte = 4;

/// Throws unless each picture, where it is found, decodes whole, within the bounds of any picture
/// from outside, and is no larger than the place that shows it. The screens show them at their own
/// size, so a larger one would cost what no place can show; and one whose header is all there is,
/// or whose data ends early, would be laid out at its size and then show nothing. One that is not
/// there is stood in for by the screens. The headers are read first, so that pictures beyond
/// `mostPixels` in all are refused before any is decoded.
void checkPictures(const Files& files, const PicturePlaces& places, std::uint64_t mostPixels,
                   const StillWanted& wanted) {
  struct Found {
    std::string picture;
    std::string path;
    std::pair<int, int> claimed;
  };
  std::vector<Found> found;
  std::uint64_t pixels = 0;
  for (const auto& named : places) {
    const std::string& picture = named.first;
    const Size place = named.second;
    goOnWith(picture, wanted);
    const auto path = files.fullPath(picture);
    if (!path) continue;
    FileSource header(path->string());
    const auto claimed = claimedSize(header);
    if (!claimed || static_cast<float>(claimed->first) > place.width ||
        static_cast<float>(claimed->second) > place.height) {
      throw DataError(picture, "a picture that its place can show");
    }
    pixels += static_cast<std::uint64_t>(claimed->first) * claimed->second;
    if (pixels > mostPixels) throw DataError(picture, "pictures within what the update brings");
    found.push_back({picture, path->string(), *claimed});
  }
  for (const Found& each : found) {
    goOnWith(each.picture, wanted);
    FileSource whole(each.path);
    if (!decodeImage(whole, {each.claimed.first, each.claimed.second}, wanted)) {
      goOnWith(each.picture, wanted);
      throw DataError(each.picture, "a picture that decodes");
    }
  }
}

/// Whether the catalogue, every question of every file that it names, and the formula sheet can
/// be read as the screens read them, and stay within what they can show. A downloaded catalogue
/// that cannot be read is passed over in favour of the built-in one, and a question that cannot
/// be shown only fails once it is played, so the update would seem to have worked while it had
/// not. Each file is read once, however many classes name it, so the check costs one reading of
/// the files that the version holds, `listed`, and its pictures are bounded by their bytes;
/// `wanted` is asked before each of them.
bool isReadableData(const Files& files, const AssetList& listed, const StillWanted& wanted) {
  try {
    goOnWith(kCatalogueFile, wanted);
    const Catalogue catalogue = parseCatalogue(*readFound(files, kCatalogueFile));
    std::set<std::string> questionFiles;
    PicturePlaces pictures;
    for (const ClassEntry& entry : catalogue) {
      questionFiles.insert(entry.installedFiles.begin(), entry.installedFiles.end());
      for (const std::string* button : {&entry.button, &entry.buttonOn, &entry.buttonOff}) {
        addPlace(pictures, *button, kClassPicturePlace);
      }
      for (const LevelEntry& level : entry.levels) {
        questionFiles.insert(level.questionFile);
        addPlace(pictures, level.icon, kLevelIconPlace);
      }
    }
    for (const std::string& file : questionFiles) {
      goOnWith(file, wanted);
      const auto path = files.fullPath(file);
      if (!path) throw DataError(file, "the list of questions");
      readWholeQuestions(*path, file);
    }
    goOnWith(kFormulaFile, wanted);
    const auto topics = readFormulaTopics(*readFound(files, kFormulaFile),
                                          [](const DataError& error) { throw error; });
    for (const FormulaTopic& topic : topics) {
      for (const std::string& picture : topic.pictures) {
        addPlace(pictures, picture, kFormulaPicturePlace);
      }
    }
    // By the bytes that are there: the manifest's sizes are the server's word, and are checked
    // only for the files that the device had to fetch.
    std::uint64_t brought = 0;
    for (const auto& asset : listed) {
      std::error_code unknown;
      const auto path = files.fullPath(asset.first);
      const std::uintmax_t size = path ? std::filesystem::file_size(*path, unknown) : 0;
      if (!unknown) brought += size;
    }
    checkPictures(files, pictures, kPixelsOfAnyData + kPixelsForEachByte * brought, wanted);
    return true;
  } catch (const DataError& error) {
    debugLog("bad data: %s", error.what());
    return false;
  }
}

/// Whether the new version keeps to names of its own: none of its files is, holds or lies in a
/// file that an installed packet's record owns or a folder of one, nor what the app keeps for
/// itself, names compared as storage may compare them (`comparableName`). Otherwise the packet's
/// reader would meet the data's file, and the next switch of either would take it from the
/// other. Judged on the worker inside the switch, which runs in turn with those of the packets
/// and after any of them that was pending is finished or undone, against their record as it then
/// stands. What the data has had already, shipped or updated, and the place of its question files
/// stay its own: the store refuses a packet that names them, so only one installed by an older
/// version of the app can, and it gives way.
bool keepsToItsOwn(const Files& files, SettingsStore& settings, const AssetList& listed) {
  const std::vector<std::string> itsOwn = owners::appFiles(files);
  const std::vector<std::string> questionData = questionDataNames(files);

  std::vector<std::string> taken;
  for (const std::string& file : owners::filesOfPackets(files, settings)) {
    std::string path = comparableName(file);
    if (clashesWithSorted(path, itsOwn) || clashesWithSorted(path, questionData)) continue;
    for (size_t end = path.find('/'); end != std::string::npos; end = path.find('/', end + 1)) {
      taken.push_back(path.substr(0, end));
    }
    taken.push_back(std::move(path));
  }
  std::ranges::sort(taken);
  return std::ranges::none_of(listed, [&](const auto& asset) {
    const std::string path = comparableName(asset.first);
    const bool trespasses = owners::isKeptByTheApp(path) || clashesWithSorted(path, taken);
    if (trespasses) debugLog("The data may not have the file %s", asset.first.c_str());
    return trespasses;
  });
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
  updater_ = std::make_unique<AssetUpdater>(
      app.http(), app.files(), app.tasks(), app.settings(), addresses().assetServer, localManifest,
      // On the worker inside the switch, once a switch that a failure or a kill left pending is
      // finished or undone: the files and the packets' record are each of one version then.
      // The app's end stops the check at its next file, and leaves the update for another time.
      [&files = app.files(), &settings = app.settings(), running = app.running()](
          const Files& updated, const AssetList& listed) {
        return keepsToItsOwn(files, settings, listed) &&
               isReadableData(updated, listed, [running] { return running.alive(); });
      });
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
      // The pass goes on, and its end tells the outcome once, whether the retries fetch it or not.
      debugLog("Asset %s : %s", event.assetId.c_str(), event.message.c_str());
      return;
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
