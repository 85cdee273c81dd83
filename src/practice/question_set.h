#pragma once

#include <span>

#include "frame/my_helper.h"
#include "practice/questions.h"

namespace lumora {

class SettingsStore;

inline constexpr int kFullLives = 5;

enum class QuestionState { locked, open, answered };

/// What is practised from the first question to the last, a built-in level or a packet, and the
/// pupil's progress in it. Only this class knows how the two kinds differ in what they store.
class QuestionSet {
 public:
  /// The packet of that path or, if it is empty, the level that the pupil has chosen. Throws a
  /// DataError when the catalogue has no such level.
  QuestionSet(const Files& files, SettingsStore& settings, std::string packet);

  const std::string& packet() const { return packet_; }
  bool isBuiltIn() const { return packet_.empty(); }

  SoalPlist readQuestions() const;
  /// One for each question.
  std::vector<QuestionState> states() const;

  int lives() const;
  void setLives(int lives);

  /// Marks the question as answered and opens the next.
  void recordRightAnswer(int question);
  /// Takes the set, of `count` questions, back to its start.
  void lockAgain(int count);
  /// For the usage report, which covers the built-in questions only.
  void recordPlayedOn(const std::string& date);

 private:
  std::string doneKey(int question) const;
  std::string openedKey(int question) const;
  /// The level's entries in the progress table. A packet has none, and after an update of the
  /// questions they may be fewer than the questions.
  std::span<int> tableRow() const;

  const Files& files_;
  SettingsStore& settings_;
  std::string packet_;
  int stage_ = MyHelper::stage;
  int level_ = MyHelper::level;
  std::string classKey_;
  std::string questionFile_;
};

}  // namespace lumora
