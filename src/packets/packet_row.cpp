#include "packets/packet_row.h"

#include "frame/motions.h"
#include "frame/my_helper.h"
#include "packets/packet_look.h"
#include "platform/runtime.h"

namespace lumora {
namespace {

constexpr Size kRow{753, 260};
constexpr Size kIcon{135, 190};

// From the row's top left.
constexpr Vec2 kCheckBox{689, 212};
constexpr Vec2 kMarkInBox{56, 21};
constexpr Vec2 kIconPlace{85, 130};
constexpr Vec2 kRingRightEdge{kRow.width - 10, 130};
constexpr float kTextLeft = 170;

struct Line {
  float depth;
  float room;
  TextStyle style;
};

constexpr TextStyle kDetail{.font = kTextFont, .size = 32, .color = kBlack};
constexpr Line kSubject{52, 550, {.font = kBoldFont, .size = 40, .color = kBlack}};
constexpr Line kAuthor{96, 450, kDetail};
constexpr Line kDate{136, 450, kDetail};
constexpr Line kDone{176, 450, kDetail};
constexpr Line kVersion{216, 450, kDetail};

Vec2 inRow(Vec2 point) {
  return MyHelper::ToNormal(point, kRow);
}

Label* addLine(Node& row, const Line& line, std::string text) {
  auto* label = row.add<Label>({.at = inRow({kTextLeft, line.depth}), .anchor = anchor::kLeft},
                               std::move(text), line.style);
  fitLine(label, line.room);
  return label;
}

}  // namespace

PacketRow::PacketRow(const InstalledPacket& packet, const std::function<void(PacketRow&)>& click,
                     const std::function<void(PacketRow&)>& updateClick)
    : Button({"bermain/bx.png", "bermain/bx.png"}, [this, click] { click(*this); }) {
  sliceTo(kRow);
  setName(packet.path);

  checkBox_ = add<Sprite>({.at = inRow(kCheckBox), .scale = 0}, "paketsoal/cekbox.png");
  mark_ = checkBox_->add<Sprite>(
      {.at = MyHelper::ToNormal(kMarkInBox, checkBox_->size()), .visible = false, .name = "cek"},
      "paketsoal/cek.png");

  icon_ = addPicture(*this, {.at = inRow(kIconPlace), .name = "icon"}, packet.icon);
  if (icon_->picture() == packet.icon) {
    icon_->stretchTo(kIcon);
  } else {
    icon_->setScale(kIcon.width / icon_->width());
  }
  lock_ = add<Sprite>({.at = icon_->position(), .visible = false, .name = "lock"}, "lock.png");

  addLine(*this, kSubject, packet.subject);
  addLine(*this, kAuthor, packet.author);
  addLine(*this, kDate, "Diunduh: " + packet.downloadDate);
  addLine(*this, kDone,
          "Dikerjakan: " + MyHelper::ToString(packet.done) + "/" +
              MyHelper::ToString(packet.questions));
  version_ = addLine(*this, kVersion, "");
  showStoredVersion();

  // Both are anchored at their common centre, about which the button turns.
  ring_ = add<ProgressRing>({}, "paketsoal/b_outline_update.png");
  ring_->setPosition(inRow(kRingRightEdge) - Vec2{ring_->width() / 2, 0});
  update_ =
      add<Button>({.at = ring_->position(), .visible = false}, ButtonLook{"paketsoal/b_update.png"},
                  [this, updateClick] { updateClick(*this); });
  badge_ = add<Sprite>({.at = Vec2{kRow.width, kRow.height}, .visible = false, .name = "notif"},
                       "paketsoal/notif.png");
}

void PacketRow::setLocked(bool locked) {
  if (locked == lock_->visible()) return;
  lock_->setVisible(locked);
  if (locked) {
    MyHelper::SpriteToGray(icon_);
  } else {
    icon_->setShader(nullptr);
  }
}

void PacketRow::showCheckBox(bool shown) {
  checkBox_->stopActions();
  checkBox_->run(scaleTo(0.25s, shown ? 1.0F : 0.0F, Ease::backOut));
}

void PacketRow::showOutdated() {
  update_->setVisible(true);
  badge_->setVisible(true);
}

void PacketRow::showUpdating() {
  update_->setEnabled(false);
  update_->run(forever(rotateBy(1s, 360)));
  showProgress(0);
}

void PacketRow::showProgress(float percent) {
  ring_->setPercent(percent);
  if (percent >= 100) return showStoredVersion();
  version_->setScale(1);
  version_->setText(percentText(percent));
}

void PacketRow::showUpdated() {
  showStoredVersion();
  badge_->setVisible(false);
  ring_->run(shrink());
  update_->run(shrink(), call([this] { disable(); }));
}

void PacketRow::showStoredVersion() {
  version_->setText("Versi: " + PacketRegistry(runtime().settings()).version(packet()));
  fitLine(version_, kVersion.room);
}

void PacketRow::disable() {
  for (Node* node : std::initializer_list<Node*>{update_, ring_}) {
    node->stopActions();
    node->setScale(1);
  }
  update_->setVisible(false);
  ring_->setPercent(0);
}

}  // namespace lumora
