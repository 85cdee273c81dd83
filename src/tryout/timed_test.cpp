/*
 * Carries one sitting from the drawing of its questions to the stored result. The constructor
 * reads and shuffles the questions, start dates the attempt, answer walks through them in the
 * drawn order, and finish fills in the rest and stores the score. An empty packet path selects the
 * subject branch in all but answer: that one works through TryOut, while a packet has its own date
 * and history keys.
 */
#include "tryout/timed_test.h"

#include <numeric>

#include "frame/catalogue.h"
#include "frame/data_error.h"
#include "frame/keys.h"
#include "platform/core/random.h"
#include "platform/storage/settings_store.h"
#include "tryout/stored_xml.h"
#include "tryout/try_out.h"

namespace lumora {
namespace {

constexpr Seconds kSubjectTime = 1h;
constexpr Seconds kUsualPacketTime = 20min;
constexpr int kUsualPacketQuestions = 20;

Seconds timeFor(const PaketPlist& packet) {
  // A packet's time is meant for its own number of questions.
  const int minutes = packet.testQuestions ? packet.testMinutes.value_or(0) : 0;
  // Minutes that are missing, zero or negative fall back to the usual 20, as does a packet that
  // gives no number of questions.
  return minutes > 0 ? std::chrono::minutes(minutes) : kUsualPacketTime;
}

}  // namespace

TimedTest::TimedTest(const Files& files, SettingsStore& settings, Random& random,
                     std::string packet)
    : settings_(settings), packet_(std::move(packet)) {
  if (packet_.empty()) {
    const LevelEntry subject = readClass(files, stage_).level(subject_);
    const SoalPlist questions = readQuestions(files, subject.questionFile);
    subjectName_ = subject.subject;
    timeLeft_ = kSubjectTime;
    draw(questions, questions.size(), random);
    if (drawn_.empty()) throw DataError(subject.questionFile, "the list of questions");
  } else {
    const PaketPlist read = readPacket(files, packet_);
    subjectName_ = read.subject;
    timeLeft_ = timeFor(read);
    draw(read.questions, read.testQuestions.value_or(kUsualPacketQuestions), random);
    if (drawn_.empty()) {
      // Names the entry at fault: either the packet has no questions, or the number it wants drawn
      // is not positive.
      throw DataError(packet_, read.questions.size() == 0 ? "data_soal" : "ujian_soal");
    }
  }
}

void TimedTest::draw(const SoalPlist& questions, int wanted, Random& random) {
  std::vector<int> order(questions.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::shuffle(order, random.engine());
  // Cutting after the shuffle leaves a random choice without repeats. Wanting 20 of 12 questions
  // gives all 12, and a negative number gives none.
  order.resize(std::clamp(wanted, 0, questions.size()));
  for (const int index : order) drawn_.push_back(questions.at(index));
}

void TimedTest::start(const std::string& today) {
  if (packet_.empty()) return TryOut(settings_, stage_).begin(today);

  const std::string key = keys::ExamDateKey(packet_);
  // A date that is already there stays, so an attempt that was given up and started again keeps
  // its first day.
  if (settings_.getString(key, keys::kNoExamDate) == keys::kNoExamDate) settings_.set(key, today);
}

void TimedTest::answer(int code) {
  // There must be an unanswered question left, and the code must be a valid index into its
  // answers.
  const Question& asked = drawn_[answered_++];
  if (code == Question::kRightCode) ++right_;
  result_.addAnswered(asked, asked.answers[code]);
}

std::string TimedTest::finish() {
  // The member answered_ stays as it is, so wrongCount does not take in the unanswered ones.
  for (int left = answered_; left < count(); ++left) result_.addUnanswered(drawn_[left]);
  const int score = scoreOf(right_, count());

  if (packet_.empty()) {
    std::string document = result_.subjectDocument();
    TryOut(settings_, stage_).storeResult(subject_, score, document);
    return document;
  }

  const std::string dateKey = keys::ExamDateKey(packet_);
  const std::string historyKey = keys::ExamHistoryKey(packet_);
  const std::string record = result_.attemptRecord(settings_.getString(dateKey), score, count());
  // Record and cleared date go in together; apart, an interruption could leave a recorded attempt
  // that still counts as open.
  SettingsStore::Batch batch;
  batch.set(historyKey, settings_.getString(historyKey) + record);
  batch.set(dateKey, keys::kNoExamDate);
  settings_.commit(batch);
  return stored_xml::kDeclaration + record;
}

}  // namespace lumora
