#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/lifetime.h"
#include "platform/storage/property_list_cache.h"
#include "platform/storage/variant.h"

namespace lumora {

/// Whether a name from outside stays inside the directory that it is joined to: it is not empty
/// or absolute, and has no ".." component, backslash or control character.
bool isSafeRelativePath(std::string_view path);

/// Whether a file at `path` could not stand beside those in `sorted`, relative paths in order:
/// `path`, one of its folders, or something inside it is among them.
bool clashesWithSorted(std::string_view path, const std::vector<std::string>& sorted);

/// Creates or replaces a file, and its directories, so that even a power cut leaves either the
/// old content or the new.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Opens a new file in `directory` for what is written before it takes its real name, and sets
/// `path` to it. -1 when it cannot be made.
int createPartialFile(const std::filesystem::path& directory, std::string& path);
/// Removes below `directory` what a kill left of such files. At launch, before anything writes.
void removePartialFiles(const std::filesystem::path& directory);

/// A new name is only durable once its directory is.
void syncDirectory(const std::filesystem::path& directory);

/// The content of a regular file, or as much of its start as `most` bytes.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::size_t most = std::string::npos);

/// Finds files by relative name in the read-only assets and the writable directory. Data files
/// name other files, so a name that is not a safe relative path is never found.
///
/// Lookups may come from any thread. Invalidation and subscribing belong to the main thread.
class Files {
 public:
  using Listener = std::function<void(const std::string& relative)>;
  /// Relative names in order, so that a cache can look for its own few entries among thousands.
  using SortedNames = std::vector<std::string>;
  using SharedNames = std::shared_ptr<const SortedNames>;
  using CacheListener = std::function<void(const SharedNames& names)>;

  /// Creates the writable directory. It is searched last until `searchWritableFirst`.
  Files(std::filesystem::path writable, std::vector<std::filesystem::path> assetRoots);

  /// From now on a downloaded file shadows the asset of the same name.
  void searchWritableFirst() { writableFirst_ = true; }

  const std::filesystem::path& writablePath() const { return writable_; }
  const std::vector<std::filesystem::path>& assetRoots() const { return assetRoots_; }

  std::optional<std::filesystem::path> fullPath(std::string_view relative) const;
  bool exists(std::string_view relative) const { return fullPath(relative).has_value(); }
  std::optional<std::string> read(std::string_view relative,
                                  std::size_t most = std::string::npos) const;
  /// Whether it is found in the writable directory: a file that came from a server.
  bool isDownloaded(std::string_view relative) const;

  /// For each name that a switch of files has left half moved while the disk refuses to finish
  /// it, where the version that the record names is found meanwhile, or nothing when that version
  /// has none in the writable directory.
  using StandIns = std::map<std::string, std::optional<std::filesystem::path>, std::less<>>;
  /// From now on these stand in for the writable directory's files of their names. Set by the
  /// switch itself, on its thread, whenever what it has pending changes, so that no lookup after
  /// that sees the files as they were; returns the names whose lookups changed, of which the caches
  /// are then to be told. A stand-in that has gone since leaves its name to the writable directory,
  /// where a switch that goes on puts what stood in.
  std::vector<std::string> standIn(std::shared_ptr<const StandIns> standIns);

  /// Null when the file is missing or unreadable. While the file is unchanged and the result is
  /// cached or held by anyone, the same pointer comes back, so a reader can cache on it.
  std::shared_ptr<const Variant> propertyList(std::string_view relative) const;

  /// The relative paths of the shipped assets in `folder` whose names end in `ending`, in order.
  std::vector<std::string> builtInFilesIn(std::string_view folder, std::string_view ending) const;

  /// The same lookups among the shipped assets alone, whatever shadows them.
  std::optional<std::filesystem::path> builtInPath(std::string_view relative) const;
  std::shared_ptr<const Variant> builtInPropertyList(std::string_view relative) const;

  /// Tells every cache that the file was written or removed.
  void invalidate(std::string_view relative);
  /// The same for many files at once, for what each cache holds rather than for each file.
  void invalidate(const SharedNames& names);
  void onInvalidated(Listener listener) { onInvalidated(Owner::process(), std::move(listener)); }
  void onInvalidated(Owner owner, Listener listener);
  /// Told once for all the files of one invalidation.
  void onInvalidatedAll(Owner owner, CacheListener listener);

  /// Logs that a picture, sound or font is not there, and tells the hook on the calling thread.
  void reportMissingAsset(std::string_view relative) const;
  /// To be set before other threads use this object.
  void onMissingAsset(Listener hook) { missingAssetHook_ = std::move(hook); }

 private:
  struct Subscription {
    Owner owner;
    Listener listener;
    CacheListener cacheListener;
  };

  std::shared_ptr<const Variant> propertyListAt(const std::filesystem::path& file) const;
  std::optional<std::filesystem::path> downloadedPath(std::string_view relative) const;

  const std::filesystem::path writable_;
  const std::vector<std::filesystem::path> assetRoots_;
  std::atomic<bool> writableFirst_ = false;
  mutable std::mutex standInsMutex_;
  std::shared_ptr<const StandIns> standIns_;
  std::atomic<bool> hasStandIns_ = false;
  mutable PropertyListCache propertyLists_;
  std::vector<Subscription> subscriptions_;
  Listener missingAssetHook_;
};

}  // namespace lumora
