#include "frame/keys.h"
#include "platform/storage/file_switch.h"
#include "play/packets/packets_test.h"
#include "support/network_fixture.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kFolder = "paket/0/";

std::set<std::string> split(const std::string& text) {
  std::set<std::string> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.insert(line);
  return lines;
}

class Record : public PacketsTest {
 protected:
  /// Packet 0 in `version`, with a picture of that name for each of `pictures`.
  void publish(const std::string& version, const std::vector<std::string>& pictures,
               int questions = 3) {
    std::vector<std::string> files;
    for (const std::string& picture : pictures) {
      files.push_back(kFolder + picture);
      store.put(files.back(), "picture " + picture + " of version " + version);
    }
    store.publish(0, version, files, sampleQuestions(questions));
  }

  std::set<std::string> present() const {
    std::set<std::string> paths;
    for (const auto& file : filesBelow(device.writablePath())) paths.insert(file.first);
    return paths;
  }

  static std::set<std::string> recorded() {
    std::set<std::string> paths;
    for (const std::string& packet : installed()) {
      paths.merge(split(settings().getString(keys::PacketFilesKey(packet))));
    }
    return paths;
  }

  void startInstalling(const std::string& name) {
    tapAndWait(name);
    pupil.tap("Pasang");
  }

  void deleteRow(const std::string& row) {
    open(routes::packetList);
    tapAndWait(kDelete);
    pupil.tap(row);
    tapAndWait(kDelete);
    settle();
  }
};

TEST_F(Record, ACheckOnlyOffersAndADeletionFreesWhatWasInstalled) {
  publish("1", {"a.png", "b.png"});
  preinstall(1);
  ASSERT_EQ(present(), recorded());
  ASSERT_TRUE(present().contains(kFolder + "b.png"));

  // A newer version that lists other files, then an answer that is no manifest at all.
  publish("2", {"a.png", "c.png"});
  open(routes::packetList);
  EXPECT_TRUE(pupil.sees("notif"));
  // A manifest longer than any that a packet may have is none either.
  for (const std::string& answer : {std::string("<html>Masuk ke jaringan</html>"),
                                    R"({"version": "3", "plist": "paket/0/soal.xml", "x": ")" +
                                        std::string(5 << 20, 'x') + R"("})"}) {
    store.put(SampleStore::manifest(0), answer);
    open(routes::packetList);
    EXPECT_FALSE(pupil.sees("notif"));
  }
  EXPECT_TRUE(pupil.sees("Versi: 1"));
  EXPECT_EQ(present(), recorded());

  deleteRow("Paket 0");
  EXPECT_THAT(installed(), IsEmpty());
  EXPECT_THAT(present(), IsEmpty());
}

TEST_F(Record, AnUpdateFreesWhatItsNewVersionDrops) {
  publish("1", {"a.png", "b.png"});
  preinstall(1);
  publish("2", {"b.png", "c.png"}, 9);
  open(routes::packetList);
  pupil.tap(kUpdate);
  settle();
  EXPECT_TRUE(pupil.sees("Versi: 2"));
  EXPECT_FALSE(present().contains(kFolder + "a.png"));
  EXPECT_EQ(present(), recorded());
  EXPECT_EQ(filesBelow(device.writablePath()).at(kFolder + "b.png"), "picture b.png of version 2");

  open(routes::packetList);
  EXPECT_TRUE(pupil.sees("Dikerjakan: 0/9"));
  EXPECT_FALSE(pupil.sees("notif"));
  deleteRow("Paket 0");
  EXPECT_THAT(present(), IsEmpty());
}

TEST_F(Record, OfTwoInstallsThatShareAFileTheFirstToSwitchHasIt) {
  const std::string shared = "bersama/gambar.png";
  store.put(shared, "a picture of both");
  for (const int number : {1, 2}) store.publish(number, "1", {shared});
  for (const int number : {1, 2}) store.fail(SampleStore::packet(number), Fault::kStall);
  open(routes::packetStore);
  startInstalling("Paket 1");
  tapAndWait(kClose);
  startInstalling("Paket 2");
  pupil.waitUntil([&] { return store.requestsFor(SampleStore::packet(2)) == 1; }, "both");
  store.heal();  // Both are under way, and neither has switched.
  settle();
  EXPECT_EQ(pupil.message(), "Perhatian: Soal gagal diunduh!");
  pupil.back();

  const auto packets = installed();
  ASSERT_EQ(packets.size(), 1);
  EXPECT_EQ(present(), recorded());
  EXPECT_TRUE(present().contains(shared));
  deleteRow(packets[0] == SampleStore::packet(1) ? "Paket 1" : "Paket 2");
  EXPECT_THAT(present(), IsEmpty());
}

TEST_F(Record, AManifestKeptElsewhereThanUnderItsNameIsTheRecordsFromTheStart) {
  const std::string location = "lain/daftar.manifest";
  store.put(location, R"({"version":"1","plist":")" + SampleStore::packet(0) + R"(","icon":")" +
                          SampleStore::icon(0) + R"("})");
  downloads::install(location);
  settle();
  EXPECT_TRUE(present().contains(location));
  EXPECT_EQ(present(), recorded());

  // Another packet may not take its icon, although no check has run.
  store.publish(1, "1", {SampleStore::icon(0)});
  downloads::install(SampleStore::manifest(1));
  settle();
  EXPECT_THAT(installed(), ElementsAre(SampleStore::packet(0)));

  deleteRow("Paket 0");
  EXPECT_THAT(present(), IsEmpty());
}

/// Each story is cut by a kill at each of its steps in turn, and the app is then started again. A
/// test of its own for each story, as each takes a while.
class KilledRecord : public Record {
 protected:
  void expectTheFilesRecordedAfterAKillAtAnyStepOf(const std::function<void()>& story) {
    for (int step = 0;; ++step) {
      SCOPED_TRACE("cut at step " + std::to_string(step));
      device.wipe();
      launch();
      publish("1", {"a.png", "b.png"});
      preinstall(2);
      publish("2", {"b.png", "c.png"}, 9);

      bool cut = false;
      FileSwitches::stopAtStep([&](int made) { return cut = cut || made == step; });
      story();
      settle();
      FileSwitches::stopAtStep({});
      launch();

      EXPECT_EQ(present(), recorded());
      const auto packets = installed();
      if (std::ranges::find(packets, SampleStore::packet(0)) != packets.end()) {
        const bool updated = recorded().contains(kFolder + "c.png");
        EXPECT_EQ(settings().getString(keys::PacketVersionKey(SampleStore::packet(0))),
                  updated ? "2" : "1");
        open(routes::packetList);
        EXPECT_TRUE(pupil.sees(updated ? "Dikerjakan: 0/9" : "Dikerjakan: 0/3"));
      }
      if (!cut) {
        EXPECT_GE(step, 4);  // Each story has that many steps at least.
        break;
      }
    }
  }
};

TEST_F(KilledRecord, AfterAKillAtAnyStepOfAnInstallationTheFilesAreThoseRecorded) {
  expectTheFilesRecordedAfterAKillAtAnyStepOf([] { downloads::install(SampleStore::manifest(2)); });
}

TEST_F(KilledRecord, AfterAKillAtAnyStepOfAnUpdateTheFilesAreThoseRecorded) {
  expectTheFilesRecordedAfterAKillAtAnyStepOf([] { downloads::update(SampleStore::packet(0)); });
}

TEST_F(KilledRecord, AfterAKillAtAnyStepOfADeletionTheFilesAreThoseRecorded) {
  expectTheFilesRecordedAfterAKillAtAnyStepOf(
      [] { downloads::uninstall({SampleStore::packet(0)}); });
}

}  // namespace
}  // namespace lumora::test
