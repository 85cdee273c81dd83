#include "platform/storage/file_switch.h"

#include <mutex>
#include <set>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace lumora {
namespace fs = std::filesystem;
namespace {

/// The first line names the area that moves in, relative to the writable directory, or nothing;
/// each further line names a file that goes. Names from outside hold no control characters.
constexpr const char* kIntentKey = kFileSwitchKey;

std::mutex stopMutex;
std::function<bool(int)> stopHook;

/// Counts the changes of one switch, for the hook that stands in for a kill.
class Steps {
 public:
  /// Whether to go on with the next change.
  bool next() {
    const std::scoped_lock lock(stopMutex);
    return !stopHook || !stopHook(made_++);
  }

 private:
  int made_ = 0;
};

std::string intentText(const fs::path& area, const std::vector<std::string>& freed) {
  std::string text = area.string();
  for (const std::string& file : freed) text += "\n" + file;
  return text;
}

/// Directories that held nothing else go too; the first that is not empty stays.
void removeWithEmptyDirectories(const fs::path& writable, const std::string& file) {
  std::error_code error;
  fs::remove(writable / file, error);
  for (auto directory = fs::path(file).parent_path();
       !directory.empty() && fs::remove(writable / directory, error);
       directory = directory.parent_path()) {
  }
}

bool moveIn(const fs::path& area, const std::vector<fs::path>& files, const fs::path& writable,
            Steps* steps) {
  std::error_code error;
  for (const fs::path& file : files) {
    if (steps && !steps->next()) return false;
    fs::rename(area / file, writable / file, error);
    if (error) return false;
  }
  syncDirectoriesOf(files, writable);
  fs::remove_all(area, error);
  return true;
}

bool free(const fs::path& writable, const std::vector<std::string>& freed, Steps* steps) {
  for (const std::string& file : freed) {
    if (steps && !steps->next()) return false;
    debugLog("delete: %s", file.c_str());
    removeWithEmptyDirectories(writable, file);
  }
  return true;
}

}  // namespace

std::vector<fs::path> filesBelow(const fs::path& directory) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->is_regular_file(error)) files.push_back(entry->path().lexically_relative(directory));
  }
  return files;
}

void syncDirectoriesOf(const std::vector<fs::path>& files, const fs::path& root) {
  std::set<fs::path> directories;
  for (fs::path path : files) {
    while (!path.empty()) directories.insert(path = path.parent_path());
  }
  for (const fs::path& directory : directories) syncDirectory(root / directory);
}

bool makeRoomFor(const std::vector<fs::path>& files, const fs::path& writable) {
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

bool deliver(const fs::path& area, const fs::path& writable) {
  const std::vector<fs::path> files = filesBelow(area);
  return makeRoomFor(files, writable) && moveIn(area, files, writable, nullptr);
}

SwitchResult FileSwitches::make(SettingsStore& settings, const fs::path& writable,
                                const fs::path& area, const FileSwitch& change) {
  Steps steps;
  const fs::path moving = change.bringsFiles ? area : fs::path();
  const std::vector<fs::path> files = moving.empty() ? std::vector<fs::path>() : filesBelow(moving);
  if (!makeRoomFor(files, writable)) return SwitchResult::refused;
  // The record counts from the moment it is stored, so what it names must be durable by then.
  syncDirectoriesOf(files, moving);

  if (!steps.next()) return SwitchResult::cut;
  SettingsStore::Batch batch = change.record;
  batch.set(kIntentKey, intentText(moving.empty() ? moving : moving.lexically_relative(writable),
                                   change.freed));
  if (!settings.commit(batch, SettingsStore::OnFailure::discard)) return SwitchResult::refused;

  if ((!moving.empty() && !moveIn(moving, files, writable, &steps)) ||
      !free(writable, change.freed, &steps) || !steps.next()) {
    return SwitchResult::cut;
  }
  settings.set(kIntentKey, "");
  return SwitchResult::made;
}

void FileSwitches::finish(SettingsStore& settings, const fs::path& writable) {
  const std::string intent = settings.getString(kIntentKey);
  if (intent.empty()) return;

  std::vector<std::string> lines;
  for (size_t start = 0;;) {
    const size_t end = intent.find('\n', start);
    lines.push_back(intent.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  debugLog("Finishing a switch of %d files", static_cast<int>(lines.size() - 1));
  if (!lines.front().empty()) deliver(writable / lines.front(), writable);
  free(writable, {lines.begin() + 1, lines.end()}, nullptr);
  settings.set(kIntentKey, "");
}

void FileSwitches::stopAtStep(std::function<bool(int step)> stop) {
  const std::scoped_lock lock(stopMutex);
  stopHook = std::move(stop);
}

}  // namespace lumora
