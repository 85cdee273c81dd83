/*
 * Works through the packet list against a local sample store: locking while offline, marking and
 * deleting, and updates that succeed, stall, fail or are cut off. Tests usually preinstall packets
 * first, then publish a newer version or set a fault on the store, and open the list last, so that
 * it finds the changed state. Results are checked on the screen and also in the settings and the
 * files on disk, since a row can vanish while its data stays.
 */
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "platform/scene/outside_picture.h"
#include "play/packets/packets_test.h"
#include "support/jpeg_file.h"
#include "support/network_fixture.h"
#include "support/recorded_packet.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using PacketList = PacketsTest;

constexpr const char* kPractice = "paketsoal/b_paket-reguler.png";

TEST_F(PacketList, OfflineThePacketsAreLockedAndTheBackKeyClosesWhatIsOpen) {
  preinstall(2);
  MyHelper::isOnline = false;
  open(routes::packetList);
  EXPECT_EQ(pupil.findAll("lock").size(), 2);
  tapAndWait("Paket 0");
  EXPECT_FALSE(pupil.sees(kPractice));
  EXPECT_TRUE(pupil.canTap(kStoreButton));
  EXPECT_FALSE(pupil.canTap("paketsoal/b_reguler1.png"));
  tapAndWait("popup/b_mengerti1.png");

  MyHelper::isOnline = true;
  tapAndWait("Paket 0");
  EXPECT_FALSE(pupil.sees("lock"));
  EXPECT_TRUE(pupil.canTap(kPractice));
  pupil.back();
  // The first back closes the popup and takes a moment; the second one leaves the list.
  pupil.wait(0.6s);
  EXPECT_FALSE(pupil.sees(kPractice));
  pupil.back();
  pupil.waitFor<MainMenu>();
}

TEST_F(PacketList, OnlyTheMarkedPacketsAreDeleted) {
  preinstall(3);
  open(routes::packetList);
  const Vec2 firstPlace = Pupil::centreOf(pupil.find("Paket 0"));
  downloads::install(SampleStore::manifest(3));  // Finishes while the list is shown.
  settle();

  tapAndWait(kDelete);
  // Tapping "Paket 1" twice marks and unmarks it, which leaves 0 and 2 marked. The first tap on
  // delete started the marking, the next one carries it out.
  for (const char* row : {"Paket 0", "Paket 1", "Paket 2", "Paket 1"}) pupil.tap(row);
  tapAndWait(kDelete);

  EXPECT_THAT(installed(), ElementsAre(SampleStore::packet(1), SampleStore::packet(3)));
  // The remaining row moves up into the place of the deleted first one.
  EXPECT_EQ(Pupil::centreOf(pupil.find("Paket 1")).y, firstPlace.y);
  EXPECT_FALSE(pupil.sees("Paket 0"));
  EXPECT_FALSE(pupil.sees("paketsoal/cekbox.png"));
}

TEST_F(PacketList, DeletingAPacketFreesItsFilesAndKeepsItsProgress) {
  store.put("paket/1/gambar/a.png", "a picture");
  store.publish(1, "1", {"paket/1/gambar/a.png", "temp.png"});
  preinstall(2);
  settings().set(keys::PacketDoneKey(SampleStore::packet(1), 0), true);
  const auto before = filesBelow(device.writablePath());
  // Makes sure the picture was there to begin with, or its absence later would prove nothing.
  ASSERT_TRUE(before.contains("paket/1/gambar/a.png"));

  open(routes::packetList);
  tapAndWait(kDelete);
  pupil.tap("Paket 1");
  tapAndWait(kDelete);
  auto kept = before;
  std::erase_if(kept, [](const auto& file) { return file.first.starts_with("paket/1/"); });
  // Compares the whole tree, so a file lost from outside the packet's folder, such as the shared
  // temp.png, fails the test too.
  EXPECT_EQ(filesBelow(device.writablePath()), kept);
  EXPECT_FALSE(std::filesystem::exists(device.writablePath() / "paket/1"));

  pupil.open(routes::packetStore);
  pupil.waitUntil([&] { return pupil.sees("Rak 0"); }, "the list");
  tapAndWait("Paket 1");
  pupil.tap("Pasang");
  settle();
  open(routes::packetList);
  // The progress is stored under the packet's name, so it shows again after a new install.
  EXPECT_TRUE(pupil.sees("Dikerjakan: 1/3"));
}

TEST_F(PacketList, UpdatesRunSideBySideAndEachRowHearsItsOwn) {
  preinstall(3);
  store.publish(0, "2");
  // A lower number than the installed one still counts as an update: both rows show the notice.
  store.publish(1, "0");
  store.fail(SampleStore::packet(0), Fault::kStall);
  open(routes::packetList);
  ASSERT_EQ(pupil.findAll("notif").size(), 2);

  pupil.tap(kUpdate);
  pupil.tap(kUpdate);
  // Packet 1 has finished while packet 0 hangs halfway, so both texts are on the screen at once.
  pupil.waitUntil([&] { return pupil.sees("Versi: 0") && pupil.sees("50%"); }, "one update");
  pupil.wait(0.6s);
  EXPECT_EQ(pupil.findAll(kUpdate).size(), 1);

  // The row goes, but its update goes on, and does not bring the packet back.
  tapAndWait(kDelete);
  pupil.tap("Paket 0");
  tapAndWait(kDelete);
  store.heal();
  settle();
  // The version is recorded although the row is gone, which shows that the update did run to its
  // end.
  EXPECT_EQ(settings().getString(SampleStore::packet(0) + "_versi"), "2");
  EXPECT_THAT(installed(), ElementsAre(SampleStore::packet(1), SampleStore::packet(2)));
  EXPECT_FALSE(std::filesystem::exists(device.writablePath() / "paket/0"));
}

TEST_F(PacketList, AnOldPacketWhoseManifestWouldShadowTheAppsIsNotChecked) {
  // Installed before such names were refused: its manifest is called as the app's asset list.
  const std::string packet = "res/project.xml";
  device.install(packet, toPropertyList(VariantMap{{"nama_mapel", "Paket Lama"},
                                                   {"data_soal", sampleQuestions(3)}}));
  recordInstall(settings(), packet, "1", "01/01/2020");
  // Offers a newer version, so the missing notice can't be put down to there being nothing to
  // fetch.
  store.put("res/project.manifest", R"({"version": "2", "plist": "res/project.xml"})");
  open(routes::packetList);
  EXPECT_TRUE(pupil.sees("Paket Lama"));
  EXPECT_FALSE(pupil.sees("notif"));
  EXPECT_FALSE(std::filesystem::exists(device.writablePath() / "res/project.manifest"));
}

TEST_F(PacketList, AnUpdateThatKeepsFailingIsGivenUpAndOfferedAgainNextTime) {
  preinstall(1);
  store.publish(0, "2");
  store.fail(SampleStore::packet(0), Fault::kServerError);
  open(routes::packetList);
  pupil.tap(kUpdate);
  settle();
  EXPECT_EQ(pupil.message(), "Perhatian: Soal gagal diupdate!");
  // One request from before the update and six tries by the update itself.
  EXPECT_EQ(store.requestsFor(SampleStore::packet(0)), 1 + 6);
  EXPECT_TRUE(pupil.sees("Versi: 1"));
  pupil.back();

  open(routes::packetList);
  // Stopped after the list has opened, so this time the manifest is what fails, with a message of
  // its own.
  store.stop();
  pupil.tap(kUpdate);
  settle();
  EXPECT_EQ(pupil.message(), "Perhatian: Manifest soal gagal diupdate!");
  EXPECT_TRUE(pupil.sees("Dikerjakan: 0/3"));
}

TEST_F(PacketList, AnUpdateCutOffByAKillLeavesThePacketAsItWas) {
  preinstall(1);
  store.publish(0, "2", {"slow.png"});
  store.put(SampleStore::packet(0),
            toPropertyList(VariantMap{{"nama_mapel", "Baru"}, {"data_soal", sampleQuestions(9)}}));
  store.put("slow.png", "slow picture");
  store.fail("slow.png", Fault::kStall);
  open(routes::packetList);
  pupil.tap(kUpdate);
  // Two of the three files have arrived; the stalled picture is the third.
  pupil.waitUntil([&] { return pupil.sees("67%"); }, "all but one file");

  launch();
  open(routes::packetList);
  // The new version has nine questions, so "0/3" shows that the old one is still in use.
  EXPECT_TRUE(pupil.sees("Dikerjakan: 0/3"));
  EXPECT_TRUE(pupil.canTap(kUpdate));
}

TEST_F(PacketList, AnIconTooSlowToDecodeIsStoodInAndTriedAgainOnlyOnceItsFileChanges) {
  // Sixty thousand scans of a few bytes over 3200 x 3200 grey pixels, each as long to decode as the
  // whole picture.
  store.put(SampleStore::icon(0), slowJpeg(3200, 60'000));
  preinstall(1);
  // Looks the icon up at every call, since the list is opened several times.
  const auto icon = [&] { return &dynamic_cast<const OutsidePicture&>(pupil.find("icon")); };
  const auto standsIn = [&] { return pupil.sees("temp.png"); };
  open(routes::packetList);
  EXPECT_FALSE(icon()->hasPixels());
  EXPECT_TRUE(standsIn());
  pupil.picture("packets/list-slow-icon");

  // At every later showing it stands in from the first frame, without being decoded again.
  pupil.waitsForTasks = false;
  // With waiting switched off, half a second passes whether or not background work is done.
  for (int opening = 0; opening < 2; ++opening) {
    pupil.open(routes::packetList, 0.5s);
    EXPECT_TRUE(standsIn());
  }

  // Once its file changes, it is decoded again.
  pupil.waitsForTasks = true;
  Image honest(60, 60);
  std::ranges::fill(honest.pixels, Pixel{200, 60, 40, 255});
  // Goes under the same name as the slow picture, so the file's content is all that tells the two
  // apart.
  device.install(SampleStore::icon(0), encodePng(honest));
  open(routes::packetList);
  EXPECT_TRUE(icon()->hasPixels());
  EXPECT_FALSE(standsIn());
}

}  // namespace
}  // namespace lumora::test
