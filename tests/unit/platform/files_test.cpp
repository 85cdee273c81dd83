/*
 * Checks how files are replaced on disk and how parsed property lists are kept in memory. The
 * fixture pairs a writable directory with an asset directory below one temporary root, and
 * putList() writes lists of a chosen size. Comparing pointers, or watching them through weak_ptr,
 * shows whether a list was kept, parsed again or let go.
 */
#include "platform/storage/files.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/full_disk.h"
#include "support/temporary_directory.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class StoredFiles : public testing::Test {
 protected:
  /// A property list that holds `text`, padded to the size of so many questions.
  static void putList(const fs::path& file, const std::string& text, int questions = 0) {
    constexpr std::size_t kBytesPerQuestion = 700;
    // The padding is blanks after the closing tag, so it changes the file's size but not its
    // value; 4000 questions make 2.8 million bytes.
    const std::string padding(questions * kBytesPerQuestion, ' ');
    ASSERT_TRUE(
        writeFileAtomically(file, "<plist><string>" + text + "</string></plist>" + padding));
  }

  test::TemporaryDirectory root;
  const fs::path writable = root.path() / "files";
  const fs::path assets = root.path() / "assets";
  Files files{writable, {assets}};
};

TEST_F(StoredFiles, AWriteThatFailsLeavesTheOldContentAndNoLitter) {
  ASSERT_TRUE(writeFileAtomically(writable / "a.bin", "o\0d"s));
  {
    const test::FullDisk disk(4);
    EXPECT_FALSE(writeFileAtomically(writable / "a.bin", "new and longer"));
  }
  EXPECT_EQ(files.read("a.bin"), "o\0d"s);
  // The old file is the only entry left, so the failed write has removed whatever it had begun.
  EXPECT_EQ(std::distance(fs::directory_iterator(writable), {}), 1);
}

TEST_F(StoredFiles, APropertyListIsReadAgainOnlyWhenItChangesOrIsInvalidated) {
  const fs::path file = writable / "a.plist";
  putList(file, "one");
  const auto first = files.propertyList("a.plist");
  EXPECT_EQ(files.propertyList("a.plist"), first);

  putList(file, "second");
  EXPECT_EQ(*files.propertyList("a.plist"), "second");

  // A change that neither the size nor the time gives away.
  const auto written = fs::last_write_time(file);
  // "latest" is as long as "second", and the write time is set back below, so only invalidate()
  // can reveal the change.
  putList(file, "latest");
  fs::last_write_time(file, written);
  std::vector<std::string> told;
  const auto tell = [&](const std::string& name) { told.push_back(name); };
  files.onInvalidated(tell);
  // The temporary Lifetime ends with this statement, so its listener must stay silent and told
  // receives the name once.
  files.onInvalidated(Lifetime().owner(), tell);
  files.invalidate("a.plist");
  EXPECT_EQ(*files.propertyList("a.plist"), "latest");
  EXPECT_THAT(told, testing::ElementsAre("a.plist"));
}

TEST_F(StoredFiles, AScanOfLargeFilesKeepsOnlyTheLastAndWhatReadersHold) {
  putList(assets / "datasoal.xml", "catalogue");
  const auto held = files.propertyList("datasoal.xml");

  std::vector<std::weak_ptr<const Variant>> scanned;
  for (const char* name : {"a.plist", "b.plist", "c.plist"}) {
    putList(assets / name, name, 4000);
    scanned.push_back(files.propertyList(name));
  }
  // The same pointer comes back after three large lists have passed through, because held still
  // keeps it alive.
  EXPECT_EQ(files.propertyList("datasoal.xml"), held);
  // Only weak pointers are kept here, so they expire as soon as Files itself drops a list.
  EXPECT_TRUE(scanned[0].expired() && scanned[1].expired());
  EXPECT_FALSE(scanned[2].expired());
}

TEST_F(StoredFiles, AWorkerReadsWholeFilesWhileTheyAreReplaced) {
  putList(writable / "a.plist", "0");
  // The jthread asks its worker to stop and joins it when it leaves scope, before the fixture's
  // files are destroyed. Meanwhile a read must never meet a missing or half-written list.
  std::jthread worker([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) ASSERT_NE(files.propertyList("a.plist"), nullptr);
  });
  for (int version = 1; version <= 30; ++version) {
    putList(writable / "a.plist", std::to_string(version), version);
    files.invalidate("a.plist");
    EXPECT_EQ(files.propertyList("a.plist")->asInt(), version);
  }
}

}  // namespace
}  // namespace lumora
