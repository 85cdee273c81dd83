#include "platform/storage/file_switch.h"

#include <cerrno>

#include "platform/core/task_pool.h"
#include "platform/net/staging_area.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "support/failing_moves.h"
#include "support/network_fixture.h"
#include "support/small_disk.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using Contents = std::map<std::string, std::string>;

const Contents kVersion1{{"p/a", "1"}, {"p/b", "1"}, {"p/old", "1"}};
const Contents kVersion2{{"p/a", "2"}, {"p/b", "2"}, {"p/new", "2"}};

void write(const fs::path& directory, const Contents& contents) {
  for (const auto& [path, content] : contents) writeFileAtomically(directory / path, content);
}

/// What a kill leaves of the settings: the database and its journal as they are on disk.
void copySettings(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const char* name : {"settings.db", "settings.db-wal"}) {
    std::error_code missing;
    fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing, missing);
  }
}

/// The files that the app finds of both versions' names, as it finds them, and the version that
/// the record names.
std::pair<std::string, Contents> found(const Files& files, const SettingsStore& settings) {
  Contents contents;
  for (const Contents* version : {&kVersion1, &kVersion2}) {
    for (const auto& entry : *version) {
      if (const auto content = files.read(entry.first)) contents[entry.first] = *content;
    }
  }
  return {settings.getString("version"), contents};
}

const Contents& contentsOf(const std::string& version) {
  return version == "2" ? kVersion2 : kVersion1;
}

/// A move of the files that fails for real, then a settings store that can no longer write, after
/// any one rename of the switch or of its undo; the app is killed there and launched again, once
/// on a disk that is still full and once on one that has room. Each time the files that the app
/// finds are those of the version that the record names, and at the end they are all there is.
TEST(FileSwitch, AFailedMoveAndAFullSettingsDiskAtAnyStepLeaveTheFilesOfTheRecord) {
  int rounds = 0;
  for (int failing = 1;; ++failing) {
    bool failed = false;
    for (int filledAfter = failing;; ++filledAfter) {
      SCOPED_TRACE("rename " + std::to_string(failing) + " fails, the disk fills after rename " +
                   std::to_string(filledAfter));
      const test::TemporaryDirectory root;
      const fs::path writable = root.path() / "files";
      write(writable, kVersion1);
      const fs::path running = root.path() / "running";
      const fs::path killed = root.path() / "killed";
      bool filled = false;
      {
        test::SmallDisk disk(running);
        SettingsStore settings(running / "settings.db");
        ASSERT_TRUE(settings.set("version", "1"));
        Files files(writable, {});
        MainQueue queue;
        TaskPool tasks(queue);
        std::optional<SwitchResult> result;
        {
          StagingArea staging(files, tasks);
          write(staging.pathOf(""), kVersion2);
          test::FailingMoves moves(writable, EIO, failing - 1, test::FailingMoves::Span::once);
          moves.afterEach([&](int seen) {
            if (seen != filledAfter) return;
            disk.fill();
            filled = true;
          });
          staging.switchOver(
              settings,
              []() -> std::optional<FileSwitch> {
                FileSwitch change;
                change.record.set("version", "2");
                change.freed = {"p/old"};
                return change;
              },
              [&](SwitchResult ended) { result = ended; });
          tasks.waitUntilIdle();
          queue.drain();
          failed = moves.failed() > 0;
        }
        if (!failed) break;
        EXPECT_EQ(result, SwitchResult::failed);

        // What the app goes on with is what is stored.
        copySettings(running, killed);
        const SettingsStore stored(killed / "settings.db");
        EXPECT_EQ(settings.getString(kFileSwitchKey), stored.getString(kFileSwitchKey));
        EXPECT_EQ(settings.getString("version"), stored.getString("version"));
      }
      if (!filled) break;
      ++rounds;

      {
        test::SmallDisk disk(killed);
        disk.fill();
        SettingsStore settings(killed / "settings.db");
        Files files(writable, {});
        files.searchWritableFirst();
        StagingArea::recover(files, settings);
        const auto [version, contents] = found(files, settings);
        EXPECT_EQ(contents, contentsOf(version)) << "while the disk is full";
        copySettings(killed, running);
      }
      Files files(writable, {});
      SettingsStore settings(running / "settings.db");
      StagingArea::recover(files, settings);
      const auto [version, contents] = found(files, settings);
      EXPECT_EQ(contents, contentsOf(version));
      EXPECT_EQ(test::filesBelow(writable), contentsOf(version));
      EXPECT_EQ(settings.getString(kFileSwitchKey), "");
    }
    if (!failed) break;
  }
  EXPECT_GE(rounds, 6);  // At least one for each of the six renames of the switch.
}

/// A switch whose undo could not even store the record before is left pending on its way, with
/// its new files found where they wait. When the next switch undoes it after all, what that
/// switch's decision looks up on the worker is already the version before.
TEST(FileSwitch, WhatTheNextSwitchLooksUpAfterItUndidAPendingOneIsTheVersionBefore) {
  const test::TemporaryDirectory root;
  const fs::path writable = root.path() / "files";
  // Where the files are gathered, and taken from, by renames of their own.
  const fs::path areas = writable / ".incoming";
  write(writable, kVersion1);
  test::SmallDisk disk(root.path() / "settings");
  SettingsStore settings(root.path() / "settings/settings.db");
  ASSERT_TRUE(settings.set("version", "1"));
  Files files(writable, {});
  files.searchWritableFirst();
  MainQueue queue;
  TaskPool tasks(queue);
  const auto switchOver = [&](const Contents& arriving, FileSwitches::Decision decide) {
    StagingArea staging(files, tasks);
    write(staging.pathOf(""), arriving);
    std::optional<SwitchResult> result;
    staging.switchOver(settings, std::move(decide), [&](SwitchResult ended) { result = ended; });
    tasks.waitUntilIdle();
    queue.drain();
    return result;
  };

  {
    test::FailingMoves moves(writable, EIO, 2, test::FailingMoves::Span::once, areas);
    moves.afterEach([&](int seen) {
      if (seen == 3) disk.fill();
    });
    const auto result = switchOver(kVersion2, []() -> std::optional<FileSwitch> {
      FileSwitch change;
      change.record.set("version", "2");
      change.freed = {"p/old"};
      return change;
    });
    EXPECT_EQ(result, SwitchResult::failed);
    EXPECT_EQ(found(files, settings), std::pair(std::string("2"), kVersion2));
  }

  disk.makeRoom();
  const test::FailingMoves moves(writable, EIO, 0, test::FailingMoves::Span::once, areas);
  std::pair<std::string, Contents> seen;
  const auto result = switchOver({}, [&]() -> std::optional<FileSwitch> {
    seen = found(files, settings);
    return std::nullopt;
  });
  EXPECT_EQ(result, SwitchResult::unchanged);
  EXPECT_EQ(seen, std::pair(std::string("1"), kVersion1));
  EXPECT_EQ(found(files, settings), std::pair(std::string("1"), kVersion1));
}

}  // namespace
}  // namespace lumora
