/*
 * Reads and writes the progress of one question set, choosing keys and sources by whether it is a
 * built-in level or a packet. A built-in level keeps its answered marks in the settings and in the
 * shared progress table, and both are written together; a packet uses the settings alone.
 */
#include "practice/question_set.h"

#include "frame/catalogue.h"
#include "frame/keys.h"
#include "platform/storage/settings_store.h"

namespace lumora {

// A packet returns early and leaves classKey_ and questionFile_ empty, so whatever uses them has
// to ask isBuiltIn() first.
QuestionSet::QuestionSet(const Files& files, SettingsStore& settings, std::string packet)
    : files_(files), settings_(settings), packet_(std::move(packet)) {
  if (!isBuiltIn()) return;
  const ClassEntry entry = readClass(files, stage_);
  classKey_ = entry.key;
  questionFile_ = entry.level(level_).questionFile;
}

SoalPlist QuestionSet::readQuestions() const {
  return isBuiltIn() ? lumora::readQuestions(files_, questionFile_)
                     : readPacket(files_, packet_).questions;
}

// The first question is open without any key. A row of 1, 0, 0 with only question 1 stored as
// opened gives answered, open, locked.
std::vector<QuestionState> QuestionSet::states() const {
  const std::span row = tableRow();
  std::vector states(isBuiltIn() ? row.size() : readQuestions().size(), QuestionState::locked);
  for (int question = 0; question < std::ssize(states); ++question) {
    if (question > 0 && !settings_.getBool(openedKey(question))) continue;
    const bool done = isBuiltIn() ? row[question] == 1 : settings_.getBool(doneKey(question));
    states[question] = done ? QuestionState::answered : QuestionState::open;
  }
  return states;
}

int QuestionSet::lives() const {
  return settings_.getInt(keys::LivesKey(packet_), kFullLives);
}

void QuestionSet::setLives(int lives) {
  settings_.set(keys::LivesKey(packet_), lives);
}

void QuestionSet::recordRightAnswer(int question) {
  SettingsStore::Batch batch;
  batch.set(doneKey(question), true);
  batch.set(openedKey(question + 1), true);
  settings_.commit(batch);
  if (const std::span row = tableRow(); question < std::ssize(row)) row[question] = 1;
}

// The lives are not reset here; that takes a separate setLives().
void QuestionSet::lockAgain(int count) {
  SettingsStore::Batch batch;
  for (int question = 0; question < count; ++question) {
    batch.set(openedKey(question), false);
    batch.set(doneKey(question), false);
  }
  settings_.commit(batch);
  std::ranges::fill(tableRow(), 0);
}

void QuestionSet::recordPlayedOn(const std::string& date) {
  if (isBuiltIn()) settings_.set(keys::LastPlayedKey(classKey_), date);
}

std::string QuestionSet::doneKey(int question) const {
  return isBuiltIn() ? keys::DoneKey(classKey_, level_, question)
                     : keys::PacketDoneKey(packet_, question);
}

std::string QuestionSet::openedKey(int question) const {
  return isBuiltIn() ? keys::OpenedKey(classKey_, level_, question)
                     : keys::PacketOpenedKey(packet_, question);
}

// The span looks straight into the shared table, so writing to it changes the table. An empty one
// makes the callers' loops and fills do nothing.
std::span<int> QuestionSet::tableRow() const {
  ProgressTable& table = MyHelper::data_score;
  const bool listed =
      isBuiltIn() && stage_ < std::ssize(table) && level_ < std::ssize(table[stage_]);
  return listed ? std::span(table[stage_][level_]) : std::span<int>();
}

}  // namespace lumora
