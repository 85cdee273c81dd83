/*
 * Reports on the class that MyHelper::stage selects: a summary at the top, then a box with a bar
 * for each level. The summary is tallied from the scores in memory, the levels from the question
 * files and the stored marks. The height of the list is fixed from the number of levels before the
 * first box goes in, because places are worked out from it.
 */
#include "settings/laporan_detail.h"

#include "frame/keys.h"
#include "frame/look.h"
#include "frame/routes.h"
#include "platform/scene/sprite.h"
#include "platform/storage/settings_store.h"
#include "platform/text/label.h"

namespace lumora {
namespace {

constexpr float kClassDepth = 144;
constexpr float kPictureScale = 0.9F;
constexpr float kFirstLevelDepth = 386;
constexpr float kLevelPitch = 185;
constexpr Size kLevelBox{660, 175};

// In a level's box.
constexpr Vec2 kIcon{88, 87};
constexpr Vec2 kName{172, 141};
constexpr Vec2 kCount{172, 96};
constexpr Vec2 kBar{172, 43};
constexpr Vec2 kPercentage{556, 43};
constexpr Size kBarSize{365, 50};
constexpr float kNameWidth = 470;

constexpr Color kMaroon{139, 25, 40};
constexpr Color kTrack{236, 191, 192};
constexpr TextStyle kText{.font = kTitleFont, .size = 36, .color = kBlack};
constexpr TextStyle kNameText{.font = kTitleFont, .size = 45, .color = kMaroon};

// Takes the total from the level's question file and then looks up one stored mark for each
// question. Marks beyond the end of the file are therefore not counted, and `done` cannot exceed
// `total`.
Tally storedTally(const Files& files, const SettingsStore& settings, const ClassEntry& entry,
                  int level) {
  Tally tally{.total = countQuestions(files, entry.levels[level].questionFile)};
  for (int question = 0; question < tally.total; ++question) {
    if (settings.getBool(keys::DoneKey(entry.key, level, question))) ++tally.done;
  }
  return tally;
}

}  // namespace

ScenePtr LaporanDetail::createScene(int stage) {
  // The constructor takes no argument and reads the class from here, so this must be set first.
  MyHelper::stage = stage;
  return std::make_unique<LaporanDetail>();
}

LaporanDetail::LaporanDetail() {
  const ClassEntry entry = readClass(files(), MyHelper::stage);
  // With five levels this is 386 + 185 * 5 = 1311.
  setListHeight(kFirstLevelDepth + kLevelPitch * static_cast<float>(entry.levels.size()));

  Node* box = addClass(entry, kPictureScale, kClassDepth);
  const Tally tally = tallyOfClass(MyHelper::data_score, MyHelper::stage);
  box->add<Label>({.at = box->size().centre()},
                  "Soal Dikerjakan:\n" + fraction(tally) + lastPlayed(entry), kText);
  for (int level = 0; level < std::ssize(entry.levels); ++level) addLevel(entry, level);
}

void LaporanDetail::addLevel(const ClassEntry& entry, int level) {
  const Tally tally = storedTally(files(), settings(), entry, level);
  // Whole-number division rounds down: 2 of 3 gives 66, and 100 appears only when all are done. A
  // level without questions shows 0 instead of dividing by zero.
  const int percent = tally.total > 0 ? tally.done * 100 / tally.total : 0;

  Node* box = addBox(kLevelBox, 0, kFirstLevelDepth + kLevelPitch * static_cast<float>(level));
  const auto addText = [box](Vec2 place, std::string text, const TextStyle& style) {
    return box->add<Label>({.at = place, .anchor = anchor::kLeft}, std::move(text), style);
  };
  // Anchored at the left, so a smaller share shortens the bar from the right: 0.5 makes it 182.5
  // wide.
  const auto addBar = [box](float share, Color color) {
    box->add<NineSlice>({.at = kBar, .anchor = anchor::kLeft, .tint = color}, "dot.png",
                        Size{kBarSize.width * share, kBarSize.height});
  };

  addPicture(*box, {.at = kIcon}, entry.levels[level].icon, kLevelIconPlace);
  addText(kName, entry.levels[level].subject, kNameText)->shrinkToWidth(kNameWidth);
  addText(kCount, "Soal Dikerjakan: " + fraction(tally), kText);
  addText(kPercentage, MyHelper::ToString(percent) + "%", kText);
  // The full-width track goes in first, so that the coloured part lies over it.
  addBar(1, kTrack);
  // With nothing done there is no second bar. The test also keeps the division from a total of
  // zero, since `done` is never more than `total`.
  if (tally.done > 0) {
    addBar(static_cast<float>(tally.done) / static_cast<float>(tally.total), kMaroon);
  }
}

void LaporanDetail::homeClick() {
  fadeOutThen(0.25s, leaveTo(routes::usageReport, kFromList));
}

}  // namespace lumora
