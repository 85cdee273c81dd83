/*
 * Drives a SettingsStore against a real file and against disks that refuse writes. The fixture
 * opens one store and records the failures it reports; afterAKill then opens a second store on a
 * copy of the directory, so a test can compare what the running app believes with what a relaunch
 * would find. Those two views differ after a refused write until a later write succeeds. Tests
 * that need a closed file reset the store first and call start() again.
 */
#include "platform/storage/settings_store.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/storage/files.h"
#include "support/full_disk.h"
#include "support/held_database.h"
#include "support/small_disk.h"
#include "support/temporary_directory.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Keys run from "done0" to "done" plus count - 1, so the first and last key show whether a batch
// arrived whole.
SettingsStore::Batch questionsDone(int count, bool done) {
  SettingsStore::Batch batch;
  for (int i = 0; i < count; ++i) batch.set("done" + std::to_string(i), done);
  return batch;
}

class StoredSettings : public testing::Test {
 protected:
  StoredSettings() { start(); }

  void start() {
    store.emplace(file);
    store->onWriteFailed([this](WriteFailure failure) {
      ++failures;
      lastFailure = failure;
    });
  }

  /// What the next launch would find if the app were killed now.
  SettingsStore afterAKill() const {
    const fs::path copy = root.path() / "copy";
    // Some tests call this more than once, and fs::copy refuses to overwrite files of an earlier
    // copy. The whole directory is copied because recent writes may still sit in a journal beside
    // the database.
    fs::remove_all(copy);
    fs::copy(file.parent_path(), copy);
    return SettingsStore(copy / file.filename());
  }

  test::TemporaryDirectory root;
  const fs::path file = root.path() / "lumora/settings.db";
  std::optional<SettingsStore> store;
  int failures = 0;
  std::optional<WriteFailure> lastFailure;
};

TEST_F(StoredSettings, AValueIsDurableAndExactAsSoonAsItIsSet) {
  // The s suffix keeps the bytes after the embedded NUL; a plain literal would end there. It
  // serves as key and as value.
  const std::string awkward = "Ni'mah\0\xff\"); DROP TABLE settings"s;
  store->set("music_off", true);
  store->set("nyawa", -5);
  store->set("versi", "007");
  store->set("empty", "");
  store->set(awkward, awkward);

  const SettingsStore next = afterAKill();
  EXPECT_TRUE(next.getBool("music_off"));
  EXPECT_EQ(next.getInt("nyawa"), -5);
  EXPECT_EQ(next.getString("versi"), "007");
  // A stored empty string must not be mistaken for an absent key, which would give the fallback.
  EXPECT_EQ(next.getString("empty", "fallback"), "");
  EXPECT_EQ(next.getString(awkward), awkward);
  EXPECT_EQ(next.getInt("hint", 3), 3);
}

TEST_F(StoredSettings, WhatAFullDiskRefusesIsKeptAndStoredLater) {
  store->set("nyawa", 5);
  {
    const test::FullDisk disk;
    EXPECT_TRUE(store->set("nyawa", 5)) << "an unchanged value needs no write";
    EXPECT_FALSE(store->set("nyawa", 4));
    EXPECT_FALSE(store->set("nyawa", 4)) << "it is still not stored";
  }
  // Setting 5 again reported nothing. Both attempts at 4 did, though memory already held 4 at the
  // second: a value counts as unchanged only once it is stored.
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(store->getInt("nyawa"), 4);
  EXPECT_EQ(afterAKill().getInt("nyawa"), 5);

  // Writing another key takes the pending 4 along.
  EXPECT_TRUE(store->set("hint", 1));
  EXPECT_EQ(afterAKill().getInt("nyawa"), 4);
}

TEST_F(StoredSettings, AFailedWriteSaysWhetherTheDiskIsFullOrTheFileIsHeld) {
  const auto failureOf = [&](const std::function<void()>& write) {
    // Cleared first, so that std::nullopt means that this very write reported no failure.
    lastFailure.reset();
    write();
    return lastFailure;
  };
  {
    const test::HeldDatabase held(file);
    EXPECT_EQ(failureOf([&] { store->set("nyawa", 1); }), WriteFailure::heldElsewhere);
  }
  EXPECT_EQ(failureOf([&] { store->set("nyawa", 2); }), std::nullopt);
  // The store is closed before the SmallDisk is set up and opened after it, so its file is opened
  // with that disk in place.
  store.reset();
  test::SmallDisk disk(file.parent_path());
  start();
  disk.fill();
  // Larger than what the journal holds already, so that it must grow.
  EXPECT_EQ(failureOf([&] { store->set("riwayat", std::string(256 << 10, 'x')); }),
            WriteFailure::storageFull);

  // Its parent is a database file, not a directory, so no file can be opened there.
  SettingsStore homeless(file / "settings.db");
  homeless.onWriteFailed([&](WriteFailure failure) { lastFailure = failure; });
  EXPECT_EQ(failureOf([&] { homeless.set("nyawa", 3); }), WriteFailure::other);
}

TEST_F(StoredSettings, ADiscardedBatchThatFailsHalfwayChangesNothing) {
  store->set("done0", true);
  {
    const test::FullDisk disk(64 * 1024);
    EXPECT_FALSE(store->commit(questionsDone(20'000, false), SettingsStore::OnFailure::discard));
  }
  // A successful write would carry along values kept from a refused one. The discarded batch must
  // leave none: done0 stays true and done1 stays absent.
  EXPECT_TRUE(store->set("hint", 1));
  EXPECT_TRUE(store->getBool("done0"));
  EXPECT_TRUE(afterAKill().getBool("done0"));
  EXPECT_FALSE(afterAKill().contains("done1"));
}

TEST_F(StoredSettings, ProgressShowsWhenTheDiskIsAlreadyFullAtLaunch) {
  store->set("nyawa", 3);
  store.reset();
  {
    const test::FullDisk disk;
    start();
  }
  EXPECT_EQ(store->getInt("nyawa"), 3);
  EXPECT_TRUE(store->set("nyawa", 2));
}

TEST_F(StoredSettings, EveryDamagedFileIsKeptAndTheAppStartsAfresh) {
  store->commit(questionsDone(2000, true));
  store.reset();
  const std::string sound = *readFile(file);
  // The samples are text, a database cut in half, and one with 64 bytes overwritten 4096 before
  // its end. The last needs a file of at least 4096 bytes, hence the 2000 entries.
  const std::string damaged[] = {"This is not a database, nor anything like one.",
                                 sound.substr(0, sound.size() / 2),
                                 std::string(sound).replace(sound.size() - 4096, 64, 64, '\xff')};

  for (const std::string& bytes : damaged) {
    writeFileAtomically(file, bytes);
    start();
    EXPECT_FALSE(store->contains("done0"));
    EXPECT_TRUE(store->set("done0", true));
    store.reset();
  }

  // Files are matched by content, whatever their names. A superset is enough, since the current
  // database lies there too.
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    kept.push_back(*readFile(entry));
  }
  EXPECT_THAT(kept, testing::IsSupersetOf(damaged));
}

TEST_F(StoredSettings, WorksInMemoryWhenNoFileCanBeOpened) {
  SettingsStore homeless(file / "settings.db");
  EXPECT_FALSE(homeless.set("nyawa", 2));
  EXPECT_EQ(homeless.getInt("nyawa"), 2);
}

TEST_F(StoredSettings, AnotherThreadSeesALargeBatchWholeAndLosesNoWriteToIt) {
  // The jthread joins at the end of the test, before the fixture destroys the store. HasFailure()
  // ends the wait below if the commit fails.
  std::jthread worker([&] { EXPECT_TRUE(store->commit(questionsDone(10'000, true))); });
  store->set("nyawa", 1);
  while (!store->getBool("done0") && !HasFailure()) std::this_thread::yield();
  // The batch's first key is visible, so its last must be as well.
  EXPECT_TRUE(store->getBool("done9999"));
  EXPECT_EQ(store->getInt("nyawa"), 1);
}

}  // namespace
}  // namespace lumora
