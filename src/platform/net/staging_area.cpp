#include "platform/net/staging_area.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/task_pool.h"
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

/// Sorted on the worker, so that the main thread's caches can look for their entries among them.
Files::SortedNames sortedNames(const Paths& moved, const std::vector<std::string>& freed) {
  Files::SortedNames names(freed);
  for (const fs::path& file : moved) names.push_back(file.string());
  std::ranges::sort(names);
  return names;
}

}  // namespace

bool isDownloadablePath(std::string_view path) {
  const std::string framed = "/" + std::string(path) + "/";
  return isSafeRelativePath(path) && path.size() <= kLongestPath &&
         framed.find("//") == std::string::npos && framed.find("/./") == std::string::npos &&
         !path.starts_with(kAreas);
}

class StagingArea::Directory {
 public:
  explicit Directory(const fs::path& writable) {
    // Counting tells the areas of one run apart; one that a pending switch still names may be
    // left from an earlier run.
    static int made = 0;
    std::error_code error;
    do {
      path_ = writable / kAreas / std::to_string(++made);
    } while (fs::exists(path_, error) || fs::exists(sealedPath(), error));
  }

  ~Directory() {
    if (left_) return;        // For the launch or the next switch to finish.
    std::error_code ignored;  // The next launch tries again.
    fs::remove_all(path_, ignored);
  }

  const fs::path& path() const { return path_; }
  const Paths& files() const { return files_; }

  /// The files that the switch is to move, taken as it begins.
  void takeFiles() { files_ = filesBelow(path_); }
  /// Whether a pending switch still names the area, which is then no longer this object's.
  void leave(bool left) { left_ = left; }

 private:
  fs::path sealedPath() const { return path_.string() + kSealed; }

  fs::path path_;
  Paths files_;
  bool left_ = false;
};

void StagingArea::recover(Files& files, SettingsStore& settings) {
  // The areas that a pending switch names stay until it is done.
  if (!FileSwitches::finish(settings, files.writablePath())) {
    files.standIn(FileSwitches::standIns(settings, files.writablePath()));
    return;
  }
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
  const auto result = std::make_shared<SwitchResult>(SwitchResult::refused);
  const auto changed = std::make_shared<Files::SortedNames>();
  const auto standIns = std::make_shared<std::shared_ptr<const Files::StandIns>>();
  tasks_.run(
      Owner::process(),
      [&settings, writable = files_.writablePath(), directory = directory_,
       decide = std::move(decide), result, changed, standIns] {
        std::vector<std::string> freed;
        *result = FileSwitches::make(settings, writable, directory->path(), [&] {
          std::optional<FileSwitch> change = decide();
          if (change) freed = change->freed;
          directory->takeFiles();
          return change;
        });
        directory->leave(
            *result == SwitchResult::cut ||
            (*result == SwitchResult::failed && !settings.getString(kFileSwitchKey).empty()));
        *changed = sortedNames(directory->files(), freed);
        *standIns = FileSwitches::standIns(settings, writable);
      },
      [&files = files_, onDone = std::move(onDone), result, changed, standIns] {
        // As after a kill: nothing more happens until the launch.
        if (*result == SwitchResult::cut) return;
        files.standIn(*standIns);
        files.invalidate(changed);
        onDone(*result);
      });
}

}  // namespace lumora
