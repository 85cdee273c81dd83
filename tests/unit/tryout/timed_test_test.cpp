/*
 * Runs timed tests and whole try-outs against real files and settings. A packet is written to
 * disk, sit() draws a TimedTest from it, and start, answer and finish leave dates and histories in
 * the settings, where the tests look them up by key. TryOut keeps its scores there too until all
 * subjects have one, then turns them into a history record. Key names and their texts are
 * therefore part of what is checked.
 */
#include "tryout/timed_test.h"

#include <gmock/gmock.h>

#include <set>

#include "driver/sample_data.h"
#include "frame/data_error.h"
#include "platform/core/random.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "tryout/report.h"
#include "tryout/try_out.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::Field;

class Sitting : public testing::Test {
 protected:
  void writePacket(VariantList questions, VariantMap packet = {}) {
    packet["nama_mapel"] = "Pecahan";
    packet["data_soal"] = std::move(questions);
    writeFileAtomically(files.writablePath() / "p.xml", test::toPropertyList(packet));
    // Several tests write p.xml repeatedly, and a list cached from the last round would hide the
    // new packet.
    files.invalidate("p.xml");
  }

  TimedTest sit() { return {files, settings, random, "p.xml"}; }

  test::TemporaryDirectory directory;
  Files files{directory.path() / "files", {}};
  SettingsStore settings{directory.path() / "settings.db"};
  Random random{7};
};

TEST_F(Sitting, APacketSaysHowManyQuestionsAndHowLong) {
  // Without a stated count, 20 questions are asked in 20 minutes, or as many as there are. A
  // stated time holds only together with a stated count, as the second row shows, and a negative
  // one is ignored.
  const struct {
    int available;
    VariantMap stated;
    std::size_t asked;
    Seconds time;
  } cases[] = {
      {50, {}, 20, 20min},
      {5, {{"ujian_waktu", 90}}, 5, 20min},
      {50, {{"ujian_soal", 10}, {"ujian_waktu", 90}}, 10, 90min},
      {8, {{"ujian_soal", 30}}, 8, 20min},
      {8, {{"ujian_soal", 8}, {"ujian_waktu", -5}}, 8, 20min},
  };
  for (const auto& [available, stated, asked, time] : cases) {
    writePacket(test::sampleQuestions(available), stated);
    const TimedTest sitting = sit();
    // Indices are gathered in a set, so a question drawn twice would make it smaller than the
    // count.
    std::set<int> distinct;
    for (int at = 0; at < sitting.count(); ++at) distinct.insert(sitting.question(at).index);
    EXPECT_EQ(std::tuple(sitting.count(), distinct.size(), sitting.timeLeft()),
              std::tuple(asked, asked, time));
  }
}

TEST_F(Sitting, EveryQuestionComesFirstAboutEquallyOften) {
  writePacket(test::sampleQuestions(4), {{"ujian_soal", 2}});
  std::vector<int> first(4);
  for (int round = 0; round < 1000; ++round) ++first[sit().question(0).index];
  // With four questions an even draw gives about 250 each in 1000 rounds; 200 leaves room for
  // chance.
  EXPECT_THAT(first, testing::Each(testing::Gt(200)));
}

TEST_F(Sitting, WhatCannotBeAskedIsRefusedBeforeTheStart) {
  writePacket({});
  EXPECT_THROW(sit(), DataError);
  writePacket(test::sampleQuestions(3), {{"ujian_soal", 0}});
  EXPECT_THROW(sit(), DataError);

  VariantList oneBroken = test::sampleQuestions(9);
  // Ten questions are fewer than the 20 asked by default, so the broken one is certain to be among
  // those drawn.
  oneBroken.emplace_back(VariantMap{{"pertanyaan", "Tanpa jawaban"}});
  writePacket(oneBroken);
  EXPECT_THROW(sit(), DataError);
}

TEST_F(Sitting, AnAttemptIsDatedByTheStartOfOneThatWasGivenUp) {
  writePacket(test::sampleQuestions(3));
  // Started but never finished, so its date stays behind. Tuesday's attempt takes it over, and
  // finishing resets it, which lets Wednesday's carry its own.
  sit().start("Senin");
  for (const char* day : {"Selasa", "Rabu"}) {
    TimedTest sitting = sit();
    sitting.start(day);
    sitting.answer(Question::kRightCode);
    // One question was answered, yet all three are in the document.
    EXPECT_EQ(HasilXml::readItems(sitting.finish())->size(), 3U);
  }

  EXPECT_THAT(
      *HasilXml::readAttempts(settings.getString("riwayat_tryout_p.xml")),
      ElementsAre(Field(&PacketAttempt::date, "Senin"), Field(&PacketAttempt::date, "Rabu")));
  EXPECT_EQ(settings.getString("tanggal_ujian_p.xml"), "00-00-0000");
  EXPECT_FALSE(settings.contains("jenis_ujian"));
}

TEST_F(Sitting, ATryOutIsConcludedOnceEverySubjectHasAScore) {
  TryOut tryOut(settings, 2);
  EXPECT_FALSE(tryOut.concludeIfComplete(0));
  for (const char* day : {"Senin", "Rabu"}) {
    tryOut.begin(day);
    tryOut.storeResult(0, 80, "");
    // Beginning again while the try-out runs does not move its date: the record below still says
    // "Senin".
    tryOut.begin("esoknya");
    // A score of 0 does not count as a result, so the try-out stays open until the 5 is stored.
    tryOut.storeResult(1, 0, "");
    EXPECT_FALSE(tryOut.concludeIfComplete(2));
    EXPECT_TRUE(settings.getBool("sedang_ujian_2"));

    tryOut.storeResult(1, 5, "");
    EXPECT_TRUE(tryOut.concludeIfComplete(2));
    // Already concluded, so a second call adds no further record.
    EXPECT_FALSE(tryOut.concludeIfComplete(2));
    EXPECT_FALSE(tryOut.isRunning());
  }
  EXPECT_EQ(settings.getInt("jenis_ujian"), 2);
  EXPECT_EQ(settings.getString("riwayat_tryout_2"),
            (RiwayatXml{"Senin", {80, 5}}.text() + RiwayatXml{"Rabu", {80, 5}}.text()));
}

TEST(CertificateFile, IsOnePlainNameWhateverTheTitle) {
  EXPECT_EQ(certificateFileName("Paket 1 é"), "SertifikatSD_Paket 1 é.png");
  // The length of 9 reaches past the NUL. Slashes, the backslash and the NUL each become "_",
  // while dots stay, harmless without a separator.
  EXPECT_EQ(certificateFileName(std::string("/../a\\b\0c", 9)), "SertifikatSD__.._a_b_c.png");
  // A long title is cut, which keeps the name below the 255 bytes that common file systems allow.
  EXPECT_LT(certificateFileName(std::string(1000, 'a')).size(), 220U);
}

}  // namespace
}  // namespace lumora
