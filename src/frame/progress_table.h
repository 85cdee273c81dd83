#pragma once

#include <functional>

#include "frame/catalogue.h"
#include "frame/my_helper.h"

namespace lumora {

class SettingsStore;

/// A file that is missing or unreadable has none.
int countQuestions(const Files& files, const std::string& questionFile);

/// Builds the progress table from the stored answers. It is slow work for a background task, so it
/// says how far it has come.
struct ProgressLoader {
  struct Step {
    int stage;
    int level;
    int question;
    int done;  ///< Questions so far, this one included.
    int total;
  };

  /// Which of the catalogue's two lists names the question files.
  enum class Source { levels, installedFiles };

  Source source = Source::levels;
  std::function<void(int total)> onFileCounted = {};
  std::function<void(const Step&)> onQuestion = {};

  ProgressTable load(const Catalogue& catalogue, const Files& files,
                     const SettingsStore& settings) const;
};

/// Passes a task's progress on only when its whole percentage changes, so that a hundred thousand
/// steps cost the main thread a hundred texts.
class PercentReporter {
 public:
  explicit PercentReporter(std::function<void(int percent)> onChange)
      : onChange_(std::move(onChange)) {}

  void report(int done, int total) {
    const auto percent = static_cast<int>(100LL * done / total);
    if (percent != reported_) onChange_(reported_ = percent);
  }

 private:
  std::function<void(int)> onChange_;
  int reported_ = -1;
};

/// Of how many questions how many have been answered right.
struct Tally {
  int done = 0;
  int total = 0;
};

/// What the table lacks counts as empty: the catalogue may have changed under it.
Tally tallyOfLevel(const ProgressTable& table, int stage, int level);
Tally tallyOfClass(const ProgressTable& table, int stage);

}  // namespace lumora
