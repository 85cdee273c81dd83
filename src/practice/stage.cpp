/*
 * Lays out the hub and turns its taps into departures to other screens. The catalogue feeds the
 * class list, whose callback hands back an index into that same catalogue, and an update replaces
 * both together. To leave, clearList begins the departure and shrinks the buttons, then a node
 * that is still there runs the change of scene.
 */
#include "practice/stage.h"

#include "frame/backdrop.h"
#include "frame/header.h"
#include "frame/motions.h"
#include "frame/routes.h"
#include "frame/sounds.h"
#include "platform/audio/audio.h"
#include "platform/gfx/texture_cache.h"
#include "platform/storage/files.h"
#include "practice/class_list.h"
#include "practice/source_tabs.h"
#include "practice/update_dialog.h"

namespace lumora {

Stage::Stage() : catalogue_(readCatalogue(files())) {
  audio().stopEffects();
  audio().play("sound/pilih_mata_pelajaran.mp3");

  add<Backdrop>({});
  header_ = add<Header>({}, [this] { homeClick(); });
  title_ = header_->addTitle("Pilih Paket UN");
  header_->enter();
  tabs_ = add<SourceTabs>({.z = 1}, SourceTabs::Tab::regular, [this] { paketClick(); });
  // The tabs have to be built first, because the list takes its lower end from their height.
  list_ = add<ClassList>(
      {}, catalogue_, [this](int stage) { buttonClick(stage); }, tabs_->tabHeight());
  startMusic();

  update_ = add<UpdateDialog>({.z = 2}, [this](const Catalogue& updated) {
    // The index that a rebuilt button reports must find its entry here, so the member changes
    // along with the list.
    catalogue_ = updated;
    list_->showWithProgress(catalogue_);
  });
  update_->covers({list_, tabs_});
}

void Stage::buttonClick(int stage) {
  audio().stopEffects();
  playTap();
  MyHelper::stage = stage;
  audio().play(catalogue_[stage].voice);
  // A tap on a busy list has by now stored its class and started the voice, but it does not leave.
  if (list_->isBusy()) return;

  clearList();
  tabs_->slideAway();
  title_->run(fadeOut(0.5s), wait(0.5s), leaveTo(routes::levelList, kFromList));
}

void Stage::homeClick() {
  playTap();
  if (list_->isBusy()) return;

  clearList();
  tabs_->slideAway();
  header_->run(header_->leave(), leaveTo(routes::mainMenu, kFromList));
}

void Stage::paketClick() {
  playTap();
  clearList();
  // Decoded while the hub leaves, the packet list's pictures hold no frame as it is built.
  decodeAhead(files().builtInFilesIn("paketsoal", ".png"));
  // The tabs stay: the packet list shows them in the same place.
  list_->run(wait(0.75s), leaveTo(routes::packetList, kFromList));
}

void Stage::onBack() {
  // With the dialog open, going back closes it and stays on the hub.
  if (update_->isShown()) {
    update_->closeClick();
  } else {
    homeClick();
  }
}

void Stage::clearList() {
  beginLeave();
  shrinkAway(list_->buttons());
}

}  // namespace lumora
