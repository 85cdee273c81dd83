/*
 * Builds an answer from an optional text, an optional picture above it and an icon at the left, in
 * a background that grows with them. The button's base handles the background's states; the icon
 * is switched separately, through the press handler and on a change of highlight. The highlight is
 * kept here because the icon needs it after each press.
 */
#include "practice/answer_button.h"

#include "frame/look.h"
#include "frame/my_helper.h"

namespace lumora {
namespace {

constexpr Size kSmallest{650, 120};
constexpr float kPadding = 40;
constexpr float kIconX = 60;
constexpr float kContentLeft = 114;
constexpr float kContentWidth = 450;
constexpr float kUnderPicture = 10;
constexpr TextStyle kText{
    .font = kTextFont, .size = 36, .color = kBlack, .wrapWidth = kContentWidth};

/// The places that have an icon of their own. Later ones get their sign written on a blank icon.
constexpr int kDrawnIcons = 6;
constexpr int kLetters = 26;
constexpr TextStyle kIconText{.font = kTitleFont, .size = 48};

ButtonLook lookOf(AnswerButton::Highlight highlight) {
  using enum AnswerButton::Highlight;
  const char* pressed = "bermain/btn_pilihan_pressed.png";
  // A chosen answer uses the pressed picture as its normal one, so it looks held down after the
  // finger lifts.
  return {highlight == right    ? "bermain/btn_pilihan_benar.png"
          : highlight == chosen ? pressed
                                : "bermain/btn_pilihan_normal.png",
          pressed, "bermain/btn_pilihan_disable.png"};
}

}  // namespace

AnswerButton::AnswerButton(const Answer& answer, int code, int place)
    : Button(lookOf(Highlight::none)), code_(code) {
  setName(MyHelper::ToString(code));

  Label* text = nullptr;
  if (!answer.text.empty()) {
    text = add<Label>({.anchor = anchor::kLeft, .name = "teks"}, answer.text, kText);
  }
  Sprite* picture = nullptr;
  if (!answer.image.empty()) {
    picture = addPicture(*this, {.name = answer.image}, answer.image);
    // Shrunk before its bounds are read below, so that the layout uses the height it ends up with.
    picture->shrinkToWidth(kContentWidth);
  }

  const float textHeight = text != nullptr ? text->height() : 0;
  const float pictureHeight = picture != nullptr ? picture->bounds().size.height : 0;
  const float content = textHeight + (picture != nullptr ? pictureHeight + kUnderPicture : 0);
  // The size is settled before anything is placed, since the positions below and the icon's come
  // from height(). A text of 80 and a picture of 200 make 290, and a button of 330; the text then
  // goes to 165 - 105 = 60 and the picture to 165 + 45 = 210.
  sliceTo({kSmallest.width, std::max(kSmallest.height, content + kPadding)});

  const float middle = height() / 2;
  if (text != nullptr) {
    text->setPosition({kContentLeft, middle - (pictureHeight + kUnderPicture) / 2});
  }
  if (picture != nullptr) {
    picture->setPosition(
        {kContentLeft + kContentWidth / 2, middle + (textHeight + kUnderPicture) / 2});
  }
  addIcon(place);
}

void AnswerButton::addIcon(int place) {
  // Places count from 0 and files from 1: place 5 uses icon 6. Place 6 gets a blank icon with G,
  // place 25 one with Z, and place 26 one with 27.
  const bool drawn = place < kDrawnIcons;
  iconStem_ = "bermain/btn_" + (drawn ? MyHelper::ToString(place + 1) : "blank");
  icon_ = add<Sprite>({.at = Vec2{kIconX, height() / 2}}, iconStem_ + "_normal.png");
  if (!drawn) {
    const std::string sign = place < kLetters ? std::string(1, static_cast<char>('A' + place))
                                              : MyHelper::ToString(place + 1);
    icon_->add<Label>({.at = icon_->size().centre()}, sign, kIconText);
  }
  // This takes the button's one press handler; setting another would stop the icon from following
  // presses. A click and a cancelled press both restore it.
  setOnPress([this](TouchPhase phase) { showIcon(phase == TouchPhase::began); });
}

void AnswerButton::showIcon(bool pressed) {
  const bool down = pressed || highlight_ == Highlight::chosen;
  icon_->setPicture(iconStem_ + (down ? "_pressed.png" : "_normal.png"));
}

void AnswerButton::highlight(Highlight highlight) {
  // Stored before showIcon() is called, which reads it.
  highlight_ = highlight;
  setLook(lookOf(highlight));
  showIcon(false);
}

void AnswerButton::ruleOut() {
  icon_->setVisible(false);
  // Also switches the background to its disabled picture.
  setEnabled(false);
}

}  // namespace lumora
