#include "platform/net/staging_area.h"

#include <set>

#include "platform/core/log.h"
#include "platform/core/task_pool.h"
#include "platform/storage/files.h"

namespace lumora {
namespace fs = std::filesystem;
namespace {

/// Inside the writable directory, because only within one file system is a rename atomic.
constexpr const char* kAreas = ".incoming";
/// Renaming an area to end like this is the moment from which its files count as delivered.
constexpr const char* kSealed = ".sealed";
constexpr size_t kLongestPath = 255;

using Paths = std::vector<fs::path>;

Paths filesBelow(const fs::path& area) {
  Paths files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(area, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->is_regular_file(error)) files.push_back(entry->path().lexically_relative(area));
  }
  return files;
}

void syncDirectoriesOf(const Paths& files, const fs::path& root) {
  std::set<fs::path> directories;
  for (fs::path path : files) {
    while (!path.empty()) directories.insert(path = path.parent_path());
  }
  for (const fs::path& directory : directories) syncDirectory(root / directory);
}

/// Does whatever could fail about moving the files, so that it fails before the first has moved.
bool makeRoomFor(const Paths& files, const fs::path& writable) {
  for (const fs::path& file : files) {
    std::error_code error;
    fs::create_directories((writable / file).parent_path(), error);
    if (error || fs::is_directory(writable / file, error)) {
      debugLog("No room for %s", file.c_str());
      return false;
    }
  }
  return true;
}

/// Can be repeated after an interruption at any point: what has moved is no longer in the area.
bool deliver(const fs::path& area, const fs::path& writable) {
  const Paths files = filesBelow(area);
  if (!makeRoomFor(files, writable)) return false;

  std::error_code error;
  for (const fs::path& file : files) {
    fs::rename(area / file, writable / file, error);
    if (error) return false;
  }
  syncDirectoriesOf(files, writable);
  fs::remove_all(area, error);
  return true;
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
  explicit Directory(const fs::path& writable) : writable_(writable) {
    // Areas do not outlive a run of the app, so counting is enough to tell them apart.
    static int made = 0;
    path_ = writable / kAreas / std::to_string(++made);
  }

  ~Directory() {
    std::error_code ignored;  // The next launch tries again.
    fs::remove_all(path_, ignored);
  }

  const fs::path& path() const { return path_; }
  const Paths& files() const { return files_; }

  bool commit() { return (sealed_ || seal()) && deliver(sealedPath(), writable_); }

 private:
  fs::path sealedPath() const { return path_.string() + kSealed; }

  bool seal() {
    files_ = filesBelow(path_);
    if (!makeRoomFor(files_, writable_)) return false;
    syncDirectoriesOf(files_, path_);

    std::error_code error;
    fs::rename(path_, sealedPath(), error);
    syncDirectory(path_.parent_path());
    return sealed_ = !error;
  }

  const fs::path writable_;
  fs::path path_;
  Paths files_;
  bool sealed_ = false;
};

void StagingArea::recover(const Files& files) {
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

std::shared_ptr<const Files> StagingArea::afterCommit() const {
  std::vector roots{files_.writablePath()};
  roots.insert(roots.end(), files_.assetRoots().begin(), files_.assetRoots().end());
  auto files = std::make_shared<Files>(directory_->path(), std::move(roots));
  files->searchWritableFirst();
  return files;
}

void StagingArea::commit(std::function<bool()> prepare, std::function<void(bool)> onDone) {
  const auto switched = std::make_shared<bool>(false);
  tasks_.run(
      Owner::process(),
      [directory = directory_, prepare = std::move(prepare), switched] {
        *switched = prepare() && directory->commit();
      },
      [&files = files_, directory = directory_, onDone = std::move(onDone), switched] {
        for (const fs::path& file : directory->files()) files.invalidate(file.string());
        onDone(*switched);
      });
}

}  // namespace lumora
