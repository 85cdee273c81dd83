#include "packets/store_popup.h"

#include "frame/my_helper.h"
#include "packets/packet_look.h"

namespace lumora {
namespace {

constexpr Size kPanel{740, 550};
constexpr float kRaisedBy = 55;
constexpr Size kFrame{238, 337};
constexpr Color kFrameTint{166, 166, 166};
constexpr Size kInstallSize{275, 75};
constexpr float kCloseScale = 0.7F;
constexpr float kGap = 5;

// From the panel's top left.
constexpr Vec2 kTitle{370, 50};
constexpr Vec2 kFrameCorner{35, 125};
constexpr Vec2 kName{295, 120};
constexpr Vec2 kInstallCorner{705, 465};
constexpr Vec2 kProgress{370, 512};

constexpr float kTextRoom = 409;
constexpr TextStyle kNameText{
    .font = kBoldFont, .size = 48, .color = kBlack, .wrapWidth = kTextRoom};
constexpr TextStyle kDetailText{.font = kTextFont, .size = 40, .color = kBlack};
constexpr TextStyle kPercentText{.font = kTextFont, .size = 30, .color = kBlack};

Placement fromCorner(Vec2 corner, Vec2 anchor = anchor::kTopLeft) {
  return {.at = MyHelper::ToNormal(corner, kPanel), .anchor = anchor};
}

void placeBelow(Label& label, const Label& above) {
  fitLine(&label, kTextRoom);
  label.setPosition({kName.x, above.bounds().bottom() - kGap});
}

}  // namespace

StorePopup::StorePopup(std::function<void()> pasangClick, std::function<void()> closeClick)
    : Dialog("hint/kotak.png", kRaisedBy, {100}) {
  Sprite& box = *panel();
  box.sliceTo(kPanel);
  box.add<Label>(fromCorner(kTitle, anchor::kCentre), "Unduh Soal",
                 TextStyle{.font = kTitleFont, .size = 40});
  frame_ = box.add<NineSlice>(fromCorner(kFrameCorner), "bermain/bx.png", kFrame);
  frame_->setTint(kFrameTint);
  name_ = box.add<Label>(fromCorner(kName), "[Nama Mapel]", kNameText);
  author_ = box.add<Label>(fromCorner(kName), "Penulis: [Nama Penulis]", kDetailText);
  version_ = box.add<Label>(fromCorner(kName), "Tanggal: [Tanggal]", kDetailText);

  install_ =
      box.add<Button>(fromCorner(kInstallCorner, anchor::kBottomRight),
                      ButtonLook{"paketsoal/bt1.png", "paketsoal/bt2.png"}, std::move(pasangClick));
  install_->sliceTo(kInstallSize);
  install_->setTitle("Pasang", {.font = kBoldFont, .size = 48});

  auto* close =
      box.add<Button>({.scale = kCloseScale}, ButtonLook{"hint/b_exit.png"}, std::move(closeClick));
  close->setPosition(Vec2{kPanel.width - kGap, kPanel.height - kGap} - close->size().centre());

  progress_ = box.add<Sprite>(fromCorner(kProgress, anchor::kCentre), "paketsoal/progress1.png");
  bar_ = progress_->add<ProgressBar>({.at = progress_->size().centre()}, "paketsoal/progress2.png");
  percent_ = progress_->add<Label>(
      {.at = Vec2{progress_->width() + 10, progress_->height() / 2}, .anchor = anchor::kLeft}, "0%",
      kPercentText);
}

void StorePopup::openFor(const StoreItem& item, const StoreIcon* icon) {
  item_ = item;
  name_->setText(MyHelper::ToShort(item.name, 36, 700));
  author_->setText("Penulis: " + MyHelper::ToNamaPendek(item.author, 30, 555));
  version_->setText("Versi: " + item.version);
  placeBelow(*author_, *name_);
  placeBelow(*version_, *author_);
  showButton();

  frame_->removeChildren();
  // Decoded anew at the frame's size, which is larger than a category's cards.
  if (icon != nullptr) icon->showIn(*frame_, kFrame.centre(), kFrame);
  open();
}

void StorePopup::showProgress(float percent) {
  install_->setVisible(false);
  progress_->setVisible(true);
  bar_->setPercent(percent);
  percent_->setText(percentText(percent));
}

void StorePopup::showButton() {
  progress_->setVisible(false);
  install_->setVisible(true);
  install_->setEnabled(!item_.installed || item_.needsUpdate);
  install_->title()->setText(!item_.installed    ? "Pasang"
                             : item_.needsUpdate ? "Update"
                                                 : "Terpasang");
}

void StorePopup::showInstalled() {
  item_.markCurrent();
  showButton();
}

}  // namespace lumora
