/*
 * Takes one try-out from the list to the certificate with the shipped questions and pictures each
 * stop, at every window shape. The later pictures need the earlier steps: the test just finished
 * gives the first subject its score, and the rest is written into the settings.
 */
#include "play/tryout/tryout_test.h"
#include "tryout/hasil2.h"

namespace lumora::test {
namespace {

// With the shipped questions, whose answers go by their codes: "0" is the right one.
TEST_F(TryOuts, Pictures) {
  const auto answerByCode = [this](const char* code, Seconds duration) {
    // Looks for the code beside the mark of the right answer, so that the same digit elsewhere on
    // the screen is not tapped.
    pupil.tap(*pupil.find("bermain/jawaban_benar.png").parent()->child(code));
    pupil.wait(duration);
  };

  atEveryShape([&] {
    launch();
    pupil.open(routes::tryOutList);
    pupil.picture("tryout-list");
    goBy<Riwayat>("stage/paket1.png");
    pupil.picture("tryout-start");
    tapAndWait("Mulai TryOut");
    pupil.type("Siti Nur Aisyah");
    pupil.picture("tryout-name");
    goBy<PilihMapel>("OK");
    tapAndWait(kPrint);
    pupil.picture("tryout-unfinished");
    tapAndWait("Tidak");

    goBy<Bermain2>("level/b_kelas.png");
    pupil.picture("tryout-ready");
    startTest();
    pupil.picture("tryout-question");
    answerByCode("1", 0.7s);
    pupil.picture("tryout-wrong");
    pupil.wait(1.4s);
    tapAndWait(kHome);
    pupil.picture("tryout-exit");
    tapAndWait("Tidak");
    // Starts at 1 because one question has been answered. Questions 9, 18 and so on get a wrong
    // answer, and the loop ends when the test leaves its screen.
    for (int question = 1; pupil.isOn<Bermain2>(); ++question) {
      answerByCode(question % 9 == 0 ? "2" : "0", 2.4s);
    }
    pupil.wait(4s);
    pupil.picture("tryout-result");
    goBy<Pembahasan>(kDetail);
    pupil.picture("tryout-review");

    // Scores for the other two subjects complete the try-out, and an earlier record gives the
    // history a second entry.
    settings().set("nilai_1_ujian_0", 85);
    settings().set("nilai_2_ujian_0", 100);
    const RiwayatXml earlier{"17 September 2019", {40, 65, 55}};
    settings().set("riwayat_tryout_0", earlier.text());
    goBy<PilihMapel>(kHome);
    pupil.picture("tryout-subjects");
    goBy<Sertifikat>(kPrint);
    pupil.picture("tryout-certificate");
    goBy<Riwayat>("ujian/b_exit.png");
    pupil.picture("tryout-history");

    pupil.open([] { return Hasil2::createScene(RiwayatXml{"", {90, 80, 81}}.document()); }, 4s);
    pupil.picture("tryout-total");
  });
}

}  // namespace
}  // namespace lumora::test
