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
/// Whenever the app is killed, it next starts with all of them or with none.
class StagingArea {
 public:
  /// Finishes a switch that had begun and drops everything else that was gathered. To be called at
  /// launch, before any data is read.
  static void recover(const Files& files, SettingsStore& settings);

  /// What has not been committed goes with this object.
  StagingArea(Files& files, TaskPool& tasks);

  /// Where to gather the file that will be called `relative`.
  std::filesystem::path pathOf(std::string_view relative) const;

  /// The lookups that the app will make once this area is committed, for a check of the data as a
  /// whole before it is: the files gathered here shadow all others.
  std::shared_ptr<const Files> afterCommit() const;

  /// In the background: runs `prepare`, and switches if that returns true. `onDone` follows on the
  /// main thread. After a failure the commit may be tried again.
  void commit(std::function<bool()> prepare, std::function<void(bool switched)> onDone);

  /// In the background and in turn with every other task: `decide` looks at the gathered files and
  /// at what is recorded, and gives what to record of the switch, or nothing to leave all as it is.
  /// Then the record is stored and the files move in (`FileSwitches::make`). `onDone` follows on
  /// the main thread; after a refusal or a failure the switch may be tried again.
  void switchOver(SettingsStore& settings, FileSwitches::Decision decide,
                  std::function<void(bool switched)> onDone);

 private:
  class Directory;

  Files& files_;
  TaskPool& tasks_;
  std::shared_ptr<Directory> directory_;
};

}  // namespace lumora
