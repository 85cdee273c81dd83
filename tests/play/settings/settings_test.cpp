/*
 * Covers the settings screen and what is reached from it: the music switch, links to the host, the
 * reset of progress, the reports and the submission form. A reset runs on the worker, so
 * holdWorker can block it there while a test looks at the screen in between. Progress lives both
 * in the stored settings and in MyHelper::data_score, and the reset tests compare the two. Sample
 * data is installed before the launch that reads it, except where a change of catalogue is the
 * point.
 */
#include <future>

#include "frame/addresses.h"
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/routes.h"
#include "platform/core/task_pool.h"
#include "play/app_test.h"
#include "settings/laporan.h"
#include "settings/laporan_detail.h"
#include "settings/setting.h"
#include "support/test_server.h"

namespace lumora::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* kToast = "ShowToast(Data Berhasil Dihapus!)";

class Settings : public AppTest {
 protected:
  void openSettings() {
    launch();
    pupil.tap("mainmenu/b_setting.png");
    pupil.waitFor<Setting>();
    pupil.wait(2s);
  }

  void askToReset() {
    pupil.tap("setting/b_reset.png");
    pupil.wait(0.5s);
  }

  void openReport() {
    pupil.tap("setting/b_laporan.png");
    pupil.waitFor<Laporan>();
    pupil.wait(0.6s);
  }

  void openDetail(int stage) {
    // "Detail" is the label inside the button, so its parent is tapped. The labels come in the
    // order of the classes, which makes the stage an index.
    pupil.tap(*pupil.findAll("Detail")[stage]->parent());
    pupil.waitFor<LaporanDetail>();
    pupil.wait(0.6s);
  }

  /// Keeps the worker busy, and with it any reset, until the promise is kept.
  std::promise<void> holdWorker() {
    // Otherwise the pupil would wait for the very task that is being held. A test sets this back
    // to true once the worker may go on.
    pupil.waitsForTasks = false;
    std::promise<void> release;
    runtime().tasks().run(
        Owner::process(), [released = release.get_future().share()] { released.wait(); }, [] {});
    return release;
  }
};

TEST_F(Settings, Pictures) {
  atEveryShape([this] {
    device.start();
    for (int question = 0; question < 30; ++question) {
      // Halving gives the first level 15 done questions, 0 to 14, each set twice, against 30 in
      // the second, so the two levels differ in the report.
      settings().set(keys::DoneKey("paket1", 0, question / 2), true);
      settings().set(keys::DoneKey("paket1", 1, question), true);
    }
    settings().set(keys::LastPlayedKey("paket1"), "03-01-2020");
    openSettings();
    pupil.picture("settings");
    openReport();
    pupil.picture("report");
    openDetail(0);
    pupil.picture("report-by-level");

    pupil.open(routes::submissionForm);
    pupil.tap("username");
    pupil.type("Dayu Anggraeni");
    pupil.tap("pertanyaan");
    pupil.type("Berapa keliling persegi yang panjang sisinya 12 cm?");
    pupil.picture("submission-form");

    pupil.open(routes::settings);
    askToReset();
    pupil.picture("settings-reset-question");
    // The promise is not kept by hand here: its destruction at the end of the lambda makes the
    // future ready too, and that frees the worker for the next shape.
    auto release = holdWorker();
    pupil.tap("Ya");
    pupil.wait(0.5s);
    pupil.picture("settings-reset-running");
    pupil.waitsForTasks = true;
  });
}

TEST_F(Settings, TheMusicSwitchHoldsAcrossScreensAndRestarts) {
  openSettings();
  pupil.tap("setting/b_music-on.png");
  EXPECT_FALSE(runtime().audio().isMusicPlaying());
  pupil.open(routes::submissionForm);
  EXPECT_FALSE(runtime().audio().isMusicPlaying());

  // openSettings launches the app again, so the switch must have been stored to stay off.
  openSettings();
  EXPECT_FALSE(runtime().audio().isMusicPlaying());
  pupil.tap("setting/b_music-off.png");
  EXPECT_TRUE(runtime().audio().isMusicPlaying());
  EXPECT_FLOAT_EQ(runtime().audio().musicVolume(), 0.4F);
}

TEST_F(Settings, TheLinksReachTheHost) {
  openSettings();
  // Drops the calls made during the launch, because ElementsAre below wants exactly these four, in
  // order.
  device.host.calls.clear();
  for (const std::string link : {"rate", "add", "mail", "fb"}) {
    pupil.tap("setting/b_" + link + ".png");
  }
  EXPECT_THAT(device.host.calls,
              testing::ElementsAre("ShowRateReview()", "openPublisherPage()", "showMail()",
                                   "openUrl(" + addresses().socialPage + ")"));
}

TEST_F(Settings, AResetClearsProgressAndTryOutsAndNothingElse) {
  // Each key with the value it reads as after the reset. They fit the sample data below:
  // "openedk0_1_2" is the last question of the level with 3 questions.
  const std::pair<const char*, const char*> cleared[] = {
      {"donek1_0_1", "0"},     {"openedk0_1_2", "0"},
      {"sedang_ujian_1", "0"}, {"riwayat_tryout_0", ""},
      {"jenis_ujian", "0"},    {"nilai_1_ujian_0", "0"},
      {"xml1_ujian_0", ""},    {"tanggal_ujian_1", "00-00-0000"}};
  const char* kept[] = {"nyawa",         "hint",         "udah_klik_fb",
                        "latestplay_k0", "username_0",   "flappy",
                        "daftar_paket",  "p.xml_done_0", "riwayat_tryout_p.xml"};
  installSampleData(device, {{2, 3}, {2}});
  device.start();
  // Both lists start from 1, so a key that was missed and a key wrongly cleared both show.
  for (const auto& [key, value] : cleared) settings().set(key, 1);
  for (const char* key : kept) settings().set(key, 1);

  openSettings();
  askToReset();
  pupil.back();
  pupil.wait(0.5s);
  // Going back is a refusal, so the score in memory is untouched.
  ASSERT_EQ(MyHelper::data_score[1][0][1], 1);

  askToReset();
  pupil.tap("Ya");
  pupil.wait(1s);
  EXPECT_THAT(device.host.calls, Contains(kToast));
  EXPECT_EQ(MyHelper::data_score[1][0][1], 0);
  // Launched anew, so the values come from what was stored.
  launch();
  for (const auto& [key, value] : cleared) EXPECT_EQ(settings().getString(key), value) << key;
  for (const char* key : kept) EXPECT_EQ(settings().getInt(key), 1) << key;
}

TEST_F(Settings, NothingLeavesOrStartsAnotherResetWhileOneRuns) {
  // A level without questions leaves the reset no progress to clear, and it must still finish and
  // report success.
  installSampleData(device, {{0}});
  openSettings();
  askToReset();
  auto release = holdWorker();
  pupil.tap("Ya");
  EXPECT_FALSE(pupil.canTap("Ya"));
  // Three rounds, each trying both ways out, while the worker is still held.
  for (int attempt = 0; attempt < 3; ++attempt) {
    pupil.back();
    pupil.tap("home");
    pupil.wait(1s);
  }
  EXPECT_TRUE(pupil.isOn<Setting>());
  EXPECT_FALSE(pupil.canTap("setting/b_reset.png"));

  release.set_value();
  pupil.waitsForTasks = true;
  pupil.wait(1s);
  EXPECT_THAT(device.host.calls, Contains(kToast).Times(1)) << "also without any question";

  askToReset();
  // With no reset running, home works even while the question is open and takes the question away
  // at once.
  pupil.tap("home");
  EXPECT_FALSE(pupil.canTap("Ya"));
  pupil.waitFor<MainMenu>();
}

TEST_F(Settings, AResetThatCannotBeStoredChangesNothingAndSaysSo) {
  // No directory can be created under /proc, so storing fails even for a user with full rights.
  device.dataDirectory = "/proc/no-such-place";
  openSettings();
  settings().set(keys::DoneKey("paket1", 0, 0), true);
  MyHelper::data_score[0][0][0] = 1;
  pupil.frame();
  // A message is up by now and has to be dismissed before the reset can be tapped.
  pupil.tap("OK");

  askToReset();
  pupil.tap("Ya");
  pupil.wait(1s);
  EXPECT_EQ(pupil.message(), "Perhatian: Data gagal dihapus.");
  EXPECT_THAT(device.host.calls, Not(Contains(kToast)));
  // The stored value and the score in memory must both survive, or the two would disagree after a
  // failure.
  EXPECT_TRUE(settings().getBool(keys::DoneKey("paket1", 0, 0)));
  EXPECT_EQ(MyHelper::data_score[0][0][0], 1);
}

TEST_F(Settings, TheReportsCountPerClassAndLevelEvenIfTheCatalogueHasChanged) {
  installSampleData(device, {{2}, {3, 0}});
  device.start();
  settings().set(keys::DoneKey("k1", 0, 0), true);
  settings().set(keys::DoneKey("k1", 0, 2), true);
  settings().set(keys::LastPlayedKey("k1"), "03-01-2020");
  openSettings();
  // The catalogue grows by a class after the launch. Its 9 questions were not there when the
  // progress was loaded, so the report shows it as 0/0.
  installSampleData(device, {{2}, {3, 0}, {9}});

  openReport();
  EXPECT_THAT(pupil.texts(), IsSupersetOf({"Soal Dikerjakan: 0/2\nTerakhir Main:\n-",
                                           "Soal Dikerjakan: 2/3\nTerakhir Main:\n03-01-2020",
                                           "Soal Dikerjakan: 0/0\nTerakhir Main:\n-"}));
  openDetail(1);
  // 2 of 3 is 66.7 and shows as 66%, rounded down. The level with no questions shows 0%, without a
  // division by zero.
  EXPECT_THAT(pupil.texts(),
              IsSupersetOf({"Soal Dikerjakan: 2/3", "66%", "Soal Dikerjakan: 0/0", "0%"}));
  pupil.back();
  pupil.waitFor<Laporan>();

  // There are three classes, so index 7 does not exist: the message appears and the report stays.
  pupil.open([] { return routes::classReport(7); });
  EXPECT_EQ(pupil.message(), "Perhatian: Data soal tidak dapat dibaca.");
  EXPECT_TRUE(pupil.isOn<Laporan>());
}

TEST_F(Settings, TheFormPostsWhatWasTypedEncoded) {
  TestServer server;
  addresses().submissions = server.url();
  launch();
  pupil.open(routes::submissionForm);
  pupil.tap("username");
  pupil.type("Zoë");
  pupil.tap("pertanyaan");
  pupil.type("1+1 = ? & 2*");
  pupil.tap("Kirim");
  // Leaves right after sending; the request must arrive although its screen is gone.
  pupil.back();
  pupil.waitFor<MainMenu>();
  pupil.waitUntil([&] { return !server.requests().empty(); }, "the request");

  const TestServer::Request request = server.requests().front();
  EXPECT_EQ(request.method + " " + request.path, "POST pelvaro/submit.php");
  // The ë is two bytes in UTF-8, hence %C3%AB. A space becomes +, so a typed + has to become %2B,
  // while * stays as it is. Fields left empty are sent with empty values.
  EXPECT_EQ(
      request.body,
      "username=Zo%C3%AB&mapel=&kelas=&pertanyaan=1%2B1+%3D+%3F+%26+2*&jwb_benar=&jwb1=&jwb2=");
}

}  // namespace
}  // namespace lumora::test
