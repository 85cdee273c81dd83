/*
 * Covers settings that outlive a restart, the lookup of downloaded and built-in files, the
 * comparison of file names, and the event bus. The storage tests share a temporary directory and
 * close a store before reopening its path, so that what they read comes from the file and not from
 * memory. The last two tests need no directory.
 */
#include <gmock/gmock.h>

#include "platform/core/event_bus.h"
#include "platform/storage/file_name.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "support/full_disk.h"
#include "support/temporary_directory.h"

namespace lumora {
namespace {

class Storage : public testing::Test {
 protected:
  test::TemporaryDirectory directory;
  // Initialized from directory, which must therefore be declared first.
  std::filesystem::path file = directory.path() / "settings.db";
};

TEST_F(Storage, SettingsSurviveARestartWhateverTheyHold) {
  // The explicit length of 30 takes in the NUL and the two UTF-8 bytes of the letter after it;
  // without it the string would end after 27 bytes.
  const std::string awkward("'); DROP TABLE settings; --\0é", 30);
  {
    SettingsStore store(file);
    store.set(awkward, awkward);
    store.set("digits", "007");
    SettingsStore::Batch batch;
    batch.set("on", true);
    batch.set("lives", -3);
    EXPECT_TRUE(store.commit(batch));
  }
  const SettingsStore store(file);
  EXPECT_EQ(store.getString(awkward), awkward);
  EXPECT_EQ(store.getString("digits"), "007");
  EXPECT_TRUE(store.getBool("on"));
  EXPECT_EQ(store.getInt("lives", 5), -3);
  EXPECT_EQ(store.getInt("absent", 5), 5);
}

TEST_F(Storage, EveryDamagedSettingsFileIsKeptAndTheAppStartsAfresh) {
  // Both rounds damage the same path, so the second file needs a name of its own or it would
  // overwrite the first. The suffix inside the rubbish tells the two contents apart.
  for (const std::string suffix : {".damaged", ".damaged-2"}) {
    const std::string rubbish = std::string(5000, 'x') + suffix;
    writeFileAtomically(file, rubbish);
    // Each store here is a temporary that closes at the end of its statement; the next line thus
    // reads what reached the file.
    EXPECT_TRUE(SettingsStore(file).set("hint", 3));
    EXPECT_EQ(SettingsStore(file).getInt("hint"), 3);
    EXPECT_EQ(readFile(file.string() + suffix), rubbish);
  }
}

TEST_F(Storage, WhatAFullDiskRefusedGoesAlongWithTheNextWriteUnlessItWasToBeDiscarded) {
  {
    SettingsStore store(file);
    int failures = 0;
    store.onWriteFailed([&](WriteFailure) { ++failures; });
    store.set("unchanged", 1);
    SettingsStore::Batch allOrNothing;
    allOrNothing.set("discarded", 1);

    // The disk is full only while this lambda runs. Braces around the tuple's values make the
    // three calls run from left to right.
    const auto stored = [&] {
      const test::FullDisk full;
      return std::tuple{store.set("unchanged", 1), store.set("kept", 1),
                        store.commit(allOrNothing, SettingsStore::OnFailure::discard)};
    }();
    // An unchanged value needs no write and succeeds; the other two are refused, which makes two
    // failures.
    EXPECT_EQ(stored, std::tuple(true, false, false));
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(store.getBool("kept"));
    // This write takes "kept" to the file as well, as the reopened store shows, but not
    // "discarded".
    EXPECT_TRUE(store.set("later", 1));
  }
  const SettingsStore store(file);
  EXPECT_TRUE(store.getBool("kept"));
  EXPECT_FALSE(store.contains("discarded"));
}

TEST_F(Storage, DownloadsShadowAssetsAndNoNameLeadsOutside) {
  const auto list = [](const char* text) {
    return std::string("<plist><string>") + text + "</string></plist>";
  };
  writeFileAtomically(directory.path() / "assets/a.xml", list("built in"));
  // It really exists one level above both search folders, so a false from exists() means that the
  // name was refused, not that the file was absent.
  writeFileAtomically(directory.path() / "secret", "x");
  Files files(directory.path() / "files", {directory.path() / "assets"});
  files.searchWritableFirst();
  EXPECT_EQ(files.propertyList("a.xml"), files.propertyList("a.xml"));

  // Files is not told to invalidate anything, yet the next lookup must prefer the downloaded list
  // to the one it has just returned.
  writeFileAtomically(files.writablePath() / "a.xml", list("downloaded"));
  EXPECT_EQ(files.propertyList("a.xml")->asString(), "downloaded");
  EXPECT_EQ(files.builtInPropertyList("a.xml")->asString(), "built in");

  for (const std::string name : {"../secret", "x/../../secret", "..", "a\\b", "a\nb", ""}) {
    EXPECT_FALSE(isSafeRelativePath(name)) << name;
    EXPECT_FALSE(files.exists(name)) << name;
  }
  // An absolute path is refused too, even though it names an existing file.
  EXPECT_FALSE(files.exists((directory.path() / "secret").string()));
}

TEST(FileNames, TwoNamesAreTheSameWhenStorageThatFoldsCaseOrFormMayTakeThemForOne) {
  // The rows marked false keep the folding from going too far: a missing accent, a trailing blank
  // or another invalid byte still makes a different name.
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"Datasoal.xml", "datasoal.xml", true},
      {"Soal/Gambar/PETA.png", "soal/gambar/peta.png", true},
      {"\u00c9buku", "\u00e9BUKU", true},   // Beyond ASCII.
      {"\u00c9buku", "E\u0301buku", true},  // Composed, and decomposed.
      {"Stra\u00dfe", "STRASSE", true},     // A fold that grows the name.
      {"\u212a", "k", true},                // The Kelvin sign.
      {"\u00e9buku", "ebuku", false},       // No accent is not the same accent.
      {"soal/peta.png", "soal/peta.png ", false},
      {"soal\xff.png", "SOAL\xff.png", true},  // Not UTF-8: its other bytes alone.
      {"soal\xff.png", "soal\xfe.png", false},
      {"data\u200Csoal.xml", "datasoal.xml", true},  // A joiner that shows nothing.
      {"\u200B.incoming/kept/a", ".incoming/kept/a", true}};
  for (const auto& [a, b, same] : cases) {
    EXPECT_EQ(comparableName(a) == comparableName(b), same) << a << " " << b;
  }
}

TEST(Events, AListenerMayEndOrAddOthersWhileAnEventIsUnderWay) {
  EventBus events;
  Lifetime second;
  std::string heard;
  events.listen(Owner::process(), "e", [&](const Variant& payload) {
    heard += payload.asString();
    // Runs again at the second "e", so ending a Lifetime twice must do no harm.
    second.end();
    events.listen(Owner::process(), "e", [&](const Variant&) { heard += "+"; });
  });
  events.listen(second.owner(), "e", [&](const Variant&) { heard += "ended"; });
  events.dispatch("e", "a");
  events.dispatch("other", "x");
  events.dispatch("e", "b");
  // The first "e" adds "a", skips the listener just ended and does not yet call the one just
  // added. The second adds "b", then "+" from that listener; the one added during it stays silent.
  EXPECT_EQ(heard, "ab+");
}

}  // namespace
}  // namespace lumora
