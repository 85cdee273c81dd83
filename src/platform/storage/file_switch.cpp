#include "platform/storage/file_switch.h"

#include <algorithm>
#include <mutex>
#include <ranges>
#include <set>

#include "platform/core/log.h"
#include "platform/core/task_pool.h"
#include "platform/storage/files.h"

namespace lumora {
namespace fs = std::filesystem;
namespace {

constexpr const char* kIntentKey = kFileSwitchKey;
/// Marks the first line of an intent that can be undone. An intent without it names, in its first
/// line, the area that moves in, and in each further line a file that goes.
constexpr std::string_view kUndoable = "switch 2";
/// Where the files that a switch replaces or frees wait until it is done, so that it can be put
/// back. Among the staging areas, which no download may name and a launch empties.
constexpr const char* kKept = ".incoming/kept";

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

/// What a switch that is under way is to do, as the settings store keeps it. Names from outside
/// hold no control characters, so lines and tabs can part them; values are escaped.
struct Intent {
  fs::path area;  // Relative to the writable directory; empty for none.
  std::vector<std::string> moved;
  std::vector<std::string> freed;
  /// The record as it was before, to be stored again if the switch is undone.
  std::vector<std::pair<std::string, Variant>> before;
  bool undoable = false;
  /// Whether the record is back as it was, and the files are to follow it.
  bool undoing = false;
};

std::string escaped(const std::string& value) {
  std::string text;
  for (const char c : value) {
    if (c == '\\') {
      text += "\\\\";
    } else if (c == '\n') {
      text += "\\n";
    } else {
      text += c;
    }
  }
  return text;
}

std::string unescaped(std::string_view text) {
  std::string value;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\\' && at + 1 < text.size()) {
      value += text[++at] == 'n' ? '\n' : text[at];
    } else {
      value += text[at];
    }
  }
  return value;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

std::string textOf(const Intent& intent) {
  std::string text = std::string(kUndoable) + (intent.undoing ? "\nundoing" : "\ngoing") +
                     "\narea\t" + intent.area.string();
  for (const std::string& file : intent.moved) text += "\nmove\t" + file;
  for (const std::string& file : intent.freed) text += "\nfree\t" + file;
  for (const auto& [key, value] : intent.before) {
    text += (value.isInt() ? "\nint\t" : "\ntext\t") + key + "\t" +
            escaped(value.isInt() ? std::to_string(value.asInt()) : value.asString());
  }
  return text;
}

Intent intentOf(const std::string& text) {
  const std::vector<std::string> lines = linesOf(text);
  Intent intent;
  if (lines.front() != kUndoable) {
    intent.area = lines.front();
    intent.freed.assign(lines.begin() + 1, lines.end());
    return intent;
  }
  intent.undoable = true;
  intent.undoing = lines.size() > 1 && lines[1] == "undoing";
  for (size_t line = 2; line < lines.size(); ++line) {
    const std::string& entry = lines[line];
    const size_t tab = entry.find('\t');
    if (tab == std::string::npos) continue;
    const std::string_view kind = std::string_view(entry).substr(0, tab);
    const std::string rest = entry.substr(tab + 1);
    if (kind == "area") {
      intent.area = rest;
    } else if (kind == "move") {
      intent.moved.push_back(rest);
    } else if (kind == "free") {
      intent.freed.push_back(rest);
    } else if (const size_t split = rest.find('\t'); split != std::string::npos) {
      // Made in place as the kind it is: gcc for arm64 takes a move out of a choice between the
      // two for a read of what neither holds.
      std::string key = rest.substr(0, split);
      std::string value = unescaped(std::string_view(rest).substr(split + 1));
      if (kind == "int") {
        intent.before.emplace_back(std::move(key), std::atoi(value.c_str()));
      } else {
        intent.before.emplace_back(std::move(key), std::move(value));
      }
    }
  }
  return intent;
}

/// The values that `record` will replace. A key that is not stored yet gets its default, which
/// reads the same.
std::vector<std::pair<std::string, Variant>> valuesBefore(const SettingsStore& settings,
                                                          const SettingsStore::Batch& record) {
  std::vector<std::pair<std::string, Variant>> before;
  for (const auto& [key, value] : record.values()) {
    if (value.isInt()) {
      before.emplace_back(key, settings.getInt(key));
    } else {
      before.emplace_back(key, settings.getString(key));
    }
  }
  return before;
}

bool isThere(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool move(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_directories(to.parent_path(), error);
  fs::rename(from, to, error);
  if (error) debugLog("Cannot move %s: %s", from.c_str(), error.message().c_str());
  return !error;
}

/// Directories that held nothing else go too; the first that is not empty stays.
void removeEmptyDirectoriesAbove(const fs::path& writable, const std::string& file) {
  std::error_code error;
  for (auto directory = fs::path(file).parent_path();
       !directory.empty() && fs::remove(writable / directory, error);
       directory = directory.parent_path()) {
  }
}

enum class Progress { done, failed, cut };

/// Each step looks at what is done already, so the whole can be repeated after it stopped anywhere:
/// a file still in the area has not moved in, and what it replaces is kept until the end.
Progress goOn(const fs::path& writable, const Intent& intent, Steps* steps) {
  const fs::path area = writable / intent.area;
  const fs::path kept = writable / kKept;
  for (const std::string& file : intent.moved) {
    if (!isThere(area / file)) continue;
    if (steps && !steps->next()) return Progress::cut;
    if (isThere(writable / file) && !move(writable / file, kept / file)) return Progress::failed;
    if (steps && !steps->next()) return Progress::cut;
    if (!move(area / file, writable / file)) return Progress::failed;
  }
  syncDirectoriesOf({intent.moved.begin(), intent.moved.end()}, writable);
  for (const std::string& file : intent.freed) {
    if (!isThere(writable / file)) continue;
    if (steps && !steps->next()) return Progress::cut;
    debugLog("delete: %s", file.c_str());
    if (!move(writable / file, kept / file)) return Progress::failed;
    removeEmptyDirectoriesAbove(writable, file);
  }
  return Progress::done;
}

/// The reverse of `goOn`, in the reverse order and as repeatable: what moved in goes back to the
/// area, so that the switch can be tried again, and what was kept returns.
bool goBack(const fs::path& writable, const Intent& intent) {
  const fs::path area = writable / intent.area;
  const fs::path kept = writable / kKept;
  for (size_t index = intent.freed.size(); index-- > 0;) {
    const std::string& file = intent.freed[index];
    if (isThere(kept / file) && !move(kept / file, writable / file)) return false;
  }
  for (size_t index = intent.moved.size(); index-- > 0;) {
    const std::string& file = intent.moved[index];
    if (!isThere(area / file) && isThere(writable / file) && !move(writable / file, area / file)) {
      return false;
    }
    if (isThere(kept / file)) {
      if (!move(kept / file, writable / file)) return false;
    } else {
      removeEmptyDirectoriesAbove(writable, file);
    }
  }
  syncDirectoriesOf({intent.moved.begin(), intent.moved.end()}, writable);
  syncDirectoriesOf({intent.freed.begin(), intent.freed.end()}, writable);
  return true;
}

void ended(SettingsStore& settings, const fs::path& writable) {
  settings.set(kIntentKey, "");
  std::error_code ignored;  // A launch empties the staging areas.
  fs::remove_all(writable / kKept, ignored);
}

/// First the record, so that nothing reads the new one while the files go back.
bool undo(SettingsStore& settings, const fs::path& writable, Intent intent) {
  if (!intent.undoable) return false;
  if (!intent.undoing) {
    intent.undoing = true;
    SettingsStore::Batch batch;
    for (const auto& [key, value] : intent.before) {
      value.isInt() ? batch.set(key, value.asInt()) : batch.set(key, value.asString());
    }
    batch.set(kIntentKey, textOf(intent));
    if (!settings.commit(batch, SettingsStore::OnFailure::discard)) return false;
  }
  if (!goBack(writable, intent)) return false;
  ended(settings, writable);
  return true;
}

/// Whether no switch is left pending.
bool finishPending(SettingsStore& settings, const fs::path& writable) {
  const std::string text = settings.getString(kIntentKey);
  if (text.empty()) return true;
  const Intent intent = intentOf(text);
  debugLog("Finishing a switch of %d files", static_cast<int>(intent.moved.size()));
  if (intent.undoing) return undo(settings, writable, intent);
  if (!intent.undoable) {
    // From a version that kept nothing to put back: its files can only go on.
    if (!intent.area.empty() && !deliver(writable / intent.area, writable)) return false;
    for (const std::string& file : intent.freed) {
      std::error_code error;
      fs::remove(writable / file, error);
      removeEmptyDirectoriesAbove(writable, file);
    }
  } else if (goOn(writable, intent, nullptr) != Progress::done) {
    return undo(settings, writable, intent);
  }
  ended(settings, writable);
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

SwitchResult FileSwitches::make(SettingsStore& settings, const fs::path& writable,
                                const fs::path& area, const Decision& decide) {
  // Never over an intent that is still pending: what it names would be forgotten.
  if (!finishPending(settings, writable)) return SwitchResult::refused;
  const std::optional<FileSwitch> change = decide();
  if (!change) return SwitchResult::unchanged;

  Steps steps;
  const fs::path moving = change->bringsFiles ? area : fs::path();
  std::vector<fs::path> files = moving.empty() ? std::vector<fs::path>() : filesBelow(moving);
  std::stable_partition(files.begin(), files.end(),
                        [&](const fs::path& file) { return file != change->movedLast; });
  if (!makeRoomFor(files, writable)) return SwitchResult::refused;
  // The record counts from the moment it is stored, so what it names must be durable by then.
  syncDirectoriesOf(files, moving);

  Intent intent{.area = moving.empty() ? moving : moving.lexically_relative(writable),
                .moved = {},
                .freed = change->freed,
                .before = valuesBefore(settings, change->record),
                .undoable = true};
  for (const fs::path& file : files) intent.moved.push_back(file.string());

  // What an earlier switch kept is no longer wanted, and would otherwise be put back by this one.
  std::error_code error;
  fs::remove_all(writable / kKept, error);
  if (error) return SwitchResult::refused;

  if (!steps.next()) return SwitchResult::cut;
  SettingsStore::Batch batch = change->record;
  batch.set(kIntentKey, textOf(intent));
  if (!settings.commit(batch, SettingsStore::OnFailure::discard)) return SwitchResult::refused;

  switch (goOn(writable, intent, &steps)) {
    case Progress::cut:
      return SwitchResult::cut;
    case Progress::failed:
      if (!undo(settings, writable, intent)) debugLog("The switch is left to be undone");
      return SwitchResult::failed;
    case Progress::done:
      break;
  }
  if (!steps.next()) return SwitchResult::cut;
  ended(settings, writable);
  if (!moving.empty()) fs::remove_all(moving, error);
  return SwitchResult::made;
}

void FileSwitches::makeWithoutFiles(Files& files, TaskPool& tasks, SettingsStore& settings,
                                    Decision decide, std::function<void(bool done)> onDone) {
  const auto result = std::make_shared<SwitchResult>(SwitchResult::refused);
  const auto freed = std::make_shared<Files::SortedNames>();
  const auto standIns = std::make_shared<std::shared_ptr<const Files::StandIns>>();
  tasks.run(
      Owner::process(),
      [&settings, writable = files.writablePath(), decide = std::move(decide), result, freed,
       standIns] {
        *result = make(settings, writable, {}, [&]() {
          std::optional<FileSwitch> change = decide();
          if (change) *freed = change->freed;
          return change;
        });
        std::ranges::sort(*freed);
        *standIns = FileSwitches::standIns(settings, writable);
      },
      [&files, onDone = std::move(onDone), result, freed, standIns] {
        // As after a kill: nothing more happens until the launch.
        if (*result == SwitchResult::cut) return;
        files.standIn(*standIns);
        files.invalidate(freed);
        onDone(*result == SwitchResult::made || *result == SwitchResult::unchanged);
      });
}

bool FileSwitches::finish(SettingsStore& settings, const fs::path& writable) {
  const bool finished = finishPending(settings, writable);
  if (!finished) debugLog("A switch is left pending: the disk refuses its files");
  return finished;
}

std::shared_ptr<const Files::StandIns> FileSwitches::standIns(SettingsStore& settings,
                                                              const fs::path& writable) {
  auto standIns = std::make_shared<Files::StandIns>();
  const std::string text = settings.getString(kIntentKey);
  if (text.empty()) return standIns;
  Intent intent = intentOf(text);
  const fs::path area = writable / intent.area;
  const fs::path kept = writable / kKept;
  if (!intent.undoable && !intent.area.empty()) {
    for (const fs::path& file : filesBelow(area)) intent.moved.push_back(file.string());
  }
  // The record is the one before while the switch is undone, and the new one until then.
  const bool before = intent.undoing;
  for (const std::string& file : intent.moved) {
    if (before && isThere(kept / file)) {
      standIns->emplace(file, kept / file);
    } else if (before && !isThere(area / file)) {
      standIns->emplace(file, std::nullopt);
    } else if (!before && isThere(area / file)) {
      standIns->emplace(file, area / file);
    }
  }
  for (const std::string& file : intent.freed) {
    if (before && isThere(kept / file)) {
      standIns->emplace(file, kept / file);
    } else if (!before) {
      standIns->emplace(file, std::nullopt);
    }
  }
  return standIns;
}

void FileSwitches::stopAtStep(std::function<bool(int step)> stop) {
  const std::scoped_lock lock(stopMutex);
  stopHook = std::move(stop);
}

}  // namespace lumora
