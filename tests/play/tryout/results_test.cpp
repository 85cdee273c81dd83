/*
 * Checks how try-out scores are shown and kept: stars, review, history, certificate and total.
 * Most tests hand a screen a record built with RiwayatXml or HasilXml, so odd scores can be shown
 * without taking a test. Others write the settings first and then go through the screens. Broken
 * or empty records must give a plain screen or a message.
 */
#include "platform/storage/files.h"
#include "play/tryout/tryout_test.h"
#include "support/small_disk.h"
#include "tryout/hasil2.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

SceneFactory certificateOf(std::vector<int> scores) {
  // The lambda owns the record, so the factory can be used after this function has returned.
  return [record = RiwayatXml{"hari ini", std::move(scores)}] {
    return routes::certificate(record.document());
  };
}

TEST_F(TryOuts, StarsAddUpWithTheScore) {
  // Scores on both sides of each limit: the stars come at 41, 61 and 81.
  const std::pair<int, std::size_t> cases[] = {{40, 0}, {41, 1}, {60, 1},
                                               {61, 2}, {80, 2}, {81, 3}};
  for (const auto& [score, stars] : cases) {
    pupil.open([right = score] { return routes::testResult(right, 100 - right, "", ""); }, 4s);
    EXPECT_EQ(count("ujian/bintang1.png"), stars) << score;
    EXPECT_EQ(pupil.sees("result/sinar.png"), stars == 3) << score;
  }
  // No questions at all: the score is 0 instead of a division by zero.
  pupil.open([] { return routes::testResult(0, 0, "", ""); });
  EXPECT_TRUE(pupil.sees("Nilai : 0"));

  pupil.tap(kDetail);
  pupil.back();
  pupil.waitFor<Pembahasan>();
  EXPECT_EQ(pupil.message(), "error: xml can't be read");
  pupil.back();
  EXPECT_TRUE(pupil.sees("0/0"));
  goBy<PilihMapel>(kHome);
}

TEST_F(TryOuts, TheReviewStandsInForMissingPicturesAndStartsAtTheTop) {
  const Question question{.text = "?", .image = "hilang.png", .answers = {{"Kubus", "a.png"}}};
  HasilXml result;
  // Same text as the listed answer but another picture, so it counts as wrong: 0/1. None of the
  // three pictures can be found, which gives three placeholders.
  result.addAnswered(question, {"Kubus", "../b.png"});
  pupil.open([&] { return routes::review(result.subjectDocument(), ""); });
  EXPECT_EQ(count("temp.png"), 3U);
  EXPECT_TRUE(pupil.sees("0/1") && pupil.sees("bermain/j_false.png"));

  const Node& card = *pupil.find("bermain/j_false.png").parent();
  EXPECT_FLOAT_EQ(card.toScreen()(card.box()).top(), 1280 - 128 - 24);
}

TEST_F(TryOuts, EveryRecordCanBeScrolledToAndOpensItsOwnCertificate) {
  std::string history;
  for (int day = 1; day <= 12; ++day)
    history += RiwayatXml{"hari " + std::to_string(day), {day}}.text();
  settings().set("riwayat_tryout_0", history);
  // The newest record comes first: card 0 is day 12 and card 11, far down the list, is day 1.
  for (const auto& [card, date] : {std::pair(0, "hari 12"), std::pair(11, "hari 1")}) {
    chooseTryOut();
    pupil.tap(*pupil.findAll(kView).at(card));
    arriveAt<Sertifikat>();
    EXPECT_TRUE(pupil.sees(date));
  }

  settings().set("riwayat_tryout_0", "<riwayat>");
  chooseTryOut();
  EXPECT_TRUE(pupil.sees("Anda belum pernah mengikuti\nTry Out apapun"));
}

TEST_F(TryOuts, AnUnfinishedTryOutIsPrintedOnlyOnRequestAndIsNotStored) {
  settings().set("nilai_1_ujian_0", 90);
  pupil.open(routes::subjectChoice);
  tapAndWait(kPrint);
  EXPECT_FALSE(pupil.canTap("Mapel 0"));
  pupil.back();
  pupil.wait(0.6s);
  EXPECT_TRUE(pupil.canTap("Mapel 0"));

  tapAndWait(kPrint);
  goBy<Sertifikat>("Ya");
  // The subjects not taken count as 0: 90 + 0 + 0 over three is 30.
  EXPECT_THAT(pupil.texts(), IsSupersetOf({"03 January 2020", "90", "30"}));
  EXPECT_FALSE(settings().contains("riwayat_tryout_0"));
  EXPECT_EQ(settings().getInt("nilai_1_ujian_0"), 90);
}

TEST_F(TryOuts, ASecondTapDoesNotStartTheLeaveAgain) {
  pupil.open(routes::subjectChoice);
  // Measured before the first tap, as the second one goes to this point whatever has become of the
  // button.
  const Vec2 second = Pupil::centreOf(pupil.find("Mapel 1"));
  pupil.tap("Mapel 0");
  pupil.tapAt(second);
  pupil.waitFor<Bermain2>();
  EXPECT_EQ(MyHelper::level, 0);

  chooseTryOut();
  tapAndWait(kHome, 0.4s);
  // Comes 0.4 s into the leave. Had it started the leave again, the 0.2 s below would not be
  // enough to arrive.
  pupil.back();
  pupil.wait(0.2s);
  EXPECT_TRUE(pupil.isOn<Ujian>());
}

TEST_F(TryOuts, TheCertificateMakesTheBestOfAnOddRecord) {
  settings().set("username_0", std::string(80, 'W'));
  // The fourth score has no place on the certificate but counts in the average: 222 / 4 = 55.5,
  // shown as 56, which passes. The first three alone would give 55 and fail.
  pupil.open(certificateOf({55, 55, 55, 57}));
  EXPECT_LE(pupil.find(std::string(80, 'W')).bounds().size.width, 601);
  EXPECT_FALSE(pupil.sees("57"));
  EXPECT_TRUE(pupil.sees("56") && pupil.sees(kPassed));

  pupil.open(certificateOf({55}));
  EXPECT_TRUE(pupil.sees(kFailed));

  settings().set("username_0", "Ani");
  // Without scores there is no average, so neither verdict may appear.
  pupil.open(certificateOf({}));
  EXPECT_THAT(pupil.texts(), ElementsAre("Ani", "hari ini"));
  EXPECT_FALSE(pupil.sees(kPassed) || pupil.sees(kFailed));
  pupil.open([] { return routes::certificate("<root>"); });
  EXPECT_THAT(pupil.texts(), ElementsAre("Ani"));
}

TEST_F(TryOuts, AFailedCaptureIsToldSharesNothingAndTheNextOneStaysInItsFolder) {
  // Slashes in the title would lead out of the folder. They become underscores, as the file name
  // at the end shows.
  MyHelper::title_piagam_ujian = "/../../luar";
  pupil.open(certificateOf({80}));
  const auto folder = device.writablePath() / "sertifikat";
  const auto expectToldAndNothingShared = [&](const std::string& picture) {
    device.host.calls.clear();
    tapAndWait(kShare);
    EXPECT_EQ(pupil.message(), "Perhatian: Sertifikat gagal disimpan!");
    pupil.picture(picture);
    EXPECT_THAT(device.host.calls, testing::IsEmpty());
    pupil.back();
    pupil.wait(0.6s);
    EXPECT_TRUE(pupil.canTap(kShare));
  };
  // A plain file with the folder's name keeps the folder from being created.
  writeFileAtomically(folder, "in the way");
  expectToldAndNothingShared("certificate-share-blocked");
  remove(folder);
  if (const std::string refused = SmallDisk::refused(); !refused.empty()) GTEST_SKIP() << refused;
  {
    // The block ends the small disk's life before the last capture, which has to succeed in the
    // same place.
    SmallDisk disk(device.writablePath());
    disk.fill();
    expectToldAndNothingShared("certificate-share-full");
  }

  tapAndWait(kShare);
  EXPECT_EQ(pupil.message(), "");
  EXPECT_TRUE(exists(folder / "SertifikatSD__.._.._luar.png"));
}

TEST_F(TryOuts, TheTotalResultFillsTheOneStarOfItsBand) {
  const std::pair<int, std::vector<float>> cases[] = {{55, {}},    {56, {165}}, {70, {165}},
                                                      {71, {355}}, {85, {355}}, {86, {545}}};
  for (const auto& [average, expected] : cases) {
    // One below and one above, so the mean is exactly the average under test.
    const RiwayatXml record{"", {average - 1, average + 1}};
    pupil.open([&] { return Hasil2::createScene(record.document()); }, 4s);
    std::vector<float> filled;
    for (const Node* star : pupil.findAll("hasil/star1.png")) filled.push_back(star->position().x);
    // Stars do not add up here: a passing average fills one, and its x tells which. The limits are
    // 56, 71 and 86.
    EXPECT_EQ(filled, expected) << average;
    EXPECT_TRUE(pupil.sees(expected.empty() ? kFailed : kPassed));
  }
  // The last case is still open: 85 and 87 make 172.
  EXPECT_THAT(pupil.texts(), IsSupersetOf({"Mapel 1", "87", "Total Nilai : 172"}));
  goBy<PilihMapel>(kHome);
}

}  // namespace
}  // namespace lumora::test
