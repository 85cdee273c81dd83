/*
 * Gathers all the cleared values in one batch and hands them to the store in a single commit at
 * the end. The percentages follow the gathering of questions, so the last one is reported before
 * the commit, whose result is what tells success.
 */
#include "settings/progress_reset.h"

#include "frame/keys.h"
#include "frame/progress_table.h"
#include "platform/storage/settings_store.h"

namespace lumora {

bool HapusData(const Catalogue& catalogue, const ProgressTable& table, SettingsStore& settings,
               const std::function<void(int)>& onPercent) {
  // An update may have taken classes out of the catalogue since the table was built.
  const auto classes = static_cast<int>(std::min(catalogue.size(), table.size()));
  int total = 0;
  // The total is needed before the first report, hence a pass of its own.
  for (int stage = 0; stage < classes; ++stage) total += tallyOfClass(table, stage).total;

  SettingsStore::Batch batch;
  PercentReporter progress(onPercent);
  int cleared = 0;
  for (int stage = 0; stage < classes; ++stage) {
    batch.set(keys::ExamRunningKey(stage), false);
    batch.set(keys::ExamDateKey(stage), keys::kNoExamDate);
    batch.set(keys::ExamHistoryKey(stage), "");
    batch.set(keys::kExamKind, 0);

    for (int level = 0; level < std::ssize(table[stage]); ++level) {
      batch.set(keys::SubjectScoreKey(level, stage), 0);
      batch.set(keys::SubjectResultKey(level, stage), "");

      for (int question = 0; question < std::ssize(table[stage][level]); ++question) {
        // Question marks are stored under the key of the class, the exam values above under its
        // index, so both the catalogue and the table are needed.
        batch.set(keys::DoneKey(catalogue[stage].key, level, question), false);
        batch.set(keys::OpenedKey(catalogue[stage].key, level, question), false);
        progress.report(++cleared, total);
      }
    }
  }
  return settings.commit(batch, SettingsStore::OnFailure::discard);
}

}  // namespace lumora
