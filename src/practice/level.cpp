/*
 * Shows the levels of the class in MyHelper::stage and leads on to the question grid or back to
 * the class hub. The title doubles as the lock of the screen: it animates while the screen arrives
 * and while it leaves, and taps in that time are ignored.
 */
#include "practice/level.h"

#include "frame/backdrop.h"
#include "frame/header.h"
#include "frame/motions.h"
#include "frame/progress_table.h"
#include "frame/routes.h"
#include "frame/sounds.h"
#include "platform/audio/audio.h"
#include "practice/subject_list.h"

namespace lumora {
namespace {

constexpr float kTitleDepth = 51;
constexpr float kListFoot = 204;

int answeredIn(int level) {
  return tallyOfLevel(MyHelper::data_score, MyHelper::stage, level).done;
}

}  // namespace

Level::Level() {
  const ClassEntry entry = readClass(files(), MyHelper::stage);
  // An update that ended after the hub was left brings levels that the progress table lacks until
  // the next start; they would have no questions to show.
  levels_ = entry.levels;
  const ProgressTable& table = MyHelper::data_score;
  const bool listed = MyHelper::stage < std::ssize(table);
  // Cuts the list to the table's length: 5 levels with 3 in the table show 3. A class that the
  // table lacks shows none, and the table is not indexed.
  levels_.resize(std::min(levels_.size(), listed ? table[MyHelper::stage].size() : 0));

  add<Backdrop>({});
  auto* header = add<Header>({}, [this] { homeClick(); });
  title_ = header->addTitle(entry.name);
  title_->setPosition({width() / 2, header->height() - kTitleDepth});
  appear(title_);
  list_ = add<SubjectList>({}, kListFoot, levels_, answeredIn,
                           [this](int level) { buttonClick(level); });
  startMusic();
}

void Level::buttonClick(int level) {
  playTap();
  if (title_->isAnimating()) return;

  MyHelper::level = level;
  audio().play(levels_[level].voice);
  leave(0.5s, routes::questionGrid);
}

void Level::homeClick() {
  playTap();
  if (!title_->isAnimating()) leave(0s, routes::classHub);
}

void Level::leave(Seconds pause, SceneFactory route) {
  beginLeave();
  shrinkAway(list_->buttons());
  // The title's action carries the scene change, so after a level is chosen the pause of 0.5s
  // follows the fade.
  title_->run(fadeOut(0.5s), wait(pause), leaveTo(std::move(route), kFromLevels));
}

}  // namespace lumora
