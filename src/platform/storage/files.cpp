#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/core/log.h"
#include "platform/storage/property_list.h"

namespace lumora {
namespace fs = std::filesystem;
namespace {

/// How the names of files that are still being written begin. No server may give a file a name
/// that begins with ".", so none of these can be one of its files.
constexpr std::string_view kPartialPrefix = ".partial-";

// The check has to come before the join: `root / "/x"` would drop the root and give "/x".
std::optional<fs::path> fileIn(const fs::path& root, std::string_view relative) {
  if (!isSafeRelativePath(relative)) return std::nullopt;
  fs::path file = root / relative;
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  return file;
}

// One write may take only part: if 4 of 10 bytes go, the next round starts at the fifth with 6
// left. An interrupted call is repeated, while a result of 0 counts as failure, so the loop cannot
// spin.
bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

void syncDirectory(const fs::path& directory) {
  const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

bool isSafeRelativePath(std::string_view path) {
  // Unsigned, because as a signed char the bytes of UTF-8 beyond ASCII would be negative and pass
  // for control characters.
  const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '\x7f' || c == '\\'; };
  if (path.empty() || path.starts_with('/') || std::ranges::any_of(path, isForbidden)) return false;
  // Only a whole ".." component is refused: "a/../b" fails, "a..b/c" passes.
  return path != ".." && !path.starts_with("../") && !path.ends_with("/..") &&
         path.find("/../") == std::string_view::npos;
}

// Whether `path` cannot lie beside the files in `sorted`, as one name would have to be both file
// and folder, or is there already. For "a/b/c" it looks up "a", "a/b" and "a/b/c", then any entry
// below "a/b/c/". Both searches need `sorted` in plain string order.
bool clashesWithSorted(std::string_view path, const std::vector<std::string>& sorted) {
  for (size_t end = path.find('/');; end = path.find('/', end + 1)) {
    if (std::ranges::binary_search(sorted, path.substr(0, end))) return true;
    if (end == std::string_view::npos) break;
  }
  // The slash keeps "a/b" from clashing with "a/bc". Names with one prefix stand together when
  // sorted, so the first that is not less decides.
  const std::string inside = std::string(path) + "/";
  const auto next = std::ranges::lower_bound(sorted, inside);
  return next != sorted.end() && next->starts_with(inside);
}

// `mkostemp` fills in the X's within `path` itself, so the caller learns the real name. The caller
// must close the descriptor, which is negative on failure.
int createPartialFile(const fs::path& directory, std::string& path) {
  path = directory / (std::string(kPartialPrefix) + "XXXXXX");
  return ::mkostemp(path.data(), O_CLOEXEC);
}

void removePartialFiles(const fs::path& directory) {
  // Gathered first, since removing entries during the walk could disturb it. A write under way
  // below `directory` would lose its temporary file too, and its rename would fail.
  std::vector<fs::path> partial;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().filename().string().starts_with(kPartialPrefix)) {
      partial.push_back(entry->path());
    }
  }
  for (const fs::path& file : partial) {
    debugLog("Removing the unfinished %s", file.c_str());
    fs::remove(file, error);
  }
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes) {
  const fs::path directory = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  fs::create_directories(directory, error);

  std::string temporary;
  // In the directory of the target, so that the rename stays within one file system and replaces
  // the old file in one step.
  const int descriptor = createPartialFile(directory, temporary);
  if (descriptor >= 0) {
    // Synced before the rename; otherwise a power cut could leave the new name with incomplete
    // contents.
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    // `close` stands first so that it runs even when writing failed.
    if (::close(descriptor) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0) {
      syncDirectory(directory);
      return true;
    }
    ::unlink(temporary.c_str());
  }
  debugLog("Cannot write %s", path.c_str());
  return false;
}

std::optional<std::string> readFile(const fs::path& path, std::size_t most) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;

  // The size comes from the open file, since a download may replace the name at any moment.
  std::ifstream stream(path, std::ios::binary | std::ios::ate);
  // The stream was opened at its end, so the position is the size, or -1 if it did not open.
  const std::streamoff whole = stream.tellg();
  if (whole < 0) return std::nullopt;
  // With `most` at 4, a file of 10 bytes gives its first 4. An empty file gives an empty string,
  // not nothing.
  const auto size = static_cast<std::streamoff>(std::min(static_cast<std::size_t>(whole), most));
  std::string bytes(size, '\0');
  if (!stream.seekg(0).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

Files::Files(fs::path writable, std::vector<fs::path> assetRoots)
    : writable_(std::move(writable)), assetRoots_(std::move(assetRoots)) {
  std::error_code error;
  fs::create_directories(writable_, error);
  if (error) debugLog("Cannot create %s: %s", writable_.c_str(), error.message().c_str());
}

std::optional<fs::path> Files::downloadedPath(std::string_view relative) const {
  std::shared_ptr<const StandIns> standIns;
  if (hasStandIns_) {
    const std::scoped_lock lock(standInsMutex_);
    // Sharing the table keeps it alive if `standIn` exchanges it meanwhile, and the disk is then
    // asked without holding the lock.
    standIns = standIns_;
  }
  if (standIns) {
    if (const auto found = standIns->find(relative); found != standIns->end()) {
      // An entry without a path hides the name, even if a file still lies in the writable
      // directory.
      if (!found->second) return std::nullopt;
      std::error_code error;
      // If the file no longer waits there, the lookup goes on to the writable directory.
      if (fs::is_regular_file(*found->second, error)) return found->second;
    }
  }
  return fileIn(writable_, relative);
}

std::vector<std::string> Files::standIn(std::shared_ptr<const StandIns> standIns) {
  if (standIns && standIns->empty()) standIns = nullptr;
  const std::scoped_lock lock(standInsMutex_);
  std::vector<std::string> changed;
  // Names of the old table count as well: leaving it changes a lookup as much as entering. A name
  // in both is returned twice.
  for (const StandIns* names : {standIns_.get(), standIns.get()}) {
    if (names == nullptr) continue;
    for (const auto& entry : *names) changed.push_back(entry.first);
  }
  standIns_ = std::move(standIns);
  hasStandIns_ = standIns_ != nullptr;
  return changed;
}

std::optional<fs::path> Files::fullPath(std::string_view relative) const {
  auto downloaded = downloadedPath(relative);
  // Otherwise a built-in file wins, and the downloaded one serves only names that have none.
  if (downloaded && writableFirst_) return downloaded;
  auto builtIn = builtInPath(relative);
  return builtIn ? builtIn : downloaded;
}

std::vector<std::string> Files::builtInFilesIn(std::string_view folder,
                                               std::string_view ending) const {
  std::vector<std::string> found;
  for (const fs::path& root : assetRoots_) {
    std::error_code error;
    // A root without this folder sets the error and gives an empty range, so it is passed over.
    for (const auto& entry : fs::directory_iterator(root / folder, error)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name.ends_with(ending)) {
        found.push_back(std::string(folder) + "/" + name);
      }
    }
  }
  std::ranges::sort(found);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::optional<fs::path> Files::builtInPath(std::string_view relative) const {
  for (const fs::path& root : assetRoots_) {
    if (auto file = fileIn(root, relative)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view relative, std::size_t most) const {
  const auto file = fullPath(relative);
  return file ? readFile(*file, most) : std::nullopt;
}

bool Files::isDownloaded(std::string_view relative) const {
  const auto file = fullPath(relative);
  // Compares the paths found, so a download hidden behind a built-in file does not count.
  return file && file != builtInPath(relative);
}

std::shared_ptr<const Variant> Files::propertyList(std::string_view relative) const {
  const auto file = fullPath(relative);
  return file ? propertyListAt(*file) : nullptr;
}

std::shared_ptr<const Variant> Files::builtInPropertyList(std::string_view relative) const {
  const auto file = builtInPath(relative);
  return file ? propertyListAt(*file) : nullptr;
}

std::shared_ptr<const Variant> Files::propertyListAt(const fs::path& file) const {
  // Taken before reading: if the file changes in between, the next lookup reads it again.
  std::error_code error;
  const PropertyListCache::Stamp stamp{fs::file_size(file, error),
                                       fs::last_write_time(file, error)};
  if (auto cached = propertyLists_.find(file, stamp)) return cached;

  const auto text = readFile(file);
  auto value = text ? parsePropertyList(*text) : std::nullopt;
  if (!value) {
    debugLog("Cannot read the property list %s", file.c_str());
    // Failures are not kept, so the next lookup tries again.
    return nullptr;
  }
  return propertyLists_.keep(file, stamp, std::make_shared<const Variant>(std::move(*value)));
}

void Files::invalidate(std::string_view relative) {
  invalidate(std::make_shared<const SortedNames>(SortedNames{std::string(relative)}));
}

void Files::invalidate(const SharedNames& names) {
  if (names->empty()) return;
  // Before the listeners, which may look up the same lists again at once.
  propertyLists_.forgetAmong(writable_, *names);
  // A copy, because a listener may subscribe another.
  for (const Subscription& subscription : std::vector(subscriptions_)) {
    // Asked just before each call, as an earlier listener may have ended this owner.
    if (!subscription.owner.alive()) continue;
    if (subscription.cacheListener) {
      subscription.cacheListener(names);
    } else {
      for (const std::string& name : *names) subscription.listener(name);
    }
  }
}

void Files::onInvalidated(Owner owner, Listener listener) {
  // Subscriptions of ended owners are dropped only when another is added; until then `invalidate`
  // skips them.
  std::erase_if(subscriptions_, [](const Subscription& old) { return !old.owner.alive(); });
  subscriptions_.push_back({std::move(owner), std::move(listener), {}});
}

void Files::onInvalidatedAll(Owner owner, CacheListener listener) {
  std::erase_if(subscriptions_, [](const Subscription& old) { return !old.owner.alive(); });
  subscriptions_.push_back({std::move(owner), {}, std::move(listener)});
}

void Files::reportMissingAsset(std::string_view relative) const {
  const std::string name(relative);
  debugLog("Missing asset: %s", name.c_str());
  if (missingAssetHook_) missingAssetHook_(name);
}

}  // namespace lumora
