/*
 * Checks that replacing a set of files is all or nothing, even when the process dies midway. New
 * files are prepared in a staging area, switchOver moves them in while an intent is noted in the
 * settings, and recover() reads that intent at the next start to finish or undo the move. The
 * first test kills real child processes; the others write intents by hand, so recover() must go on
 * accepting those older formats.
 */
#include "platform/net/staging_area.h"

#include <sys/wait.h>

#include <csignal>
#include <set>

#include "platform/core/task_pool.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "support/network_fixture.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;

constexpr int kFiles = 100;

// Puts kFiles files in place that all contain the version number, so a mixture of two versions
// shows up as differing contents. It returns once the task pool is idle.
void switchTo(int version, Files& files, SettingsStore& settings) {
  MainQueue queue;
  TaskPool tasks(queue);
  StagingArea staging(files, tasks);
  std::filesystem::create_directories(staging.pathOf("soal"));
  for (int file = 0; file < kFiles; ++file) {
    // The stream is a temporary, closed at the end of the statement, so the content is written
    // before switchOver starts.
    std::ofstream(staging.pathOf("soal/" + std::to_string(file))) << version;
  }
  staging.switchOver(
      settings, [] { return FileSwitch(); }, [](SwitchResult) {});
  tasks.waitUntilIdle();
}

TEST(StagingArea, AKillAtAnyMomentLeavesOneWholeVersion) {
  const test::TemporaryDirectory directory;
  // The settings live outside the tree under test, or their database would be counted among its
  // files.
  const test::TemporaryDirectory elsewhere;
  const auto settingsPath = elsewhere.path() / "settings.db";
  Files files(directory.path(), {});
  {
    // This scope closes the store before the first fork, so parent and child never share an open
    // database.
    SettingsStore settings(settingsPath);
    switchTo(0, files, settings);
  }

  for (int round = 1; round <= 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SettingsStore settings(settingsPath);
      // The loop has no end, so the child never reaches the checks below. Round 3 starts from
      // version 3000, apart from the numbers where rounds 2 and 4 start.
      for (int version = round * 1000;; ++version) switchTo(version, files, settings);
    }
    // The delay grows from 0.7 ms to 28 ms, so the kills fall at different stages of a switch.
    std::this_thread::sleep_for(round * 700us);
    kill(child, SIGKILL);
    // Waits until the child is gone before its settings are opened here.
    waitpid(child, nullptr, 0);

    SettingsStore settings(settingsPath);
    StagingArea::recover(files, settings);
    const auto stored = test::filesBelow(directory.path());
    std::set<std::string> versions;
    for (const auto& file : stored) versions.insert(file.second);
    // A lost file or a staged leftover changes the count; a half-finished switch gives two
    // versions.
    ASSERT_EQ(stored.size(), kFiles);
    ASSERT_EQ(versions.size(), 1);
  }
}

/// A kill may have left an intent written by an earlier version of the app, which names the area
/// and the freed files alone.
TEST(StagingArea, AnIntentFromBeforeUndoingIsFinishedAsItWas) {
  const test::TemporaryDirectory directory;
  const test::TemporaryDirectory elsewhere;
  Files files(directory.path(), {});
  writeFileAtomically(directory.path() / ".incoming/7/p/new.png", "new");
  writeFileAtomically(directory.path() / "p/old.png", "old");
  // No intent names area 8, so recover() must remove it rather than move it in.
  writeFileAtomically(directory.path() / ".incoming/8/p/other.png", "left over");
  SettingsStore settings(elsewhere.path() / "settings.db");
  settings.set(kFileSwitchKey, ".incoming/7\np/old.png");

  StagingArea::recover(files, settings);
  EXPECT_EQ(test::filesBelow(directory.path()),
            (std::map<std::string, std::string>{{"p/new.png", "new"}}));
  EXPECT_EQ(settings.getString(kFileSwitchKey), "");
}

/// An earlier version of the app named the files that move in, but not whether an older one stood
/// there: a kill may have left such an intent on its way, or while it was undone.
TEST(StagingArea, AnIntentThatNamesOnlyTheFilesThatMoveIsFinishedOrUndoneAsItWas) {
  using Contents = std::map<std::string, std::string>;
  // "going" must end with the new files in and p/old gone; "undoing" must bring back the kept ones
  // and remove p/new. In the third case p/a is already back as "1" while p/new and p/old still
  // wait, and the outcome must equal that of the second.
  const std::string files = "\narea\t.incoming/7\nmove\tp/a\nmove\tp/new\nfree\tp/old";
  const struct {
    std::string intent;
    Contents before;
    Contents after;
  } cases[] = {
      {"switch 2\ngoing" + files,
       {{".incoming/7/p/a", "2"},
        {".incoming/7/p/new", "2"},
        {".incoming/kept/p/a", "1"},
        {"p/old", "1"}},
       {{"p/a", "2"}, {"p/new", "2"}}},
      {"switch 2\nundoing" + files,
       {{"p/a", "2"}, {"p/new", "2"}, {".incoming/kept/p/a", "1"}, {".incoming/kept/p/old", "1"}},
       {{"p/a", "1"}, {"p/old", "1"}}},
      {"switch 2\nundoing" + files,
       {{".incoming/7/p/a", "2"}, {"p/a", "1"}, {"p/new", "2"}, {".incoming/kept/p/old", "1"}},
       {{"p/a", "1"}, {"p/old", "1"}}},
  };
  for (const auto& [intent, before, after] : cases) {
    SCOPED_TRACE(intent + " over " + testing::PrintToString(before));
    const test::TemporaryDirectory directory;
    const test::TemporaryDirectory elsewhere;
    Files files(directory.path(), {});
    for (const auto& [path, content] : before)
      writeFileAtomically(directory.path() / path, content);
    SettingsStore settings(elsewhere.path() / "settings.db");
    settings.set(kFileSwitchKey, intent);

    StagingArea::recover(files, settings);
    EXPECT_EQ(test::filesBelow(directory.path()), after);
    // The intent is cleared, so a later start does not act on it again.
    EXPECT_EQ(settings.getString(kFileSwitchKey), "");
  }
}

}  // namespace
}  // namespace lumora
