/*
 * Writes the questions of a timed test as XML items and reads them back. A test appends its items
 * to one string, which becomes either a whole document for one subject or a bare record for a
 * packet's history. Reading and writing both walk `kFields` and `fieldsOf()` side by side, so the
 * two lists have to agree in order. Reading a history also rebuilds, for each record, the document
 * with which its review opens.
 */
#include "tryout/hasil_xml.h"

#include <array>
#include <cstdint>

#include "tryout/stored_xml.h"

namespace lumora {
namespace {

using namespace stored_xml;

constexpr const char* kResult = "hasil";
constexpr const char* kDate = "tanggal";
constexpr const char* kScore = "nilai";
constexpr const char* kQuestionCount = "total_soal";
constexpr const char* kItem = "item";
// Stored as the text of the given answer, which is how a question left open is told from an
// answered one.
constexpr const char* kUnanswered = "Belum Dikerjakan";

/// The children of an item, in the order in which they are written.
constexpr std::array kFields{"soal",      "soal_img",     "jawaban_benar", "jawaban_benar_img",
                             "jawabanmu", "jawabanmu_img"};

/// The members that hold them.
auto fieldsOf(auto& item) {
  // Pointers into `item`, valid as long as it lives, and matched to `kFields` by index. For a
  // const item they are pointers to const, which lets `add()` use the same list.
  return std::array{&item.question,    &item.questionImage, &item.right.text,
                    &item.right.image, &item.given.text,    &item.given.image};
}

ResultItem readItem(Element stored) {
  ResultItem item;
  // Some children may be absent, since `add()` leaves out empty fields.
  for (std::size_t index = 0; std::string * field : fieldsOf(item)) {
    *field = stored.child(kFields[index++]).text();
  }
  return item;
}

// Absent fields stay absent, and children not named in `kFields` are dropped. The text is escaped
// again because `element()` takes its content as markup.
std::string copyItem(Element stored) {
  std::string fields;
  for (const char* name : kFields) {
    const Element field = stored.child(name);
    if (field.exists()) fields += element(name, strictlyEscaped(field.text()));
  }
  return element(kItem, fields);
}

PacketAttempt readAttempt(Element record) {
  int rightCount = 0;
  std::string items;
  for (const Element child : record.children()) {
    const std::string_view name = child.name();
    // Date, score and count stand beside the items in a record. Whatever else is there counts as
    // an item, whatever its name, and `copyItem()` writes it under the name that `readItems()`
    // looks for.
    if (name == kDate || name == kScore || name == kQuestionCount) continue;
    if (readItem(child).isRight()) ++rightCount;
    items += copyItem(child);
  }
  return {.date = record.child(kDate).text(),
          .score = record.child(kScore).number(),
          .questionCount = record.child(kQuestionCount).number(),
          .rightCount = rightCount,
          .review = kDeclaration + element(kResult, items)};
}

}  // namespace

int scoreOf(int right, int questions) {
  // Multiplied before dividing, so 2 of 3 gives 200 / 3 = 66, and in 64 bits, so that the product
  // cannot overflow an int. A test without questions scores 0 instead of dividing by zero.
  return questions > 0 ? static_cast<int>(std::int64_t{100} * right / questions) : 0;
}

void HasilXml::addAnswered(const Question& question, const Answer& given) {
  add({question.text, question.image, question.rightAnswer(), given});
}

void HasilXml::addUnanswered(const Question& question) {
  add({question.text, {}, question.rightAnswer(), {kUnanswered, {}}});
}

void HasilXml::add(const ResultItem& item) {
  std::string fields;
  for (std::size_t index = 0; const std::string* field : fieldsOf(item)) {
    const char* name = kFields[index++];
    // The question's text is written even when empty; other fields only when they hold something.
    // A question without pictures thus yields three children: soal, jawaban_benar and jawabanmu.
    if (field == &item.question || !field->empty()) fields += element(name, escaped(*field));
  }
  items_ += element(kItem, fields);
}

std::string HasilXml::subjectDocument() const {
  return kDeclaration + element(kResult, items_);
}

std::string HasilXml::attemptRecord(const std::string& date, int score, int questionCount) const {
  // Has no declaration, so that records can stand one after another in a history.
  return element(kResult, element(kDate, date) + element(kScore, std::to_string(score)) +
                              element(kQuestionCount, std::to_string(questionCount)) + items_);
}

// A readable document without items gives an empty list, which is not the same as nothing.
std::optional<std::vector<ResultItem>> HasilXml::readItems(std::string_view document) {
  const Document parsed(document);
  if (!parsed.isReadable()) return std::nullopt;

  std::vector<ResultItem> items;
  for (const Element item : parsed.root().children(kItem)) items.push_back(readItem(item));
  return items;
}

std::optional<std::vector<PacketAttempt>> HasilXml::readAttempts(std::string_view history) {
  // A history is a row of records without a common root, so it is wrapped in one before parsing.
  // Emptiness is checked on the history itself, not on the wrapped text.
  const Document parsed(wrapped(history));
  if (history.empty() || !parsed.isReadable()) return std::nullopt;

  std::vector<PacketAttempt> attempts;
  for (const Element record : parsed.root().children(kResult)) {
    attempts.push_back(readAttempt(record));
  }
  return attempts;
}

}  // namespace lumora
