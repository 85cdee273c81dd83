/*
 * Keeps the running try-out of one class, and its history, under settings keys made from the
 * stage. begin stores the date and the running flag, storeResult adds a subject's score, and
 * concludeIfComplete turns the scores into a history record once none is missing. Nothing is
 * cached here, so objects made for the same stage see the same state.
 */
#include "tryout/try_out.h"

#include <algorithm>

#include "frame/keys.h"
#include "platform/storage/settings_store.h"
#include "tryout/stored_xml.h"

namespace lumora {

using namespace keys;

std::string TryOut::pupilName() const {
  return settings_.getString(PupilNameKey(stage_));
}

void TryOut::setPupilName(const std::string& name) {
  settings_.set(PupilNameKey(stage_), name);
}

bool TryOut::isRunning() const {
  return settings_.getBool(ExamRunningKey(stage_));
}

void TryOut::begin(const std::string& today) {
  // The stored date doubles as the sign that a try-out is open, so later subjects keep the day of
  // the first.
  if (settings_.getString(ExamDateKey(stage_), kNoExamDate) != kNoExamDate) return;
  SettingsStore::Batch batch;
  batch.set(ExamDateKey(stage_), today);
  batch.set(ExamRunningKey(stage_), true);
  // This key has no stage in it: the classes share it, and the one begun last stands there.
  batch.set(kExamKind, stage_);
  settings_.commit(batch);
}

int TryOut::score(int subject) const {
  return settings_.getInt(SubjectScoreKey(subject, stage_));
}

std::string TryOut::result(int subject) const {
  return settings_.getString(SubjectResultKey(subject, stage_));
}

void TryOut::storeResult(int subject, int score, const std::string& document) {
  SettingsStore::Batch batch;
  batch.set(SubjectScoreKey(subject, stage_), score);
  batch.set(SubjectResultKey(subject, stage_), document);
  settings_.commit(batch);
}

RiwayatXml TryOut::standing(int subjects, const std::string& undated) const {
  RiwayatXml record{settings_.getString(ExamDateKey(stage_), undated), {}};
  for (int subject = 0; subject < subjects; ++subject) record.scores.push_back(score(subject));
  return record;
}

std::optional<RiwayatXml> TryOut::concludeIfComplete(int subjects) {
  RiwayatXml record = standing(subjects, "");
  // The test for no subjects must come first, since the minimum of an empty range is undefined.
  // Scores of 80, 0 and 70 do not conclude the try-out.
  if (subjects == 0 || std::ranges::min(record.scores) <= 0) return std::nullopt;

  SettingsStore::Batch batch;
  // Records are appended without a root element, which history adds before it parses them.
  batch.set(ExamHistoryKey(stage_), settings_.getString(ExamHistoryKey(stage_)) + record.text());
  for (int subject = 0; subject < subjects; ++subject) {
    // Just the scores are reset; the result documents stay until storeResult replaces them.
    batch.set(SubjectScoreKey(subject, stage_), 0);
  }
  batch.set(ExamDateKey(stage_), kNoExamDate);
  batch.set(ExamRunningKey(stage_), false);
  settings_.commit(batch);
  return record;
}

std::vector<RiwayatXml> TryOut::history() const {
  return RiwayatXml::read(stored_xml::wrapped(settings_.getString(ExamHistoryKey(stage_))))
      .value_or(std::vector<RiwayatXml>());
}

}  // namespace lumora
