#include "platform/net/staging_area.h"

#include <atomic>

#include "platform/storage/file_switch.h"
#include "platform/storage/files.h"

namespace lumora {
namespace fs = std::filesystem;
namespace {

/// Inside the writable directory, because only within one file system is a rename atomic.
constexpr const char* kAreas = ".incoming";
/// An earlier version of the app renamed an area to end like this once its files counted as
/// delivered, and then moved them in without a record of what they replaced: such an area can
/// only go on.
constexpr const char* kSealed = ".sealed";
constexpr size_t kLongestPath = 255;

using Paths = std::vector<fs::path>;

}  // namespace

bool isDownloadablePath(std::string_view path) {
  const std::string framed = "/" + std::string(path) + "/";
  return isSafeRelativePath(path) && path.size() <= kLongestPath &&
         framed.find("//") == std::string::npos && framed.find("/./") == std::string::npos &&
         !path.starts_with(kAreas);
}

class StagingArea::Directory {
 public:
  explicit Directory(const fs::path& writable) : writable_(writable) {
    // Counting tells the areas of one run apart; one that a pending switch still names may be
    // left from an earlier run.
    static int made = 0;
    std::error_code error;
    do {
      path_ = writable / kAreas / std::to_string(++made);
    } while (fs::exists(path_, error) || fs::exists(sealedPath(), error));
  }

  /// Unless a switch may still name the area: then it is that switch's, and the launch or the next
  /// switch finishes it. The last owner may go after the settings have (an update that the app's
  /// end cut short), so what the switch left is told here on the main thread, not looked up.
  ~Directory() {
    if (heldBySwitch_) return;
    std::error_code ignored;  // The next launch tries again.
    fs::remove_all(path_, ignored);
  }

  const fs::path& path() const { return path_; }
  /// From the start of a switch until its end is known, the area is the switch's.
  void switchBegins() { heldBySwitch_ = true; }
  void switchEnded(const SettingsStore& settings) {
    heldBySwitch_ = writable_ / FileSwitches::pendingArea(settings) == path_;
  }

 private:
  fs::path sealedPath() const { return path_.string() + kSealed; }

  fs::path writable_;
  fs::path path_;
  /// Told on the main thread; the last owner may be on a worker.
  std::atomic<bool> heldBySwitch_ = false;
};

void StagingArea::recover(Files& files, SettingsStore& settings) {
  const auto [settled, changed] = FileSwitches::finish(files, settings);
  files.invalidate(changed);
  // The areas that a pending switch names stay until it is done.
  if (!settled) return;
  std::error_code error;
  Paths areas;
  for (fs::directory_iterator entry(files.writablePath() / kAreas, error), end;
       !error && entry != end; entry.increment(error)) {
    areas.push_back(entry->path());
  }
  for (const fs::path& area : areas) {
    if (area.extension() == kSealed) {
      deliver(area, files.writablePath());
    } else {
      fs::remove_all(area, error);
    }
  }
}

StagingArea::StagingArea(Files& files, TaskPool& tasks)
    : files_(files), tasks_(tasks), directory_(std::make_shared<Directory>(files.writablePath())) {}

fs::path StagingArea::pathOf(std::string_view relative) const {
  return directory_->path() / relative;
}

std::shared_ptr<const Files> StagingArea::afterSwitch() const {
  std::vector roots{files_.writablePath()};
  roots.insert(roots.end(), files_.assetRoots().begin(), files_.assetRoots().end());
  auto files = std::make_shared<Files>(directory_->path(), std::move(roots));
  files->searchWritableFirst();
  return files;
}

void StagingArea::switchOver(SettingsStore& settings, FileSwitches::Decision decide,
                             std::function<void(SwitchResult result)> onDone) {
  directory_->switchBegins();
  // The area lives as long as the switch does, whatever becomes of this object meanwhile.
  FileSwitches::make(
      files_, tasks_, settings, directory_->path(), std::move(decide),
      [directory = directory_, &settings, onDone = std::move(onDone)](SwitchResult result) {
        directory->switchEnded(settings);
        onDone(result);
      });
}

}  // namespace lumora
