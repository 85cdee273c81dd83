#include "platform/storage/file_switch.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "platform/core/log.h"
#include "platform/core/task_pool.h"

namespace lumora {
namespace fs = std::filesystem;
namespace {

/// The first line of an intent that names, for each file that moves in, whether an older one stood
/// there, which is then kept so that the switch can be undone.
constexpr std::string_view kIntentWithOlderFiles = "switch 3";
/// The first line of an intent from an earlier version of the app, which names the files that move
/// in but not whether an older one stood there. An intent without either names, in its first line,
/// the area that moves in, and in each further line a file that goes; it cannot be undone.
constexpr std::string_view kIntentWithoutOlderFiles = "switch 2";
/// Where the files that a switch replaces or frees wait until it is done, so that it can be put
/// back. Among the staging areas, which no download may name and a launch empties.
constexpr const char* kKept = ".incoming/kept";

std::mutex stopMutex;
std::function<bool(int)> stopHook;

/// Counts the changes to the disk and the store that switches make, for the hook that stands in
/// for a kill.
class ChangeCounter {
 public:
  /// Whether to make the next change.
  bool mayGoOn() {
    const std::scoped_lock lock(stopMutex);
    return !stopHook || !stopHook(made_++);
  }

 private:
  int made_ = 0;
};

enum class Progress { done, failed, cut };

/// A file that a switch moves in from its area.
struct Arrival {
  std::string file;
  /// Whether an older file stood there when the switch began: it waits among the kept files until
  /// the switch is done.
  bool replaces = false;
};

/// What a switch that is under way is to do, as the settings store keeps it. Names from outside
/// hold no control characters, so lines and tabs can part them; values are escaped.
struct Intent {
  fs::path area;  // Relative to the writable directory; empty for none.
  std::vector<Arrival> arriving;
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

/// Whether anything is at `path`, a link that leads nowhere too, which a rename there would
/// replace.
bool occupied(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

std::string textOf(const Intent& intent) {
  std::string text = std::string(kIntentWithOlderFiles) +
                     (intent.undoing ? "\nundoing" : "\ngoing") + "\narea\t" + intent.area.string();
  for (const Arrival& arrival : intent.arriving) {
    text += (arrival.replaces ? "\nreplace\t" : "\nadd\t") + arrival.file;
  }
  for (const std::string& file : intent.freed) text += "\nfree\t" + file;
  for (const auto& [key, value] : intent.before) {
    text += (value.isInt() ? "\nint\t" : "\ntext\t") + key + "\t" +
            escaped(value.isInt() ? std::to_string(value.asInt()) : value.asString());
  }
  return text;
}

/// An intent that names only the files that move in leaves it to the disk to say which of them
/// replace an older one: one that is kept did, and so did one that has an older beside it that
/// has not moved yet or is back. Only the disk as a switch of that kind left it can say so.
bool replacesByWhatIsThere(const fs::path& writable, const Intent& intent,
                           const std::string& file) {
  return occupied(writable / kKept / file) ||
         (occupied(writable / intent.area / file) && occupied(writable / file));
}

Intent intentOf(const std::string& text, const fs::path& writable) {
  const std::vector<std::string> lines = linesOf(text);
  Intent intent;
  if (lines.front() != kIntentWithOlderFiles && lines.front() != kIntentWithoutOlderFiles) {
    intent.area = lines.front();
    intent.freed.assign(lines.begin() + 1, lines.end());
    return intent;
  }
  intent.undoable = true;
  intent.undoing = lines.size() > 1 && lines[1] == "undoing";
  std::vector<std::string> unsure;  // Whether these replace an older file, the disk says.
  for (size_t line = 2; line < lines.size(); ++line) {
    const std::string& entry = lines[line];
    const size_t tab = entry.find('\t');
    if (tab == std::string::npos) continue;
    const std::string_view kind = std::string_view(entry).substr(0, tab);
    const std::string rest = entry.substr(tab + 1);
    if (kind == "area") {
      intent.area = rest;
    } else if (kind == "replace" || kind == "add") {
      intent.arriving.push_back({rest, kind == "replace"});
    } else if (kind == "move") {
      unsure.push_back(rest);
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
  for (const std::string& file : unsure) {
    intent.arriving.push_back({file, replacesByWhatIsThere(writable, intent, file)});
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

std::vector<fs::path> pathsOf(const Intent& intent) {
  std::vector<fs::path> paths(intent.freed.begin(), intent.freed.end());
  for (const Arrival& arrival : intent.arriving) paths.emplace_back(arrival.file);
  return paths;
}

/// Each step looks at what is done already, so the whole can be repeated after it stopped anywhere:
/// a file still in the area has not moved in, and what it replaces is kept until the end.
Progress moveIn(const fs::path& writable, const Intent& intent, ChangeCounter& changes) {
  const fs::path area = writable / intent.area;
  const fs::path kept = writable / kKept;
  for (const auto& [file, replaces] : intent.arriving) {
    if (!occupied(area / file)) continue;
    if (!changes.mayGoOn()) return Progress::cut;
    if (replaces && occupied(writable / file) && !move(writable / file, kept / file)) {
      return Progress::failed;
    }
    if (!changes.mayGoOn()) return Progress::cut;
    if (!move(area / file, writable / file)) return Progress::failed;
  }
  syncDirectoriesOf(pathsOf(intent), writable);
  for (const std::string& file : intent.freed) {
    if (!occupied(writable / file)) continue;
    if (!changes.mayGoOn()) return Progress::cut;
    debugLog("delete: %s", file.c_str());
    if (!move(writable / file, kept / file)) return Progress::failed;
    removeEmptyDirectoriesAbove(writable, file);
  }
  return Progress::done;
}

/// The reverse of `moveIn`, in the reverse order and as repeatable: what moved in goes back to the
/// area, so that the switch can be tried again, and what was kept returns. Which files moved in
/// over an older one the intent says, whatever the area holds by now.
Progress putBack(const fs::path& writable, const Intent& intent, ChangeCounter& changes) {
  const fs::path area = writable / intent.area;
  const fs::path kept = writable / kKept;
  for (size_t index = intent.freed.size(); index-- > 0;) {
    const std::string& file = intent.freed[index];
    if (!occupied(kept / file)) continue;
    if (!changes.mayGoOn()) return Progress::cut;
    if (!move(kept / file, writable / file)) return Progress::failed;
  }
  for (size_t index = intent.arriving.size(); index-- > 0;) {
    const auto& [file, replaces] = intent.arriving[index];
    // An older file that is not kept is in its place: it never went, or is back.
    if (replaces && !occupied(kept / file)) continue;
    if (occupied(writable / file)) {
      if (!changes.mayGoOn()) return Progress::cut;
      if (!move(writable / file, area / file)) return Progress::failed;
    }
    if (replaces) {
      if (!changes.mayGoOn()) return Progress::cut;
      if (!move(kept / file, writable / file)) return Progress::failed;
    } else {
      removeEmptyDirectoriesAbove(writable, file);
    }
  }
  syncDirectoriesOf(pathsOf(intent), writable);
  return Progress::done;
}

/// Only once that nothing is pending is stored may the kept files go: until then the switch is
/// still to be finished, with them, by the next switch or launch.
bool storeTheEnd(SettingsStore& settings, const fs::path& writable) {
  SettingsStore::Batch batch;
  batch.set(kFileSwitchKey, "");
  if (!settings.commit(batch, SettingsStore::OnFailure::discard)) {
    debugLog("The end of a switch cannot be stored");
    return false;
  }
  std::error_code ignored;  // A launch empties the staging areas.
  fs::remove_all(writable / kKept, ignored);
  return true;
}

/// First the record, so that nothing reads the new one while the files go back.
Progress undo(SettingsStore& settings, const fs::path& writable, Intent intent,
              ChangeCounter& changes) {
  if (!intent.undoable) return Progress::failed;
  if (!intent.undoing) {
    intent.undoing = true;
    SettingsStore::Batch batch;
    for (const auto& [key, value] : intent.before) {
      value.isInt() ? batch.set(key, value.asInt()) : batch.set(key, value.asString());
    }
    batch.set(kFileSwitchKey, textOf(intent));
    if (!changes.mayGoOn()) return Progress::cut;
    if (!settings.commit(batch, SettingsStore::OnFailure::discard)) return Progress::failed;
  }
  if (const Progress progress = putBack(writable, intent, changes); progress != Progress::done) {
    return progress;
  }
  if (!changes.mayGoOn()) return Progress::cut;
  return storeTheEnd(settings, writable) ? Progress::done : Progress::failed;
}

/// Done when no switch is left pending.
Progress finishPending(SettingsStore& settings, const fs::path& writable, ChangeCounter& changes) {
  const std::string text = settings.getString(kFileSwitchKey);
  if (text.empty()) return Progress::done;
  const Intent intent = intentOf(text, writable);
  debugLog("Finishing a switch of %d files", static_cast<int>(intent.arriving.size()));
  if (intent.undoing) return undo(settings, writable, intent, changes);
  if (!intent.undoable) {
    // From a version that kept nothing to put back: its files can only go on.
    if (!intent.area.empty() && !deliver(writable / intent.area, writable)) {
      return Progress::failed;
    }
    for (const std::string& file : intent.freed) {
      std::error_code error;
      fs::remove(writable / file, error);
      removeEmptyDirectoriesAbove(writable, file);
    }
  } else {
    switch (moveIn(writable, intent, changes)) {
      case Progress::cut:
        return Progress::cut;
      case Progress::failed:
        return undo(settings, writable, intent, changes);
      case Progress::done:
        break;
    }
  }
  if (!changes.mayGoOn()) return Progress::cut;
  return storeTheEnd(settings, writable) ? Progress::done : Progress::failed;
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

namespace {

/// The stand-ins that the pending switch asks for, if any: while it is undone the record is the one
/// before, and until then the new one.
std::shared_ptr<const Files::StandIns> standInsOf(const SettingsStore& settings,
                                                  const fs::path& writable) {
  auto standIns = std::make_shared<Files::StandIns>();
  const std::string text = settings.getString(kFileSwitchKey);
  if (text.empty()) return standIns;
  Intent intent = intentOf(text, writable);
  const fs::path area = writable / intent.area;
  const fs::path kept = writable / kKept;
  if (!intent.undoable && !intent.area.empty()) {
    for (const fs::path& file : filesBelow(area)) intent.arriving.push_back({file.string()});
  }
  const bool before = intent.undoing;
  for (const auto& [file, replaces] : intent.arriving) {
    if (before && !replaces) {
      standIns->emplace(file, std::nullopt);
    } else if (before && occupied(kept / file)) {
      standIns->emplace(file, kept / file);
    } else if (!before && occupied(area / file)) {
      standIns->emplace(file, area / file);
    }
  }
  for (const std::string& file : intent.freed) {
    if (before && occupied(kept / file)) {
      standIns->emplace(file, kept / file);
    } else if (!before) {
      standIns->emplace(file, std::nullopt);
    }
  }
  return standIns;
}

/// Whenever what is pending may have changed, and before anything else looks up a file: the
/// lookups find the files of the version that the record names from then on.
void lookUpAsRecorded(Files& files, const SettingsStore& settings,
                      std::vector<std::string>& changed) {
  const std::vector<std::string> names = files.standIn(standInsOf(settings, files.writablePath()));
  changed.insert(changed.end(), names.begin(), names.end());
}

SwitchResult switchFiles(Files& files, SettingsStore& settings, const fs::path& area,
                         const FileSwitches::Decision& decide, ChangeCounter& changes,
                         std::vector<std::string>& changed) {
  const fs::path& writable = files.writablePath();
  // Never over an intent that is still pending: what it names would be forgotten.
  const Progress pending = finishPending(settings, writable, changes);
  if (pending == Progress::cut) return SwitchResult::cut;
  lookUpAsRecorded(files, settings, changed);
  if (pending == Progress::failed) return SwitchResult::refused;

  const std::optional<FileSwitch> change = decide();
  if (!change) return SwitchResult::unchanged;

  const fs::path moving = change->bringsFiles ? area : fs::path();
  std::vector<fs::path> arriving = moving.empty() ? std::vector<fs::path>() : filesBelow(moving);
  std::stable_partition(arriving.begin(), arriving.end(),
                        [&](const fs::path& file) { return file != change->movedLast; });
  if (!makeRoomFor(arriving, writable)) return SwitchResult::refused;
  // The record counts from the moment it is stored, so what it names must be durable by then.
  syncDirectoriesOf(arriving, moving);

  Intent intent{.area = moving.empty() ? moving : moving.lexically_relative(writable),
                .arriving = {},
                .freed = change->freed,
                .before = valuesBefore(settings, change->record),
                .undoable = true,
                .undoing = false};
  for (const fs::path& file : arriving) {
    intent.arriving.push_back({file.string(), occupied(writable / file)});
    changed.push_back(file.string());
  }
  changed.insert(changed.end(), change->freed.begin(), change->freed.end());

  // What an earlier switch kept is no longer wanted, and would otherwise be put back by this one.
  std::error_code error;
  fs::remove_all(writable / kKept, error);
  if (error) return SwitchResult::refused;

  if (!changes.mayGoOn()) return SwitchResult::cut;
  SettingsStore::Batch batch = change->record;
  batch.set(kFileSwitchKey, textOf(intent));
  if (!settings.commit(batch, SettingsStore::OnFailure::discard)) return SwitchResult::refused;

  switch (moveIn(writable, intent, changes)) {
    case Progress::cut:
      return SwitchResult::cut;
    case Progress::failed:
      switch (undo(settings, writable, intent, changes)) {
        case Progress::cut:
          return SwitchResult::cut;
        case Progress::failed:
          debugLog("The switch is left to be undone");
          return SwitchResult::failed;
        case Progress::done:
          return SwitchResult::failed;
      }
      return SwitchResult::failed;
    case Progress::done:
      break;
  }
  if (!changes.mayGoOn()) return SwitchResult::cut;
  if (!storeTheEnd(settings, writable)) return SwitchResult::failed;
  if (!moving.empty()) fs::remove_all(moving, error);
  return SwitchResult::made;
}

Files::SharedNames sortedOnce(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return std::make_shared<const Files::SortedNames>(std::move(names));
}

}  // namespace

void FileSwitches::make(Files& files, TaskPool& tasks, SettingsStore& settings, fs::path area,
                        Decision decide, std::function<void(SwitchResult result)> onDone) {
  struct Outcome {
    SwitchResult result = SwitchResult::refused;
    Files::SharedNames changed;
  };
  const auto outcome = std::make_shared<Outcome>();
  tasks.run(
      Owner::process(),
      [&files, &settings, area = std::move(area), decide = std::move(decide), outcome] {
        ChangeCounter changes;
        std::vector<std::string> changed;
        outcome->result = switchFiles(files, settings, area, decide, changes, changed);
        if (outcome->result != SwitchResult::cut) lookUpAsRecorded(files, settings, changed);
        // Sorted on the worker, so that the main thread's caches can look for their entries.
        outcome->changed = sortedOnce(std::move(changed));
      },
      [&files, onDone = std::move(onDone), outcome] {
        if (outcome->result == SwitchResult::cut) return;
        files.invalidate(outcome->changed);
        onDone(outcome->result);
      });
}

FileSwitches::Finished FileSwitches::finish(Files& files, SettingsStore& settings) {
  ChangeCounter changes;
  const Progress progress = finishPending(settings, files.writablePath(), changes);
  if (progress != Progress::done) debugLog("A switch is left pending: the disk refuses its files");
  std::vector<std::string> changed;
  if (progress != Progress::cut) lookUpAsRecorded(files, settings, changed);
  return {.settled = progress == Progress::done, .changed = sortedOnce(std::move(changed))};
}

fs::path FileSwitches::pendingArea(const SettingsStore& settings) {
  const std::string text = settings.getString(kFileSwitchKey);
  if (text.empty()) return {};
  if (!text.starts_with(kIntentWithOlderFiles) && !text.starts_with(kIntentWithoutOlderFiles)) {
    return text.substr(0, text.find('\n'));
  }
  constexpr std::string_view kArea = "\narea\t";
  const size_t start = text.find(kArea);
  if (start == std::string::npos) return {};
  const size_t from = start + kArea.size();
  return text.substr(from, text.find('\n', from) - from);
}

void FileSwitches::stopAtStep(std::function<bool(int step)> stop) {
  const std::scoped_lock lock(stopMutex);
  stopHook = std::move(stop);
}

}  // namespace lumora
