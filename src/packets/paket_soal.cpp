#include "packets/paket_soal.h"

#include "frame/admob_helper.h"
#include "frame/backdrop.h"
#include "frame/dialog.h"
#include "frame/header.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/routes.h"
#include "frame/sounds.h"
#include "packets/packet_downloads.h"
#include "packets/packet_look.h"
#include "packets/packet_row.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/ui/scroll_view.h"
#include "practice/source_tabs.h"

namespace lumora {
namespace {

constexpr int kMostRetries = 5;

constexpr float kTabsHeight = 94;
// Measured down from the top of the list's content.
constexpr float kStoreDepth = 66;
constexpr float kFirstRowDepth = 280;
constexpr float kRowPitch = 270;
constexpr float kHeightWithoutRows = 170;
/// How long the rows take to make room for one that arrives, or to close up after a deletion.
constexpr Seconds kRowsMoveTime = 0.25s;

// From the top left of their panels.
constexpr Vec2 kUnderstood{341, 504};
constexpr Vec2 kPracticeChoice{275, 181};
constexpr Vec2 kTryOutChoice{275, 330};
constexpr Dialog::Shade kShade{200};

void addChoice(Dialog& dialog, Vec2 place, ButtonLook look, std::function<void()> click) {
  dialog.panel()->add<Button>({.at = MyHelper::ToNormal(place, dialog.panel()->size())},
                              std::move(look), std::move(click));
}

}  // namespace

PaketSoal::PaketSoal() {
  AdmobHelper::setScreenName("[SCENE] Paket Soal");
  audio().stopEffects();
  audio().play("sound/pilih_mata_pelajaran.mp3");

  add<Backdrop>({}, kSchoolRed, kPacketPatternTint);
  header_ = add<Header>({}, [this] { homeClick(); });
  header_->addTitle("Paket Soal", kPacketTitleOutline);
  header_->enter();
  header_->add<Button>({.at = Vec2{width() - 10, kHeaderHeight / 2}, .anchor = anchor::kRight},
                       ButtonLook{"paketsoal/b_delete.png", "paketsoal/b_delete2.png"},
                       [this] { deleteClick(); });

  buildList();
  tabs_ = add<SourceTabs>({}, SourceTabs::Tab::packets, [this] { regulerClick(); });
  startMusic();
  checkVersions();
  buildDialogs();
  everyFrame("step", [this](Seconds) { step(); });
  downloads::whenArrived(owner(), [this](const std::string& packet) { showArrival(packet); });
}

void PaketSoal::buildList() {
  const Rect area = areaUnderHeader(kBannerHeight + kTabsHeight);
  list_ = add<ScrollView>({.at = area.origin}, area.size);
  store_ = list_->content()->add<Button>(
      {}, ButtonLook{"paketsoal/b_unduhPaket.png", "paketsoal/b_unduhPaket2.png"},
      [this] { unduhClick(); });
  popIn(store_);

  rowHolder_ = list_->content()->add<Node>({});
  addRows();
  for (PacketRow* row : rows_) popIn(row);
  downloads::arrange();
  layOutList(0s);
}

void PaketSoal::addRows() {
  for (const InstalledPacket& packet : registry_.validate(files())) rows_.push_back(addRow(packet));
}

PacketRow* PaketSoal::addRow(const InstalledPacket& packet) {
  everShown_.insert(packet.path);
  return rowHolder_->add<PacketRow>(
      {}, packet, [this](PacketRow& row) { buttonClick(row); },
      [this](PacketRow& row) { updateClick(row); });
}

void PaketSoal::showArrival(const std::string& packet) {
  // One that this visit has shown is no newcomer: a packet deleted here stays gone, though an
  // update of it that was switched in just before the deletion reports only afterwards.
  if (leaving_ || everShown_.contains(packet)) return;
  const auto shown = [this](const std::string& path) {
    return std::ranges::find(rows_, path, &PacketRow::packet) != rows_.end();
  };
  // Its place is that of its next opening: among the rows shown, in the order of the list.
  size_t index = 0;
  for (const InstalledPacket& listed : registry_.validate(files())) {
    if (listed.path != packet) {
      if (shown(listed.path)) ++index;
      continue;
    }
    PacketRow* row = addRow(listed);
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(index), row);
    if (deleting_) row->showCheckBox(true);
    // What is at the top of the list stays where the pupil sees it; the rows below make room.
    layOutList(kRowsMoveTime);
    row->stopActions();
    row->setPosition(placeOfRow(index));
    popIn(row);
    checkVersion(*row, static_cast<int>(index));
    return;
  }
}

void PaketSoal::layOutList(Seconds moveTime) {
  const float oldTop = list_->content()->height();
  const float top = std::max(areaUnderHeader().size.height,
                             kHeightWithoutRows + kRowPitch * static_cast<float>(rows_.size()));
  list_->setContentSize({width(), top});

  const auto place = [&](Node* node, Vec2 target) {
    if (moveTime == 0s) return node->setPosition(target);
    // It sets out from where it is seen, although the content's origin has just moved.
    node->setPosition(node->position() + Vec2{0, top - oldTop});
    node->run(moveTo(moveTime, target));
  };
  place(store_, {width() / 2, top - kStoreDepth});
  for (size_t row = 0; row < rows_.size(); ++row) place(rows_[row], placeOfRow(row));
}

Vec2 PaketSoal::placeOfRow(size_t index) const {
  return {width() / 2,
          list_->content()->height() - kFirstRowDepth - kRowPitch * static_cast<float>(index)};
}

void PaketSoal::buildDialogs() {
  offlinePopup_ = add<Dialog>({}, "popup/box_popUp.png", 0, kShade);
  offlinePopup_->covers({tabs_, rowHolder_});
  addChoice(*offlinePopup_, kUnderstood, {"popup/b_mengerti1.png", "popup/b_mengerti2.png"},
            [this] { Mengerti(); });

  modeBox_ = add<Dialog>({}, "paketsoal/box_pilih.png", 0, kShade);
  modeBox_->covers({tabs_, rowHolder_});
  addChoice(*modeBox_, kPracticeChoice,
            {"paketsoal/b_paket-reguler.png", "paketsoal/b_paket-reguler2.png"},
            [this] { biasaClick(); });
  addChoice(*modeBox_, kTryOutChoice,
            {"paketsoal/b_paket-tryout.png", "paketsoal/b_paket-tryout2.png"},
            [this] { tryoutClick(); });
}

void PaketSoal::step() {
  for (PacketRow* row : rows_) row->setLocked(!MyHelper::isOnline);
  // Under a dialog the list stands still, but the store button on it stays live.
  list_->setScrollable(rowHolder_->enabled() && !rows_.empty());
}

// --- Choosing and leaving.

void PaketSoal::onBack() {
  if (offlinePopup_->isShown()) {
    Mengerti();
  } else if (modeBox_->isShown()) {
    modeBox_->close();
  } else {
    homeClick();
  }
}

void PaketSoal::homeClick() {
  playTap();
  beginLeave();
  header_->run(header_->leave(), leaveTo(routes::mainMenu, kFromPackets));
  tabs_->slideAway();
  shrinkList();
}

void PaketSoal::regulerClick() {
  playTap();
  beginLeave();
  run(wait(0.75s), leaveTo(routes::classHub, kFromPackets));
  shrinkList();
}

void PaketSoal::unduhClick() {
  goTo(routes::packetStore, kStoreFlip);
}

void PaketSoal::buttonClick(PacketRow& row) {
  playTap();
  if (deleting_) {
    row.toggleMark();
  } else if (MyHelper::isOnline) {
    selected_ = row.packet();
    modeBox_->open();
  } else if (!offlinePopup_->isMoving()) {
    offlinePopup_->open();
  }
}

void PaketSoal::Mengerti() {
  playTap();
  offlinePopup_->close();
}

void PaketSoal::biasaClick() {
  openSelected(routes::packetGrid);
}

void PaketSoal::tryoutClick() {
  openSelected(routes::packetHistory);
}

void PaketSoal::openSelected(PacketRoute route) {
  modeBox_->close([this, route] {
    beginLeave();
    run(wait(0.75s), leaveTo([route, packet = selected_] { return route(packet); }, kFromPackets));
    rowHolder_->setEnabled(false);
    tabs_->slideAway();
    shrinkList();
  });
}

void PaketSoal::shrinkList() {
  leaving_ = true;
  store_->run(shrink());
  shrinkAway(rows_);
}

// --- Deleting.

void PaketSoal::deleteClick() {
  if (deleting_) deleteMarked();
  deleting_ = !deleting_;
  for (PacketRow* row : rows_) row->showCheckBox(deleting_);
}

void PaketSoal::deleteMarked() {
  std::vector<std::string> marked;
  for (int index = static_cast<int>(rows_.size()) - 1; index >= 0; --index) {
    if (!rows_[index]->isMarked()) continue;
    debugLog("selected index:%i", index);
    marked.push_back(rows_[index]->packet());
    rows_[index]->removeFromParent();
    rows_.erase(rows_.begin() + index);
  }
  downloads::uninstall(marked, [this, shown = owner()](bool deleted) {
    if (deleted || !shown.alive()) return;
    // The disk kept the packets, and so does the record: their rows return.
    for (PacketRow* row : rows_) row->removeFromParent();
    rows_.clear();
    addRows();
    for (PacketRow* row : rows_) row->showCheckBox(deleting_);
    layOutList(0s);
    checkVersions();
    showMessage("Paket soal gagal dihapus!", "Perhatian");
  });
  layOutList(kRowsMoveTime);
}

// --- Updating.

void PaketSoal::checkVersions() {
  debugLog("create downloader");
  for (int index = 0; PacketRow * row : rows_) {
    checkVersion(*row, index++);
    // An update that an earlier screen started goes on here.
    if (const auto download = downloads::runningFor(manifestNameOf(row->packet()))) {
      row->showOutdated();
      followUpdate(*row, *download);
    }
  }
}

void PaketSoal::checkVersion(PacketRow& row, int index) {
  debugLog("index: %i", index);
  debugLog("size: %i", static_cast<int>(rows_.size()));
  downloads::checkVersion(row.owner(), row.packet(), index,
                          [this, &row](const std::string& version) {
                            if (version != registry_.version(row.packet())) row.showOutdated();
                          });
}

void PaketSoal::updateClick(PacketRow& row) {
  debugLog("plist: %s", row.packet().c_str());
  followUpdate(row, *downloads::update(row.packet()));
}

void PaketSoal::followUpdate(PacketRow& row, SoalDownloader& download) {
  row.showUpdating();
  download.listen(row.owner(), SoalDownloader::EVENT_PROGRESS,
                  [this, &row](const Variant& progress) {
                    debugLog("%.2f Percent", progress["percentByFile"].asDouble());
                    debugLog("progress index: %d", progress["index"].asInt());
                    debugLog("size: %i", static_cast<int>(rows_.size()));
                    row.showProgress(progress["percentByFile"].asFloat());
                  });
  download.listen(row.owner(), SoalDownloader::EVENT_FINISHED, [this, &row](const Variant& result) {
    debugLog("success index: %d", result["index"].asInt());
    debugLog("size: %i", static_cast<int>(rows_.size()));
    row.showUpdated();
  });

  // The row may have been deleted by then.
  const auto giveUp = [&row, shown = row.owner()](const char* message) {
    showMessage(message, "Perhatian");
    if (shown.alive()) row.showStoredVersion();
  };
  download.listen(owner(), SoalDownloader::EVENT_FAILED, [this, &download, giveUp](const Variant&) {
    if (retries_ >= kMostRetries || !download.canRetry()) return giveUp("Soal gagal diupdate!");
    ++retries_;
    download.updateFailedAssets();
  });
  download.listen(owner(), SoalDownloader::EVENT_MANIFEST_FAILED, [giveUp](const Variant&) {
    debugLog("manifest gagal diunduh");
    giveUp("Manifest soal gagal diupdate!");
  });
}

}  // namespace lumora
