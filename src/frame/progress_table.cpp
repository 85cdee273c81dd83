/*
 * Turns a catalogue and the stored answers into a table of classes, levels and questions, and sums
 * that table into tallies. Loading goes over the catalogue twice, first to size the rows and then
 * to fill them, and calls back as it goes. The tallies read a finished table and touch neither
 * files nor settings.
 */
#include "frame/progress_table.h"

#include <numeric>
#include <utility>

#include "frame/keys.h"
#include "platform/core/memory.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"

namespace lumora {
namespace {

// The result refers into `rows` or to one shared empty row, so it must not be kept across a change
// of the table.
template <class Row>
const Row& rowOrEmpty(const std::vector<Row>& rows, int index) {
  static const Row kEmpty;
  return index >= 0 && std::cmp_less(index, rows.size()) ? rows[index] : kEmpty;
}

Tally plus(Tally tally, const std::vector<int>& level) {
  // An entry is 1 when done and 0 when not, so {3, 10} and a level {1, 0, 1} make {5, 13}.
  return {std::accumulate(level.begin(), level.end(), tally.done),
          tally.total + static_cast<int>(level.size())};
}

}  // namespace

int countQuestions(const Files& files, const std::string& questionFile) {
  const auto root = files.propertyList(questionFile);
  return root ? static_cast<int>(root->asList().size()) : 0;
}

ProgressTable ProgressLoader::load(const Catalogue& catalogue, const Files& files,
                                   const SettingsStore& settings) const {
  // The first pass gives the table its shape, and the second a total to count towards.
  ProgressTable table;
  int total = 0;
  for (const ClassEntry& entry : catalogue) {
    auto& levels = table.emplace_back();
    for (std::size_t level = 0; level < entry.levels.size(); ++level) {
      const int count =
          countQuestions(files, source == Source::levels ? entry.levels[level].questionFile
                                                         : entry.installedFiles[level]);
      // A file without questions still gets a row, of length 0, which keeps the level numbers in
      // step with the catalogue.
      levels.emplace_back(count);
      total += count;
      if (onFileCounted) onFileCounted(total);
    }
  }
  // Parsing a question file takes many times its size for a moment.
  returnSpareMemory();

  int done = 0;
  for (int stage = 0; stage < std::ssize(table); ++stage) {
    for (int level = 0; level < std::ssize(table[stage]); ++level) {
      std::vector<int>& row = table[stage][level];
      for (int question = 0; question < std::ssize(row); ++question) {
        row[question] = settings.getBool(keys::DoneKey(catalogue[stage].key, level, question));
        // `total` is at least 1 here, so a listener may divide by it.
        if (onQuestion) onQuestion({stage, level, question, ++done, total});
      }
    }
  }
  return table;
}

Tally tallyOfLevel(const ProgressTable& table, int stage, int level) {
  return plus({}, rowOrEmpty(rowOrEmpty(table, stage), level));
}

Tally tallyOfClass(const ProgressTable& table, int stage) {
  const auto& levels = rowOrEmpty(table, stage);
  return std::accumulate(levels.begin(), levels.end(), Tally(), plus);
}

}  // namespace lumora
