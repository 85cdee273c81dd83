#include <cstring>

#include "frame/keys.h"
#include "platform/storage/file_switch.h"
#include "play/packets/packets_test.h"
#include "support/failing_moves.h"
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
      store.put(files.back(),
                std::string("picture ").append(picture).append(" of version ").append(version));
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

  /// Renames that bring files in or take them out fail, but not those within a staging area.
  FailingMoves failingMoves(int error, int spared = 0,
                            FailingMoves::Span span = FailingMoves::Span::lasting) const {
    return {device.writablePath(), error, spared, span, device.writablePath() / ".incoming"};
  }

  std::string shownVersion(const std::string& packet) const {
    return settings().getString(keys::PacketVersionKey(packet));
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

/// What a disk that refuses to take the files says: the files are those of one version, and the
/// pupil is told as of any failed download.
TEST_F(Record, AMoveThatFailsForRealIsToldAndLeavesThePacketWhole) {
  for (const int error : {EROFS, EACCES, EIO, ENOSPC}) {
    SCOPED_TRACE(std::strerror(error));
    device.wipe();
    launch();
    publish("1", {"a.png", "b.png"});
    preinstall(1);
    const auto before = filesBelow(device.writablePath());
    publish("2", {"b.png", "c.png"}, 9);
    {
      const auto failing = failingMoves(error);
      open(routes::packetList);
      pupil.tap(kUpdate);
      settle();
      EXPECT_EQ(pupil.message(), "Perhatian: Soal gagal diupdate!");
      pupil.back();
      EXPECT_TRUE(pupil.sees("Versi: 1"));

      open(routes::packetStore);
      startInstalling("Paket 2");
      settle();
      EXPECT_EQ(pupil.message(), "Perhatian: Soal gagal diunduh!");
      pupil.back();
      EXPECT_TRUE(pupil.sees("Pasang"));

      deleteRow("Paket 0");
      EXPECT_EQ(pupil.message(), "Perhatian: Paket soal gagal dihapus!");
      pupil.back();
      EXPECT_TRUE(pupil.sees("Paket 0"));
      EXPECT_GT(failing.failed(), 0);

      // The app opens while the disk still refuses, with the record as it was.
      launch();
      EXPECT_THAT(installed(), ElementsAre(SampleStore::packet(0)));
      EXPECT_EQ(filesBelow(device.writablePath()), before);
    }
    launch();
    EXPECT_EQ(filesBelow(device.writablePath()), before);
    open(routes::packetList);
    EXPECT_TRUE(pupil.sees("Versi: 1"));
    EXPECT_TRUE(pupil.sees("Dikerjakan: 0/3"));
    pupil.tap(kUpdate);
    settle();
    EXPECT_TRUE(pupil.sees("Versi: 2"));
    EXPECT_EQ(present(), recorded());
  }
}

/// A packet installed before the record named its files has what its kept manifest lists; an
/// update of it that fails must leave it so.
TEST_F(Record, AFailedUpdateOfAPacketFromBeforeTheRecordOfFilesLeavesItItsFiles) {
  publish("1", {"a.png", "b.png"});
  preinstall(1);
  const auto files = filesBelow(device.writablePath());
  device.wipe();
  launch();
  for (const auto& [path, content] : files) device.install(path, content);
  const std::string packet = SampleStore::packet(0);
  settings().set(keys::kPacketRegistry, "<soal>" + packet + "</soal>");
  settings().set(keys::PacketVersionKey(packet), "1");
  ASSERT_FALSE(settings().contains(keys::PacketFilesKey(packet)));

  publish("2", {"b.png", "c.png"}, 9);
  {
    const auto failing = failingMoves(EIO);
    open(routes::packetList);
    pupil.tap(kUpdate);
    settle();
    EXPECT_EQ(pupil.message(), "Perhatian: Soal gagal diupdate!");
    pupil.back();
  }
  EXPECT_EQ(filesBelow(device.writablePath()), files);
  deleteRow("Paket 0");
  EXPECT_THAT(present(), IsEmpty());
}

/// The driver's frames wait for the worker, so the moment between the record and the files is
/// held by a switch stopped there: the list opens with the packet listed and its files not in.
TEST_F(Record, OpeningTheListWhileAnInstallSwitchesKeepsThePacket) {
  publish("1", {"a.png"});
  FileSwitches::stopAtStep([](int step) { return step == 1; });
  downloads::install(SampleStore::manifest(0));
  settle();
  FileSwitches::stopAtStep({});
  ASSERT_THAT(installed(), ElementsAre(SampleStore::packet(0)));
  ASSERT_FALSE(present().contains(SampleStore::packet(0)));

  open(routes::packetList);
  EXPECT_THAT(installed(), ElementsAre(SampleStore::packet(0)));
  EXPECT_TRUE(present().contains(SampleStore::packet(0)));
  open(routes::packetList);
  EXPECT_TRUE(pupil.sees("Paket 0"));
  launch();
  EXPECT_THAT(installed(), ElementsAre(SampleStore::packet(0)));
  EXPECT_EQ(present(), recorded());
}

/// How a story is stopped: by a kill, by a move that fails for real, once or until after the next
/// launch, or by a kill after a move that failed, while the switch is undone.
enum class Stop { kill, failureOnce, failureThroughALaunch, killAfterAFailure };

struct StoppedStory {
  std::string name;
  std::function<void()> story;
  Stop stop;
};

std::string nameOf(const StoppedStory& stopped) {
  static constexpr const char* kStops[] = {"Kill", "FailureOnce", "FailureThroughALaunch",
                                           "KillAfterAFailure"};
  return stopped.name + "StoppedByA" + kStops[static_cast<int>(stopped.stop)];
}

void PrintTo(const StoppedStory& stopped, std::ostream* out) {
  *out << nameOf(stopped);
}

/// Each story is stopped at each of its steps in turn, and the app is then started again. A test of
/// its own for each story and way of stopping it, as each takes a while.
class StoppedRecord : public Record, public testing::WithParamInterface<StoppedStory> {};

TEST_P(StoppedRecord, AfterAnyStepTheFilesAreThoseRecorded) {
  const auto& [name, story, stop] = GetParam();
  for (int step = 0;; ++step) {
    SCOPED_TRACE("stopped at step " + std::to_string(step));
    device.wipe();
    launch();
    publish("1", {"a.png", "b.png"});
    preinstall(2);
    publish("2", {"b.png", "c.png"}, 9);

    bool stopped = false;
    if (stop == Stop::kill || stop == Stop::killAfterAFailure) {
      // The second rename fails: that of each story's second file.
      const auto failing = stop == Stop::killAfterAFailure
                               ? std::optional<FailingMoves>(std::in_place, device.writablePath(),
                                                             EIO, 1, FailingMoves::Span::once,
                                                             device.writablePath() / ".incoming")
                               : std::nullopt;
      FileSwitches::stopAtStep([&](int made) { return stopped = stopped || made == step; });
      story();
      settle();
      FileSwitches::stopAtStep({});
    } else {
      const auto failing = failingMoves(
          EIO, step,
          stop == Stop::failureOnce ? FailingMoves::Span::once : FailingMoves::Span::lasting);
      story();
      settle();
      if (stop == Stop::failureThroughALaunch) launch();
      stopped = failing.failed() > 0;
    }
    launch();

    EXPECT_EQ(present(), recorded());
    const auto packets = installed();
    if (std::ranges::find(packets, SampleStore::packet(0)) != packets.end()) {
      const bool updated = recorded().contains(kFolder + "c.png");
      EXPECT_EQ(shownVersion(SampleStore::packet(0)), updated ? "2" : "1");
      EXPECT_EQ(filesBelow(device.writablePath()).at(kFolder + "b.png"),
                std::string("picture b.png of version ") + (updated ? "2" : "1"));
      open(routes::packetList);
      EXPECT_TRUE(pupil.sees(updated ? "Dikerjakan: 0/9" : "Dikerjakan: 0/3"));
      EXPECT_TRUE(pupil.sees(updated ? "Versi: 2" : "Versi: 1"));
    }
    if (!stopped) {
      // Each story moves three files at least: a failure can stop it at each of their renames,
      // and a kill before its record, each file and its end. Once its second rename has failed,
      // its undo stores the record before, puts the first file back and stores the end.
      const int fewestSteps[] = {5, 3, 3, 6};
      EXPECT_GE(step, fewestSteps[static_cast<int>(stop)]);
      break;
    }
  }
}

std::vector<StoppedStory> stoppedStories() {
  const std::pair<std::string, std::function<void()>> stories[] = {
      {"Installation", [] { downloads::install(SampleStore::manifest(2)); }},
      {"Update", [] { downloads::update(SampleStore::packet(0)); }},
      {"Deletion", [] { downloads::uninstall({SampleStore::packet(0)}); }},
  };
  std::vector<StoppedStory> all;
  for (const Stop stop :
       {Stop::kill, Stop::failureOnce, Stop::failureThroughALaunch, Stop::killAfterAFailure}) {
    for (const auto& [name, story] : stories) all.push_back({name, story, stop});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(, StoppedRecord, testing::ValuesIn(stoppedStories()),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace lumora::test
