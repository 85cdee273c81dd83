#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"

namespace lumora {

class TaskPool;

/// Where the settings store keeps the intent of a switch that is under way.
inline constexpr const char* kFileSwitchKey = "file_switch";

/// A change to the writable directory together with what the app records of it. It is made so
/// that the record and the files agree whatever happens: the record is stored in one transaction
/// with an intent that names the files to move, whether each replaces an older one, the files to
/// free and what the record was before, and it is cleared only once the files are in place. After
/// a kill the launch finishes what the intent names; after a move that fails, the switch puts the
/// files and the record back as they were, at once or, if the disk still refuses, before the next
/// switch or at a launch.
struct FileSwitch {
  /// Stored before any file moves.
  SettingsStore::Batch record;
  /// Relative paths of the files that go once the new ones are in.
  std::vector<std::string> freed;
  /// Whether the gathered files move in; if not, they are dropped.
  bool bringsFiles = true;
  /// One of the gathered files that moves in after all the others and goes back before them, such
  /// as the one that says which version the files are: whenever a failure leaves the move half
  /// done, that file still says the version before.
  std::string movedLast;
};

/// The regular files below `directory`, relative to it.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& directory);

/// A new name is only durable once its directory is.
void syncDirectoriesOf(const std::vector<std::filesystem::path>& files,
                       const std::filesystem::path& root);

/// Does whatever could fail about moving the files into `writable`, so that it fails before the
/// first has moved.
bool makeRoomFor(const std::vector<std::filesystem::path>& files,
                 const std::filesystem::path& writable);

/// Moves what lies below `area` into `writable` and removes the area. Can be repeated after an
/// interruption at any point: what has moved is no longer in the area.
bool deliver(const std::filesystem::path& area, const std::filesystem::path& writable);

/// How a switch ended.
enum class SwitchResult {
  made,
  /// The decision was to change nothing.
  unchanged,
  /// Nothing was changed: a file could not be given a place, the record could not be stored, or
  /// a switch that a failure left could not be finished first.
  refused,
  /// A file could not be moved, and the record and the files are put back as they were; or the end
  /// of the switch could not be stored. Until the disk takes both, the switch stays pending, with
  /// what it kept, for the next switch or launch to finish.
  failed,
  /// Stopped halfway by `FileSwitches::stopAtStep`, as a kill would. The launch is to finish it.
  cut,
};

/// Makes switches one at a time, each as a task on the worker.
class FileSwitches {
 public:
  using Decision = std::function<std::optional<FileSwitch>()>;

  /// In turn with every other task on the worker: first finishes a switch that is still pending;
  /// then `decide` looks at the record as it stands and gives the switch, or nothing to leave all
  /// as it is. The files below `area` (empty for none) move into the writable directory, under the
  /// same relative paths, and the freed files go, with their directories that hold nothing else.
  /// Then, on the main thread, the caches are told of every file that changed and `onDone` of how
  /// the switch ended, unless it was cut as by a kill: then nothing more happens until the launch.
  static void make(Files& files, TaskPool& tasks, SettingsStore& settings,
                   std::filesystem::path area, Decision decide,
                   std::function<void(SwitchResult result)> onDone);

  struct Finished {
    /// Whether no switch is left pending.
    bool settled = false;
    /// The files whose lookups changed, of which the caches are to be told on the main thread.
    Files::SharedNames changed = std::make_shared<const Files::SortedNames>();
  };
  /// Finishes the switch that a kill or a failure left, or puts back what it had changed. At
  /// launch, before any data is read, and before files are compared with what they should be.
  /// While the disk still refuses, the intent stays, and so do the files that it names; the
  /// lookups of `files` then find those of the version that the record names where they wait.
  static Finished finish(Files& files, SettingsStore& settings);

  /// The staging area that a pending switch moves in, relative to the writable directory; empty
  /// when none is pending.
  static std::filesystem::path pendingArea(const SettingsStore& settings);

  /// For tests of a kill: asked before each change to the disk or the store, with the count of
  /// changes made so far, and when it says yes the switch stops there and does nothing more.
  static void stopAtStep(std::function<bool(int step)> stop);
};

}  // namespace lumora
