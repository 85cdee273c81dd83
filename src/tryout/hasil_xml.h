#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/questions.h"

namespace lumora {

/// From 0 to 100, rounded down.
int scoreOf(int right, int questions);

/// What became of one question of a test.
struct ResultItem {
  std::string question;
  std::string questionImage;
  Answer right;
  Answer given;

  bool isRight() const { return given.text == right.text && given.image == right.image; }
};

/// One finished test in a packet's history.
struct PacketAttempt {
  std::string date;
  int score = 0;
  int questionCount = 0;
  /// Counted from the answers: the score is rounded, and does not tell.
  int rightCount = 0;
  /// The document with which the review opens.
  std::string review;
};

/// The result document of a timed test, which grows by an item for each question. Pupils' devices
/// hold such documents, so their form may not change.
class HasilXml {
 public:
  void addAnswered(const Question& question, const Answer& given);
  void addUnanswered(const Question& question);

  std::string subjectDocument() const;
  /// What a packet's history holds of the test. With the declaration in front it is a document.
  std::string attemptRecord(const std::string& date, int score, int questionCount) const;

  /// Nothing when the document cannot be read.
  static std::optional<std::vector<ResultItem>> readItems(std::string_view document);
  /// From the text under a packet's `ExamHistoryKey`, oldest first. Nothing when that is empty or
  /// cannot be read.
  static std::optional<std::vector<PacketAttempt>> readAttempts(std::string_view history);

 private:
  void add(const ResultItem& item);

  std::string items_;
};

}  // namespace lumora
