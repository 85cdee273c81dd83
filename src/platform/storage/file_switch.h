#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/storage/settings_store.h"

namespace lumora {

/// Where the settings store keeps the intent of a switch that is under way.
inline constexpr const char* kFileSwitchKey = "file_switch";

/// A change to the writable directory together with what the app records of it. It is made so
/// that, whenever the app is killed, the next launch finds the record and the files in agreement:
/// the record is stored in one transaction with an intent that names the files to move and to
/// free, and the launch finishes whatever the intent still names.
struct FileSwitch {
  /// Stored before any file moves.
  SettingsStore::Batch record;
  /// Relative paths of the files that go once the new ones are in.
  std::vector<std::string> freed;
  /// Whether the gathered files move in; if not, they are dropped.
  bool bringsFiles = true;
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
  /// Nothing was changed, since a file could not be given a place.
  refused,
  /// Stopped halfway by `FileSwitches::stopAtStep`, as a kill would. The launch is to finish it.
  cut,
};

/// Makes switches one at a time. Blocking; called on the worker, which runs one task at a time.
class FileSwitches {
 public:
  /// Moves the files below `area` (empty for none) into `writable`, under the same relative paths,
  /// then removes the freed files and their directories that hold nothing else.
  static SwitchResult make(SettingsStore& settings, const std::filesystem::path& writable,
                           const std::filesystem::path& area, const FileSwitch& change);

  /// Finishes the switch that a kill interrupted. At launch, before any data is read.
  static void finish(SettingsStore& settings, const std::filesystem::path& writable);

  /// For tests of a kill: asked before each change to the disk or the store, with the count of
  /// changes made so far, and when it says yes the switch stops there and does nothing more.
  static void stopAtStep(std::function<bool(int step)> stop);
};

}  // namespace lumora
