/*
 * Plays timed subjects through the pupil's taps and keys, then compares the screens with what the
 * app has stored in its settings and files. Most tests open a subject, call startTest, answer
 * questions and wait for Hasil. The clock is a second way to that result, so several tests bring
 * it to zero at an awkward moment: with a question open, in the exit dialog or during a verdict.
 * Scores are whole percentages with the fraction cut off.
 */
#include "frame/addresses.h"
#include "packets/paket_soal.h"
#include "play/tryout/tryout_test.h"

namespace lumora::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

TEST_F(TryOuts, AWholeTryOutWithARestartAndOneSubjectEndedByTheClock) {
  chooseTryOut();
  tapAndWait("Mulai TryOut");
  // Backspace has to remove the whole é, which is two bytes in UTF-8. The certificate near the end
  // of this test expects exactly "Zoë".
  pupil.type("Zoëé");
  pupil.press(Key::backspace);
  // Back must not get round the name prompt: home stays out of reach, and OK is the way on.
  pupil.back();
  EXPECT_FALSE(pupil.canTap(kHome));
  goBy<PilihMapel>("OK");

  goBy<Bermain2>("Mapel 0");
  startTest();
  // Two of three are right: 200 / 3 is cut to 66, not rounded to 67.
  for (const char* text : {"Benar", "Salah 2", "Benar"}) answer(text);
  arriveAt<Hasil>();
  EXPECT_THAT(pupil.texts(), IsSupersetOf({"Nilai : 66", "Benar : 2", "Salah : 1"}));

  // The try-out goes on a day later, yet its history below carries 03 January 2020, the day on
  // which it was begun.
  device.now += 24 * 3600;
  launch();
  chooseTryOut();
  goBy<PilihMapel>("Lanjutkan TryOut");
  goBy<Pembahasan>("66");
  EXPECT_THAT(pupil.texts(), IsSupersetOf({"2/3", "Jawabanmu:", "Salah 2"}));
  goBy<PilihMapel>(kHome);

  goBy<Bermain2>("Mapel 1");
  startTest();
  // Only one of the two questions is answered before the clock ends the subject, so the score is
  // 100 / 2 = 50.
  answer("Benar");
  waitUntilClockShows("00:00:01");
  arriveAt<Hasil>();
  // The count is exact, so a beep lost or doubled in the long frames of waitUntilClockShows fails
  // here.
  EXPECT_EQ(std::ranges::count(device.sounds, "sound/beep.mp3"), 11);
  goBy<Pembahasan>(kDetail);
  EXPECT_THAT(pupil.texts(), IsSupersetOf({"1/2", "Belum Dikerjakan"}));
  goBy<PilihMapel>(kHome);

  goBy<Bermain2>("Mapel 2");
  startTest();
  answer("Benar");
  arriveAt<Hasil>();
  goBy<PilihMapel>(kCloseResult);
  EXPECT_THAT(pupil.texts(), IsSupersetOf({"66", "50", "100"}));
  // The elements inside mapel are named by the subject's index and hold its score.
  EXPECT_EQ(settings().getString("riwayat_tryout_0"),
            "<riwayat><tanggal>03 January 2020</tanggal>"
            "<mapel><0>66</0><1>50</1><2>100</2></mapel></riwayat>");

  goBy<Sertifikat>(kPrint);
  // The average is (66 + 50 + 100) / 3 = 216 / 3 = 72.
  EXPECT_THAT(pupil.texts(), IsSupersetOf({"Zoë", "Mapel 2", "100", "72", "03 January 2020"}));
  tapAndWait(kShare);
  const auto file = device.writablePath() / "sertifikat/SertifikatSD_Kelas 0.png";
  EXPECT_TRUE(exists(file));
  EXPECT_EQ(device.host.calls.back(),
            "ShareImage(" + file.string() +
                ", Sertifikat Kelas 0 milikku. Download aplikasi Rezo ZE ZO disini: " +
                addresses().appPage + ")");

  pupil.back();
  arriveAt<Riwayat>();
  // The finished try-out is no longer running, so the button offers a new start where it said
  // "Lanjutkan TryOut" before.
  EXPECT_TRUE(pupil.canTap("Mulai TryOut"));
  EXPECT_THAT(pupil.texts(), Contains("Tanggal : 03 January 2020\nNilai Rata-rata : 72\n"
                                      "Total Nilai : 216\nJumlah Mata Pelajaran : 3"));
}

TEST_F(TryOuts, NothingCountsBeforeTheStartAndAQuestionTakesOneAnswer) {
  openTest();
  for (const char* text : {"Benar", "Salah 1", "Salah 2", "Salah 3"}) {
    EXPECT_FALSE(pupil.canTap(text));
  }
  pupil.back();
  // Five seconds pass without a start: the clock must still show the full hour, home must not ask,
  // and no date may be stored.
  tapAndWait(kHome, 5s);
  EXPECT_FALSE(pupil.sees("Ya"));
  EXPECT_TRUE(pupil.sees("01:00:00"));
  EXPECT_FALSE(settings().contains("tanggal_ujian_0"));

  startTest();
  tapAndWait("Salah 1");
  // After a wrong answer the picture for right must appear on the choice named "0", not on the one
  // tapped.
  EXPECT_EQ(pupil.find("bermain/btn_pilihan_benar.png").name(), "0");
  // During the verdict, and in each half of the flip.
  for (const Seconds pause : {0.9s, 0.25s, 0.5s}) {
    pupil.back();
    tapAndWait("Benar", pause - 4 * pupil.frameTime);
  }
  // Had one of the extra taps on "Benar" counted, the test would be past question 2; had a back
  // press counted, the exit dialog would show. The final 66 confirms that "Salah 1" stood.
  EXPECT_FALSE(pupil.sees("Ya"));
  EXPECT_TRUE(pupil.sees("Soal 2 dari 3"));
  answer("Benar");
  answer("Benar");
  arriveAt<Hasil>();
  EXPECT_EQ(settings().getInt("nilai_0_ujian_0"), 66);
}

TEST_F(TryOuts, GivingUpStoresNoScoreAndLeavesTheTryOutRunning) {
  openTest();
  startTest();
  answer("Benar");
  pupil.back();
  pupil.wait(0.6s);
  EXPECT_FALSE(pupil.canTap("Benar"));
  tapAndWait("Tidak");
  answer("Benar");

  // The clock would run out while the screen is being left.
  tapAndWait(kHome);
  waitUntilClockShows("00:00:02");
  // The long frames could overshoot by up to 0.37 s, so the last step runs in usual ones. Waiting
  // 0.8 s more then puts the tap on "Ya" shortly before the second is over.
  pupil.waitUntil([&] { return pupil.sees("00:00:01"); }, "the last second");
  pupil.wait(0.8s);
  goBy<PilihMapel>("Ya");
  EXPECT_FALSE(settings().contains("nilai_0_ujian_0"));
  EXPECT_TRUE(settings().getBool("sedang_ujian_0"));
}

TEST_F(TryOuts, TimeUpInTheExitDialogStillLeadsToTheResult) {
  openTest();
  startTest();
  answer("Benar");
  tapAndWait(kHome);
  waitUntilClockShows("00:00:01");
  pupil.waitUntil([&] { return pupil.sees("00:00:00"); }, "the end");
  // The clock is already at zero when "Ya" is hit. The result must win over leaving, with one of
  // three right: 100 / 3 is cut to 33.
  pupil.tapAt(Pupil::centreOf(pupil.find("Ya")));
  arriveAt<Hasil>();
  EXPECT_EQ(settings().getInt("nilai_0_ujian_0"), 33);
}

TEST_F(TryOuts, HomeDuringTheSlideSendsTheToolsAway) {
  openTest();
  startTest();
  // 0.4 s leaves the tools in the middle of their slide when home is tapped.
  tapAndWait(kTools, 0.4s);
  tapAndWait(kHome);
  tapAndWait("Tidak");
  EXPECT_FALSE(pupil.sees("bermain/b_coretan"));
  EXPECT_TRUE(pupil.canTap("Benar"));

  tapAndWait(kTools);
  EXPECT_FALSE(pupil.sees("bermain/b_rumus"));
  // With the tools open, back closes them instead of asking to leave, so the answers can be tapped
  // again.
  pupil.back();
  pupil.wait(0.6s);
  EXPECT_TRUE(pupil.canTap("Benar"));
}

TEST_F(TryOuts, APacketWhoseTimeEndsDuringTheLastVerdictIsStoredOnce) {
  device.install("p.xml", toPropertyList(VariantMap{{"nama_mapel", "Pecahan"},
                                                    {"ujian_soal", 1},
                                                    {"ujian_waktu", 2},
                                                    {"data_soal", sampleQuestions(1)}}));
  openTest("p.xml");
  EXPECT_THAT(pupil.texts(), IsSupersetOf({"Pecahan", "2 Menit", "00:02:00"}));
  startTest();
  device.enterBackground();
  pupil.wait(10s);
  device.enterForeground();
  // The ten seconds in the background must not be taken from the two minutes.
  EXPECT_TRUE(pupil.sees("00:02:00"));

  waitUntilClockShows("00:00:01");
  // An answer takes 2.1 s and one second is left, so the last answer and the clock both end the
  // test. The history must still hold a single hasil.
  answer("Benar");
  arriveAt<Hasil>();
  EXPECT_EQ(settings().getString("riwayat_tryout_p.xml"),
            "<hasil><tanggal>03 January 2020</tanggal><nilai>100</nilai><total_soal>1</total_soal>"
            "<item><soal>Soal nomor 1</soal><jawaban_benar>Benar</jawaban_benar>"
            "<jawabanmu>Benar</jawabanmu></item></hasil>");
  // A packet's result goes under its own name and must not pass for the score of subject 0.
  EXPECT_FALSE(settings().contains("nilai_0_ujian_0"));
  goBy<PaketSoal>(kCloseResult);
}

TEST_F(TryOuts, ASubjectWithoutQuestionsLeadsBackWithANotice) {
  device.install(sampleFile(0, 0), toPropertyList(VariantList{}));
  openTest();
  EXPECT_EQ(pupil.message(), "Perhatian: Data soal tidak dapat dibaca.");
  EXPECT_TRUE(pupil.isOn<PilihMapel>());
}

TEST_F(TryOuts, TheLastAnswerAndItsMarkCanBeScrolledClearOfTheToolsButton) {
  atEveryShape([this] {
    // SetUp launched the app before this shape was chosen, so the data and the launch are repeated
    // for it.
    installSampleData(device, {{3, 2, 1}});
    launch();
    openTest();
    startTest();
    expectTheCardsEndClearOfTheTools();
    pupil.picture("tryout-question-end");
  });
}

TEST_F(TryOuts, EveryAnswersMarkIsSeenWithTheQuestionAndTheNextQuestionStartsAtItsTop) {
  atEveryShape([this] {
    installSampleData(device, {{3, 2, 1}});
    launch();
    expectEveryVerdictSeenWithTheQuestion(
        [this] {
          openTest();
          startTest();
          pupil.wait(0.5s);
        },
        true);
  });
}

}  // namespace
}  // namespace lumora::test
