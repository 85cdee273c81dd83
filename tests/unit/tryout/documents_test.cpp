/*
 * Fixes the stored XML of results and histories and checks that it reads back. HasilXml gathers
 * answered and unanswered questions, then writes them as a subject document or as an attempt
 * record; readAttempts splits a history into attempts, whose review is again a document for
 * readItems. RiwayatXml does the same for the scores of a whole try-out. Since users' saved data
 * has these forms, a changed expectation here means that older data may no longer be read.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>

#include "support/thread_time.h"
#include "tryout/hasil_xml.h"
#include "tryout/riwayat_xml.h"
#include "tryout/stored_xml.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

Question asked(std::string text, Answer right, std::string image = {}) {
  // The right answer is the first in the list, here the only one.
  return {.text = std::move(text), .image = std::move(image), .answers = {std::move(right)}};
}

TEST(ResultDocument, KeepsItsStoredForm) {
  HasilXml result;
  result.addAnswered(asked("1 < 2?", {"Ya", "y.png"}, "q.png"), {"", "n.png"});
  // An unanswered question loses its picture in the stored form and gets a fixed text as the
  // answer given. Its <soal> is written even when empty, while other empty parts have no element.
  result.addUnanswered(asked("", {"", "a.png"}, "left-out.png"));

  const std::string items =
      "<item><soal>1 &lt; 2?</soal><soal_img>q.png</soal_img><jawaban_benar>Ya</jawaban_benar>"
      "<jawaban_benar_img>y.png</jawaban_benar_img><jawabanmu_img>n.png</jawabanmu_img></item>"
      "<item><soal></soal><jawaban_benar_img>a.png</jawaban_benar_img>"
      "<jawabanmu>Belum Dikerjakan</jawabanmu></item>";
  EXPECT_EQ(result.subjectDocument(), kDeclaration + "<hasil>" + items + "</hasil>");
  // Unlike the subject document, a record carries no XML declaration.
  EXPECT_EQ(result.attemptRecord("03 January 2020", 0, 2),
            "<hasil><tanggal>03 January 2020</tanggal><nilai>0</nilai><total_soal>2</total_soal>" +
                items + "</hasil>");
}

TEST(ResultDocument, EveryTextReadsBackAsItWas) {
  // An ampersand is escaped only where it would otherwise read back as something else: "&lt;"
  // would turn into "<", but "&nbsp;" and a lone "&" come back unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"Ani & Budi", "Ani & Budi"},
      {"a < b & c > d", "a &lt; b & c &gt; d"},
      {"&lt; &amp; &nbsp;", "&amp;lt; &amp;amp; &nbsp;"},
      {"&#65; &# lalu &", "&amp;#65; &amp;# lalu &"},
      {" <1></soal>é\n", " &lt;1&gt;&lt;/soal&gt;é\n"},
  };
  for (const auto& [text, written] : cases) {
    HasilXml result;
    result.addUnanswered(asked(text, {}));
    EXPECT_THAT(result.subjectDocument(), HasSubstr("<soal>" + written + "</soal>"));
    EXPECT_EQ(HasilXml::readItems(result.subjectDocument())->at(0).question, text);

    // Here the text is escaped, read and written once more for the review, so a layer too many or
    // too few would show.
    const auto attempts = HasilXml::readAttempts(result.attemptRecord("", 0, 1));
    EXPECT_EQ(HasilXml::readItems(attempts->at(0).review)->at(0).question, text);
  }
  // A reference without digits stays as it stands, while &#66; becomes B.
  const auto stray = HasilXml::readItems("<hasil><item><soal>a &# b &#66;</soal></item></hasil>");
  EXPECT_EQ(stray->at(0).question, "a &# b B");
}

/// The processor time that this thread spends in `work`, the least of three runs.
template <class Work>
std::chrono::nanoseconds leastThreadTime(const Work& work) {
  // Starting from the maximum lets the first run set the value; the least run is the one least
  // disturbed.
  auto least = std::chrono::nanoseconds::max();
  for (int run = 0; run < 3; ++run) {
    const auto started = test::threadTime();
    work();
    least = std::min(least, test::threadTime() - started);
  }
  return least;
}

TEST(ResultDocument, ALongTextIsWrittenAndReadInTimeThatGrowsWithIt) {
  const auto writeAndRead = [](int repeats) {
    std::string text;
    // Ten characters a repeat, so the texts are 100,000 and 400,000 long. They are dense with
    // characters to escape and with references that never close.
    for (int repeat = 0; repeat < repeats; ++repeat) text += "<<>&lt;&#1";
    return leastThreadTime([&text] {
      HasilXml result;
      result.addAnswered(asked(text, {text, {}}), {text, {}});
      const auto attempts = HasilXml::readAttempts(result.attemptRecord("", 100, 1));
      const auto items = HasilXml::readItems(attempts.value().at(0).review);
      EXPECT_EQ(items.value().at(0).question, text);
      EXPECT_EQ(items->at(0).given.text, text);
    });
  };
  // Four times the text: four times the time, give or take; with a cost that grows with the square
  // of the length it would be sixteen.
  const auto shorter = writeAndRead(10'000);
  // The bound of 8 leaves room for noise on both sides.
  EXPECT_LT(writeAndRead(40'000), 8 * shorter);
}

TEST(ResultDocument, AnAttemptCountsEachRightAnswerOnce) {
  const Question question = asked("?", {"Kubus", "a.png"});
  HasilXml result;
  result.addAnswered(question, {"Kubus", "a.png"});
  // Counts as right by its picture alone. With the first answer that makes two; a differing
  // picture, text or letter case makes an answer wrong, and the unanswered question does not
  // count.
  result.addAnswered(asked("?", {"", "a.png"}), {"", "a.png"});
  result.addAnswered(question, {"Kubus", "b.png"});
  result.addAnswered(question, {"Balok", "a.png"});
  result.addAnswered(question, {"kubus", "a.png"});
  result.addUnanswered(asked("?", {"", "a.png"}));

  // The score is passed in and stored, 2 of 6 giving 33, whereas rightCount has no element of its
  // own and comes from comparing the items.
  const auto attempts = HasilXml::readAttempts(result.attemptRecord("kemarin", scoreOf(2, 6), 6));
  const PacketAttempt& attempt = attempts->at(0);
  EXPECT_EQ(std::tie(attempt.date, attempt.score, attempt.questionCount, attempt.rightCount),
            std::tuple("kemarin", 33, 6, 2));
}

TEST(ResultDocument, AnOddHistoryIsReadAsFarAsItGoes) {
  // Unreadable input gives no value; a well-formed document without attempts gives an empty list.
  EXPECT_FALSE(HasilXml::readAttempts(""));
  EXPECT_FALSE(HasilXml::readAttempts("<hasil>"));
  EXPECT_THAT(*HasilXml::readAttempts("<lain/>"), IsEmpty());
  EXPECT_FALSE(HasilXml::readItems(""));

  // The score stops at the first character that is no digit, and an element with an unknown name
  // still counts as an item. The review puts <soal> first, whatever the order read.
  const auto attempts = HasilXml::readAttempts(
      "<hasil><nilai>7x</nilai><lain><jawabanmu>A & B</jawabanmu><soal/></lain></hasil>");
  EXPECT_EQ(attempts->at(0).score, 7);
  EXPECT_EQ(
      attempts->at(0).review,
      kDeclaration + "<hasil><item><soal></soal><jawabanmu>A &amp; B</jawabanmu></item></hasil>");
}

TEST(HistoryRecord, KeepsItsStoredFormWithElementsNamedByNumbers) {
  // XML does not allow names that start with a digit, so the reader has to accept more than the
  // standard does.
  const RiwayatXml three{"17 August 2021", {80, 65, 90}};
  EXPECT_EQ(three.text(),
            "<riwayat><tanggal>17 August 2021</tanggal>"
            "<mapel><0>80</0><1>65</1><2>90</2></mapel></riwayat>");

  // Twelve scores take the element names to two digits.
  const RiwayatXml twelve{"", std::vector(12, 50)};
  const auto records = RiwayatXml::read(stored_xml::wrapped(
      three.text() + twelve.text() + "<riwayat><mapel><5/><0>9z</0></mapel></riwayat><riwayat/>"));
  ASSERT_EQ(records->size(), 4U);
  EXPECT_EQ(records->at(0).text(), three.text());
  EXPECT_EQ(records->at(1).scores, twelve.scores);
  // Scores follow their order in the document, not the numbers in their names: the empty <5/>
  // gives 0 and comes first.
  EXPECT_THAT(records->at(2).scores, ElementsAre(0, 9));
  EXPECT_FALSE(records->at(3).average());
  EXPECT_FALSE(RiwayatXml::read(stored_xml::wrapped("<riwayat><0></1></riwayat>")));

  // 235 / 3 is 78.3 and becomes 78; below, 62.5 is rounded up to 63.
  EXPECT_EQ(three.average(), 78);
  EXPECT_EQ((RiwayatXml{"", {70, 55}}.average()), 63);
}

}  // namespace
}  // namespace lumora
