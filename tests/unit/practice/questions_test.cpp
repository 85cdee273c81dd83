/*
 * Writes question lists and packets as property lists and reads them back through readQuestions
 * and readPacket. A list is a bare array of questions, while a packet is a map that wraps such an
 * array with its own settings. Faults in a single question surface when it is accessed, whereas a
 * wrong overall shape is refused on reading.
 */
#include "practice/questions.h"

#include <gmock/gmock.h>

#include "driver/sample_data.h"
#include "frame/data_error.h"
#include "platform/storage/files.h"
#include "support/temporary_directory.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Questions : public testing::Test {
 protected:
  void write(const Variant& root) {
    writeFileAtomically(files.writablePath() / "q.xml", toPropertyList(root));
    // Tests rewrite the same name, so a list that Files still holds from the earlier content has
    // to be dropped.
    files.invalidate("q.xml");
  }

  TemporaryDirectory directory;
  Files files{directory.path(), {}};
};

TEST_F(Questions, AnswersAreTextsPicturesBothOrNothing) {
  const VariantList wrong{VariantMap{{"teks", 12}}, VariantMap{{"image", "b.png"}}, VariantMap{}};
  const auto withRight = [&](Variant right) {
    return VariantMap{{"pertanyaan", "?"}, {"jawaban", wrong}, {"jawaban_benar", std::move(right)}};
  };
  write(VariantList{withRight("a"), withRight(VariantMap{{"teks", "a"}, {"image", "a.png"}}),
                    withRight(7)});
  const SoalPlist list = readQuestions(files, "q.xml");

  // The right answer comes first, followed by the wrong ones in file order. A number under "teks"
  // becomes text, 12 to "12", while a bare 7 in place of an answer gives an empty one.
  EXPECT_THAT(list.at(0).answers, ElementsAre(FieldsAre("a", ""), FieldsAre("12", ""),
                                              FieldsAre("", "b.png"), FieldsAre("", "")));
  EXPECT_THAT(list.at(1).rightAnswer(), FieldsAre("a", "a.png"));
  EXPECT_THAT(list.at(2).rightAnswer(), FieldsAre("", ""));
}

TEST_F(Questions, ABrokenQuestionNamesItsKeyAndSparesTheOthers) {
  // A null value stands for a missing key; the last row keeps the key but puts a text where a map
  // belongs.
  const std::vector<std::pair<std::string, Variant>> faults{{"pertanyaan", {}},
                                                            {"jawaban_benar", {}},
                                                            {"jawaban", {}},
                                                            {"jawaban", VariantList{"no map"}}};
  for (const auto& [key, value] : faults) {
    VariantList questions = sampleQuestions(2);
    VariantMap broken = questions[0].asMap();
    broken.erase(key);
    if (!value.isNull()) broken[key] = value;
    questions[0] = broken;
    write(questions);

    const SoalPlist list = readQuestions(files, "q.xml");
    // The error arises at at(0), not in readQuestions, so the second question stays usable.
    EXPECT_THAT([&] { list.at(0); }, ThrowsMessage<DataError>(HasSubstr('"' + key + '"')));
    EXPECT_EQ(list.at(1).text, "Soal nomor 2");
    // An index past the end throws the same error type as a broken question.
    EXPECT_THROW(list.at(2), DataError);
  }
}

TEST_F(Questions, APacketIsNoQuestionFileAndOutlivesItsReplacement) {
  write(VariantMap{{"nama_mapel", "IPA"}, {"ujian_soal", "2"}, {"data_soal", sampleQuestions(3)}});
  const PaketPlist packet = readPacket(files, "q.xml");
  // The same file read as a list is refused because its root is a map.
  EXPECT_THROW(readQuestions(files, "q.xml"), DataError);

  write(VariantMap{{"nama_mapel", "IPA"}});
  EXPECT_THROW(readPacket(files, "q.xml"), DataError);
  EXPECT_THROW(readPacket(files, "missing.xml"), DataError);

  // The file has been overwritten since, so the packet must hold its own data. The text "2" is
  // read as a number, and the time that was not stated stays empty.
  EXPECT_EQ(packet.testQuestions, 2);
  EXPECT_EQ(packet.testMinutes, std::nullopt);
  EXPECT_EQ(packet.questions.at(2).text, "Soal nomor 3");
}

}  // namespace
}  // namespace lumora::test
