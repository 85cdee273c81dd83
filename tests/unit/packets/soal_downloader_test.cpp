/*
 * Runs whole packet downloads against the local test server and judges them by the events heard,
 * the files left in the writable folder and the requests the server counted. The fixture publishes
 * a packet of a given version; download() runs one downloader until it is freed and returns its
 * outcome events in order. Faults set on the server beforehand decide which requests go wrong.
 * Files and request counts last for a whole test, so later downloads in it build on earlier ones.
 */
#include "packets/soal_downloader.h"

#include "driver/sample_data.h"
#include "platform/core/event_bus.h"
#include "platform/core/task_pool.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "support/network_fixture.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class PacketDownload : public test::NetworkFixture {
 protected:
  PacketDownload() {
    // The app's own files: a question list that names soal/ipa.xml, and a font. Manifests in the
    // tests lay claim to their paths.
    const VariantList levels{VariantMap{{"plist", "soal/ipa.xml"}}};
    writeFileAtomically(directory.path() / "assets/datasoal.xml",
                        test::toPropertyList(VariantList{VariantMap{{"soal", levels}}}));
    writeFileAtomically(directory.path() / "assets/font/po.ttf", "the app's font");
    publish("1");
  }

  void publish(const std::string& version) {
    // The assets include a name that needs percent-encoding, an entry that is no string, the icon
    // a second time and a font the app already has, which leaves four files to fetch, the plist
    // among them.
    server.put("p/a.manifest", R"({"plist": "p/a.xml", "icon": "icon.png", "version": ")" +
                                   version + R"(", "assets": ["p/1 #.png", 7, "p/2.png",
                                   "icon.png", "font/po.ttf"]})");
    server.put("p/a.xml", test::toPropertyList(VariantMap{{"nama_mapel", "IPA " + version},
                                                          {"data_soal", VariantList()}}));
    for (const char* path : {"icon.png", "p/1 #.png", "p/2.png", "font/po.ttf"}) {
      server.put(path, "picture " + version);
    }
  }

  /// Every event but progress, in order, until the downloader has been freed.
  std::vector<std::string> download(int retries = 0, const std::string& location = "p/a.manifest") {
    const Lifetime listening;
    std::vector<std::string> heard;
    const SoalDownloader::Registrar registrar{
        .rules =
            [this] {
              PacketRules rules(files, {{"other.xml", {"other.xml", "other.manifest"}}});
              if (mostBytes) rules.mostBytes = *mostBytes;
              return rules;
            },
        .record = [](auto&, auto&, auto&) { return FileSwitch{}; },
        .today = [] { return "01/01/2020"; }};
    auto downloader = std::make_shared<SoalDownloader>(
        SoalDownloader::Services{http, files, tasks, events, settings}, registrar, server.url(),
        location);
    // Must not own the downloader, or the wait below would not end.
    const std::weak_ptr weak = downloader;
    // The listeners refer to locals of this function, which therefore may not return while the
    // downloader can still report.
    const auto on = [&](const char* event, std::function<void(const Variant&)> listener) {
      downloader->listen(listening.owner(), event, std::move(listener));
    };
    on(SoalDownloader::EVENT_PROGRESS, [&](auto& p) { steps.insert(p["percentByFile"].asInt()); });
    on(SoalDownloader::EVENT_MANIFEST_FAILED,
       [&](auto&) { heard.emplace_back("manifest failed"); });
    on(SoalDownloader::EVENT_FINISHED, [&](auto& result) {
      heard.push_back(result["plist"].asString() + " " + result["versi"].asString());
    });
    on(SoalDownloader::EVENT_FAILED, [&](auto&) {
      heard.emplace_back("failed");
      // download(2) answers the first two failures with another try and lets a third stand.
      if (retries-- > 0) weak.lock()->updateFailedAssets();
    });
    downloader->start();
    // From here the downloader lives just as long as its own work holds on to it.
    downloader.reset();
    runUntil([&] { return weak.expired(); });
    return heard;
  }

  auto stored() const { return test::filesBelow(files.writablePath()); }

  Files files{directory.path() / "files", {directory.path() / "assets"}};
  SettingsStore settings{directory.path() / "settings.db"};
  EventBus events;
  TaskPool tasks{queue};
  std::set<int> steps;
  std::optional<uint64_t> mostBytes;
};

TEST_F(PacketDownload, StoresEachFileOnceAndRetriesOnlyThoseThatFailed) {
  server.fail("p/a.manifest", Fault::kServerError, 5);
  // Two cuts make two failed rounds, and the third goes through; the manifest's five errors stay
  // unheard, as its sixth attempt succeeds.
  server.fail("p/2.png", Fault::kCut, 2);

  EXPECT_THAT(download(2), ElementsAre("failed", "failed", "p/a.xml 1"));
  EXPECT_THAT(stored(), ElementsAre(Key("icon.png"), Key("p/1 #.png"), Key("p/2.png"),
                                    Key("p/a.manifest"), Key("p/a.xml")));
  EXPECT_THAT(steps, testing::IsSupersetOf({25, 50, 75, 100}));
  EXPECT_EQ(server.requestsFor("icon.png"), 1);
}

TEST_F(PacketDownload, AManifestIsTriedSixTimes) {
  server.fail("p/a.manifest", Fault::kNotFound);
  EXPECT_THAT(download(), ElementsAre("manifest failed"));
  EXPECT_EQ(server.requests().size(), 6);
}

TEST_F(PacketDownload, AFailedUpdateLeavesThePacketAsItWas) {
  download();
  const auto installed = stored();
  publish("2");

  for (const auto& [path, fault] : {std::pair{"p/2.png", Fault::kNotFound},
                                    {"p/a.xml", Fault::kCut},
                                    {"p/a.xml", Fault::kLie}}) {
    // The fault outlasts the one retry, so both rounds fail, and files of version 2 that did
    // arrive must not show up among the stored ones.
    server.fail(path, fault);
    EXPECT_THAT(download(1), ElementsAre("failed", "failed"));
    EXPECT_EQ(stored(), installed);
    server.heal();
  }
  // The fixed seed repeats the same draws, though which request gets which depends on the order of
  // arrival.
  server.failAtRandom(0.4, 8);
  EXPECT_EQ(download(100).back(), "p/a.xml 2");
  EXPECT_EQ(stored().at("p/2.png"), "picture 2");
}

TEST_F(PacketDownload, AHostileManifestFailsBeforeAnythingIsWritten) {
  // A data update has brought a picture.
  writeFileAtomically(
      files.writablePath() / "project.manifest",
      R"({"version": "2", "assets": {"gambar/baru.png": {"sha256": "00", "size": 1}}})");
  std::vector<std::string> manifests{"", "[]", R"({"icon": "icon.png"})"};
  // Paths that leave the folder, respell or shadow a file of the app, or belong to another packet.
  // In JSON the two raw strings with backslashes become a backslash and a line break.
  for (const std::string path :
       {"../out", "/tmp/out", R"(a\\b)", R"(a\nb)", "datasoal.xml", "./datasoal.xml",
        "datasoal.xml/a", "soal/ipa.xml", "soal//ipa.xml", "soal", "project.manifest", "other.xml",
        "other.manifest", "p/.hidden.png", "sertifikat/a.png", "p/a.manifest",
        // A file where the app has a folder, or in a folder where the app has a file.
        "soal/gambar", "soal/ipa.xml.png", "font", "font/po.ttf/a.png", "gambar",
        "gambar/baru.png/a.png", "other.xml/a.png"}) {
    manifests.push_back(R"({"plist": "p/a.xml", "assets": [")" + path + "\"]}");
  }
  for (const std::string packet : {"a<b.xml", "a&b.xml", "project.xml", "font/po.ttf", "", "0"}) {
    manifests.push_back(R"({"plist": ")" + packet + "\"}");
  }
  // A manifest that arrives but is refused is not asked for again, unlike one that fails to
  // arrive, which gets six attempts.
  for (const std::string& manifest : manifests) {
    server.put("p/a.manifest", manifest);
    EXPECT_THAT(download(), ElementsAre("manifest failed")) << manifest;
  }
  // A location that no manifest may have is not even asked for; one that only its manifest shows
  // to be wrong is asked for once.
  const std::pair<const char*, int> locations[] = {
      {"../a.manifest", 0},  {"project.manifest", 0}, {"font/po.ttf", 1}, {"other.xml", 1},
      {"other.manifest", 1}, {".a.manifest", 1},      {"p/a.xml", 1},     {"icon.png", 1}};
  size_t asked = manifests.size();
  for (const auto& [location, requests] : locations) {
    server.put(location, R"({"plist": "p/a.xml", "icon": "icon.png"})");
    EXPECT_THAT(download(0, location), ElementsAre("manifest failed"));
    EXPECT_EQ(server.requestsFor(location), requests) << location;
    asked += requests;
  }
  // Each of the manifests above was asked for once, and nothing that any of them lists.
  EXPECT_EQ(server.requestsFor("p/a.manifest"), manifests.size());
  // 32 manifests and 6 requests for the other locations make 38.
  EXPECT_EQ(server.requests().size(), asked);
  EXPECT_THAT(stored(), ElementsAre(Key("project.manifest")));
}

TEST_F(PacketDownload, APacketLargerThanAllowedIsGivenUpAtOnce) {
  mostBytes = 20;
  // One byte over the limit. download(3) offers three retries, yet a single failure is heard: the
  // retry starts no new round.
  server.put("icon.png", std::string(21, 'x'));
  EXPECT_THAT(download(3), ElementsAre("failed"));
  EXPECT_THAT(stored(), IsEmpty());
  EXPECT_LE(server.requests().size(), 5);  // The manifest, and each file once at most.
}

}  // namespace
}  // namespace lumora
