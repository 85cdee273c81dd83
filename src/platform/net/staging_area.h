#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/storage/file_switch.h"

namespace lumora {

class Files;
class SettingsStore;
class TaskPool;

/// Whether a server may give a file this name: a safe relative path in its one plain spelling (so
/// that names can be compared), and outside the staging areas.
bool isDownloadablePath(std::string_view path);

/// Gathers downloads out of sight and then puts them into the writable directory together.
/// Whenever the app is killed, or a move fails for real, it next starts with all of them or with
/// none.
class StagingArea {
 public:
  /// Finishes or undoes a switch that had begun, delivers an area that an earlier version of the
  /// app had sealed, and drops everything else that was gathered. To be called at launch, before
  /// any data is read. While the disk refuses to finish a switch, what it names stays for the next,
  /// and the files of the version that the record names stand in for the others (`Files::standIn`).
  static void recover(Files& files, SettingsStore& settings);

  /// What has not switched goes with this object, unless a pending switch still names it.
  StagingArea(Files& files, TaskPool& tasks);

  /// Where to gather the file that will be called `relative`.
  std::filesystem::path pathOf(std::string_view relative) const;

  /// The lookups that the app will make once this area has switched, for a check of the data as a
  /// whole before it does: the files gathered here shadow all others.
  std::shared_ptr<const Files> afterSwitch() const;

  /// In the background and in turn with every other task: `decide` looks at the gathered files and
  /// at what is recorded, and gives what to record of the switch, or nothing to leave all as it is.
  /// Then the record is stored and the files move in (`FileSwitches::make`), after any switch that
  /// is still pending has been finished or undone. `onDone` follows on the main thread, unless the
  /// switch was cut as by a kill; after a refusal or a failure the switch may be tried again.
  void switchOver(SettingsStore& settings, FileSwitches::Decision decide,
                  std::function<void(SwitchResult result)> onDone);

 private:
  class Directory;

  Files& files_;
  TaskPool& tasks_;
  std::shared_ptr<Directory> directory_;
};

}  // namespace lumora
