/*
 * Runs whole asset updates against a local test server and compares what ends up on disk, how each
 * update ended and how often each path was requested. The fixture lays out shipped assets,
 * publish() fills the server, update() drives one AssetUpdater to its final event and stored()
 * reads back the writable directory. Settings and files live as long as the test, so several
 * update() calls in one test act on the same stored state, each with a new updater. The last test
 * skips the updater and calls StagingArea::recover on a prepared directory.
 */
#include "platform/net/asset_updater.h"

#include "platform/core/task_pool.h"
#include "platform/net/sha256.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "support/failing_moves.h"
#include "support/network_fixture.h"

namespace lumora {
namespace {

using Kind = AssetUpdater::Event::Kind;
using Contents = std::map<std::string, std::string>;
using testing::IsEmpty;

// The map keeps its paths sorted, so equal contents give the same text and a stored manifest can
// be compared byte for byte. Paths go in without JSON escaping, which lets a test write an escape
// sequence into a path. For {"a", "xyz"} the entry is "a" with the hash of xyz and size 3.
std::string manifestOf(const Contents& contents) {
  std::string entries;
  for (const auto& [path, content] : contents) {
    entries += (entries.empty() ? "\"" : ",\"") + path + R"(":{"sha256":")" + Sha256::of(content) +
               R"(","size":)" + std::to_string(content.size()) + "}";
  }
  return R"({"version":"2","assets":{)" + entries + "}}";
}

class AssetUpdate : public test::NetworkFixture {
 protected:
  // The shipped manifest lists "changed" with the content "old", but no such file is written; only
  // "same" really exists among the assets.
  AssetUpdate() {
    writeFileAtomically(directory.path() / "assets/same", "as shipped");
    writeFileAtomically(directory.path() / "assets/res/project.manifest",
                        manifestOf({{"same", "as shipped"}, {"changed", "old"}}));
  }

  // Puts the manifest last. A test that wants a manifest at odds with the files puts another one
  // over it afterwards.
  void publish(const Contents& contents) {
    for (const auto& [path, content] : contents) server.put(path, content);
    server.put("project.manifest", manifestOf(contents));
  }

  /// The event that ended the update.
  Kind update(int retries = 0, const AssetUpdater::Check& check = {},
              const std::optional<std::string>& offered = std::nullopt) {
    // The updater is local to this call, so it has to stay in scope until runUntil has seen the
    // final event.
    AssetUpdater updater(http, files, tasks, settings, server.url(), "res/project.manifest", check);
    std::optional<Kind> end;
    updater.update(
        [&](const AssetUpdater::Event& event) {
          // A failure that is retried is not recorded as the end. With retries = 2 the first two
          // failures each ask for the failed files again, and a third would end the update.
          if (event.kind == Kind::updateFailed && retries-- > 0) {
            return updater.downloadFailedAssets();
          }
          // Relies on the order of the enumerators: those from newVersionFound to assetFailed
          // report steps on the way, and those outside that range end the update.
          if (event.kind < Kind::newVersionFound || event.kind > Kind::assetFailed)
            end = event.kind;
        },
        offered);
    runUntil([&] { return end.has_value(); });
    return *end;
  }

  // Only the writable directory is looked at, so a file that is merely shipped does not appear
  // here.
  Contents stored() const { return test::filesBelow(files.writablePath()); }

  Files files{directory.path() / "files", {directory.path() / "assets"}};
  SettingsStore settings{directory.path() / "settings.db"};
  // Declared after the files and the settings, so the pool is destroyed before either of them.
  TaskPool tasks{queue};
};

TEST_F(AssetUpdate, FetchesOnlyWhatDiffersAndKeepsTheManifest) {
  const Contents published{{"same", "as shipped"}, {"changed", "new"}, {"soal/a b", "added"}};
  publish(published);
  std::vector<std::string> invalidated;
  files.onInvalidated([&](const std::string& path) { invalidated.push_back(path); });

  EXPECT_EQ(update(), Kind::updateFinished);
  // "same" is missing here because the shipped copy already matches, and the manifest is stored
  // under its plain name without "res/".
  const Contents expected{
      {"changed", "new"}, {"soal/a b", "added"}, {"project.manifest", manifestOf(published)}};
  EXPECT_EQ(stored(), expected);
  EXPECT_THAT(invalidated, testing::Contains("changed"));

  // Without its stored manifest the updater has to find out from the files that nothing differs.
  // The comparison with expected also shows that the manifest is written back.
  std::filesystem::remove(files.writablePath() / "project.manifest");
  EXPECT_EQ(update(), Kind::alreadyUpToDate);
  EXPECT_EQ(stored(), expected);

  // The published version is unchanged here, so the update can only come from noticing that the
  // file no longer matches its manifest entry.
  writeFileAtomically(files.writablePath() / "changed", "damaged");
  EXPECT_EQ(update(), Kind::updateFinished);
  EXPECT_EQ(stored(), expected);
  // One request over three updates: neither the lost manifest nor the damaged neighbour made this
  // file be fetched again.
  EXPECT_EQ(server.requestsFor("soal/a b"), 1);
}

TEST_F(AssetUpdate, TheCheckSeesTheNewDataWholeAndMayRefuseIt) {
  publish({{"same", "as shipped"}, {"changed", "new"}});
  std::vector<std::optional<std::string>> seen;
  std::vector<std::string> listed;
  const auto look = [&](bool accepted) {
    // The returned check takes accepted by value, since the parameter is gone by the time the
    // updater calls it, and refers to the two vectors, which outlive the update.
    return [&seen, &listed, accepted](const Files& updated, const AssetList& names) {
      seen = {updated.read("same"), updated.read("changed")};
      listed.clear();
      for (const auto& name : names) listed.push_back(name.first);
      return accepted;
    };
  };
  // At the refusal the check has already read "new" through the Files it was given, yet nothing of
  // it may remain in the writable directory.
  EXPECT_EQ(update(0, look(false)), Kind::updateRefused);
  EXPECT_THAT(seen, testing::ElementsAre("as shipped", "new"));
  // Also what is not fetched, since it is there already.
  EXPECT_THAT(listed, testing::ElementsAre("changed", "same"));
  EXPECT_THAT(stored(), IsEmpty());
  EXPECT_EQ(update(0, look(true)), Kind::updateFinished);
  EXPECT_EQ(stored().at("changed"), "new");
}

TEST_F(AssetUpdate, AManifestThatWasOfferedIsAppliedAsItStands) {
  const Contents offered{{"changed", "offered"}};
  publish(offered);
  // The server's manifest now promises a hash that its "changed" file does not have, so an update
  // that asked for it could not finish as expected.
  server.put("project.manifest", manifestOf({{"changed", "published since"}}));
  EXPECT_EQ(update(0, {}, manifestOf(offered)), Kind::updateFinished);
  EXPECT_EQ(stored(),
            (Contents{{"changed", "offered"}, {"project.manifest", manifestOf(offered)}}));
  EXPECT_EQ(server.requestsFor("project.manifest"), 0);
}

TEST_F(AssetUpdate, OneBadFileChangesNothingAndOnlyThatOneIsTriedAgain) {
  publish({{"good", "good"}, {"bad", "content"}});
  for (const Fault fault : {Fault::kNotFound, Fault::kCut, Fault::kLie, Fault::kEndless}) {
    server.fail("bad", fault);
    EXPECT_EQ(update(), Kind::updateFailed);
    // What was gathered before the failure is dropped too, which is why "good" is fetched anew by
    // each of these four updates.
    EXPECT_THAT(stored(), IsEmpty());
  }
  server.fail("bad", Fault::kLie, 2);
  EXPECT_EQ(update(2), Kind::updateFinished);
  // Four requests from the loop and one from the last update, whose two retries ask for "bad"
  // alone.
  EXPECT_EQ(server.requestsFor("good"), 5);
}

TEST_F(AssetUpdate, AFileThatHasNoRoomStopsTheSwitchBeforeItBegins) {
  writeFileAtomically(files.writablePath() / "m/file", "kept");
  const Contents before = stored();
  // "m" is already a directory, and "m/file/below" would need a directory where a file stands. "a"
  // and "z" sort before and after both, so a switch that began in either order would leave a
  // trace.
  for (const char* blocked : {"m", "m/file/below"}) {
    publish({{"a", "first"}, {blocked, "blocked"}, {"z", "last"}});
    EXPECT_EQ(update(1), Kind::updateFailed);
    EXPECT_EQ(stored(), before);
  }
}

/// A disk that goes on refusing after the first file has moved in keeps it from going back. The
/// next update finishes putting it back before it compares, so that it fetches all that differs.
TEST_F(AssetUpdate, AMoveThatFailsForRealIsPutBackBeforeTheNextUpdateCompares) {
  const Contents published{{"same", "as shipped"}, {"changed", "new"}, {"soal/a b", "added"}};
  publish(published);
  {
    // One move goes through and those after it fail with EIO for as long as this object lives; the
    // staging area is named separately, since files are moved there as well.
    const test::FailingMoves failing(files.writablePath(), EIO, 1,
                                     test::FailingMoves::Span::lasting,
                                     files.writablePath() / ".incoming");
    EXPECT_EQ(update(), Kind::updateRefused);
    EXPECT_FALSE(stored().contains("project.manifest"));
    // The unfinished switch stays noted in the settings, and the second update cannot undo it
    // either while moves go on failing.
    EXPECT_NE(settings.getString(kFileSwitchKey), "");
    EXPECT_EQ(update(), Kind::updateRefused);
  }
  EXPECT_EQ(update(), Kind::updateFinished);
  // The area that the first update gathered in holds its files again, until the launch drops it.
  Contents found = stored();
  std::erase_if(found, [](const auto& file) { return file.first.starts_with(".incoming/"); });
  EXPECT_EQ(found, (Contents{{"changed", "new"},
                             {"soal/a b", "added"},
                             {"project.manifest", manifestOf(published)}}));
  EXPECT_EQ(settings.getString(kFileSwitchKey), "");
}

TEST_F(AssetUpdate, AHostileManifestFailsBeforeAnythingIsFetched) {
  EXPECT_EQ(update(), Kind::manifestDownloadFailed);
  std::vector<std::string> manifests{"", "[]", R"({"assets":[]})", R"({"assets":{"a":{}}})"};
  // These are raw strings, so the JSON holds the escapes: the parsed paths contain one backslash
  // and a zero byte. The last two entries name the staging area and the manifest itself.
  for (const char* path : {"../out", "a/../../out", "/tmp/out", R"(a\\b)", R"(a\u0000b)", "", "a/",
                           "./a", "a//b", ".incoming/1.sealed/a", "project.manifest"}) {
    // "good" is a proper entry beside each bad one, so that zero requests for it show that one bad
    // path refuses the whole manifest.
    manifests.push_back(manifestOf({{"good", "good"}, {path, "x"}}));
  }
  for (const std::string& manifest : manifests) {
    server.put("project.manifest", manifest);
    EXPECT_EQ(update(), Kind::manifestParseFailed) << manifest;
  }
  EXPECT_EQ(server.requestsFor("good"), 0);
  EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(AssetUpdate, FilesThatWouldFillTheDeviceAreNotFetched) {
  publish({{"good", "good"}});
  std::string manifest = manifestOf({{"good", "good"}});
  // Cuts off the two closing braces so that entries can be appended; they are put back when the
  // manifest is published.
  manifest.resize(manifest.size() - 2);
  // Some 20 TB, as many files of 2 GB as a manifest may list.
  for (size_t file = 1; file < kMostFilesInManifest; ++file) {
    manifest += R"(,"huge/)" + std::to_string(file) + R"(":{"sha256":"0","size":2147483647})";
  }
  server.put("project.manifest", manifest + "}}");
  EXPECT_EQ(update(), Kind::updateRefused);
  EXPECT_EQ(server.requestsFor("good"), 0);
}

TEST_F(AssetUpdate, ALaunchFinishesASwitchThatHadBegunAndDropsOneThatHadNot) {
  // A switch caught halfway: "moved" is in place already, the sealed area still holds one file to
  // move, and the area without the .sealed suffix never got as far as switching.
  for (const auto& [path, content] : Contents{{"moved", "new"},
                                              {"soal/waiting", "old"},
                                              {".incoming/1.sealed/soal/waiting", "new"},
                                              {".incoming/2/moved", "unfinished"}}) {
    writeFileAtomically(files.writablePath() / path, content);
  }
  StagingArea::recover(files, settings);
  EXPECT_EQ(stored(), (Contents{{"moved", "new"}, {"soal/waiting", "new"}}));
}

}  // namespace
}  // namespace lumora
