#pragma once

#include "frame/my_helper.h"
#include "platform/core/time.h"
#include "tryout/hasil_xml.h"

namespace lumora {

class Random;
class SettingsStore;

/// One sitting of a subject or of a packet: its questions, its time, and the answers so far.
/// Only this class knows how the two kinds differ in what they ask and store.
class TimedTest {
 public:
  /// The packet of that path or, if it is empty, the subject that the pupil has chosen. Every
  /// question is read here, so that a DataError comes before the test and never in the middle.
  TimedTest(const Files& files, SettingsStore& settings, Random& random, std::string packet);

  const std::string& packet() const { return packet_; }
  const std::string& subjectName() const { return subjectName_; }

  int count() const { return static_cast<int>(drawn_.size()); }
  const Question& question(int position) const { return drawn_[position]; }
  int rightCount() const { return right_; }
  int wrongCount() const { return answered_ - right_; }
  /// Also the position of the next question to be answered.
  int answeredCount() const { return answered_; }

  Seconds timeLeft() const { return timeLeft_; }
  void spend(Seconds time) { timeLeft_ = std::max(timeLeft_ - time, Seconds::zero()); }

  void start(const std::string& today);
  void answer(int code);
  /// Stores the result, with what is left as unanswered, and returns its document. Once only: a
  /// test that is given up instead stores nothing.
  std::string finish();

 private:
  void draw(const SoalPlist& questions, int wanted, Random& random);

  SettingsStore& settings_;
  std::string packet_;
  int stage_ = MyHelper::stage;
  int subject_ = MyHelper::level;
  std::string subjectName_;
  std::vector<Question> drawn_;
  Seconds timeLeft_{};
  int answered_ = 0;
  int right_ = 0;
  HasilXml result_;
};

}  // namespace lumora
