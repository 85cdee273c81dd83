/*
 * Shows the classes as a list and leaves it in one of two ways: a class button goes on to the
 * start of its try-out, home or back to the main menu. Both clear the list first and change the
 * scene at the end of an animation.
 */
#include "tryout/ujian.h"

#include "frame/admob_helper.h"
#include "frame/backdrop.h"
#include "frame/header.h"
#include "frame/motions.h"
#include "frame/sounds.h"
#include "platform/audio/audio.h"
#include "practice/class_list.h"
#include "tryout/leaving.h"

namespace lumora {

Ujian::Ujian() : catalogue_(readCatalogue(files())) {
  AdmobHelper::setScreenName("[SCENE] Pilih Ujian");
  audio().stopEffects();
  audio().play("sound/ujian/pilih_ujian.mp3");

  add<Backdrop>({});
  header_ = add<Header>({}, [this] { homeClick(); });
  title_ = header_->addTitle("Try Out");
  header_->enter();
  list_ = add<ClassList>({}, catalogue_, [this](int stage) { buttonClick(stage); });
  startMusic();
}

void Ujian::buttonClick(int stage) {
  audio().stopEffects();
  playTap();
  // Stages count from 0 and the sound files from 1, so stage 0 plays kelas1.mp3.
  audio().play("sound/ujian/kelas" + MyHelper::ToString(stage + 1) + ".mp3");
  // The choice travels in these statics; a TimedTest copies the stage from there when it is built.
  MyHelper::stage = stage;
  MyHelper::nama_ujian = MyHelper::title_piagam_ujian = catalogue_[stage].name;

  clearList();
  title_->run(fadeOut(0.5s), wait(0.25s), leaveTo(routes::tryOutStart, kFromList));
}

void Ujian::homeClick() {
  // The back key arrives here too, so this one check covers both ways of going home.
  if (!firstUseOf(header_->home())) return;
  playTap();
  beginLeave();
  clearList();
  header_->run(header_->leave(), leaveTo(routes::mainMenu, kFromList));
}

void Ujian::clearList() {
  list_->setEnabled(false);
  // Else a button that is still waiting for its turn would pop in after all.
  MyHelper::StopAllChildAction(*list_);
  shrinkAway(list_->buttons());
}

}  // namespace lumora
