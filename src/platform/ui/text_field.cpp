/*
 * Edits text at its end only. Typing and backspace build a new string and pass it to show(), which
 * lays it out and moves the label so that the caret stays in view; blink() then restarts the
 * caret. Focus is held by the director, and the field asks for it instead of keeping a flag.
 */
#include "platform/ui/text_field.h"

#include "platform/runtime.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/director.h"
#include "platform/text/characters.h"

namespace lumora {
namespace {

constexpr float kPadding = 10;
constexpr float kCaretWidth = 3;
constexpr std::size_t kMostBytes = 2000;
constexpr const char* kBlink = "blink";

}  // namespace

// The caret is a child of the label, so the label must be made first; the members' order ensures
// that.
TextField::TextField(std::string background, Size size, const TextStyle& style)
    : NineSlice(std::move(background), size),
      label_(add<Label>({.anchor = anchor::kBottomLeft}, "", style)),
      caret_(label_->add<ColorLayer>({.anchor = Vec2{0, 0.2F}, .visible = false}, style.color,
                                     Size{kCaretWidth, style.size})) {
  clipChildren();
  fadeChildrenToo();
  show("");
}

bool TextField::hasFocus() const {
  return runtime().director().focus() == this;
}

void TextField::focus() {
  runtime().director().setFocus(this);
  blink();
}

void TextField::insert(std::string_view text) {
  std::string longer = label_->text();
  for (const std::string_view character : splitCharacters(text)) {
    // Drops control characters, line breaks among them. The cast keeps bytes above 127 from
    // counting as negative.
    const bool printable = static_cast<unsigned char>(character[0]) >= ' ';
    // Checked for each whole character, so none is cut in two: at 1998 bytes one of three bytes is
    // dropped, but one of a single byte still fits.
    if (printable && longer.size() + character.size() <= kMostBytes) longer += character;
  }
  show(std::move(longer));
  blink();
}

void TextField::onKey(Key key) {
  if (key == Key::enter) runtime().director().setFocus(nullptr);
  if (key == Key::backspace && !text().empty()) {
    // Takes off the whole last character, which may be several bytes.
    show(text().substr(0, text().size() - splitCharacters(text()).back().size()));
    blink();
  }
}

void TextField::onTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::began) focus();
}

void TextField::show(std::string text) {
  label_->setText(std::move(text));
  const Vec2 end = label_->endOfText();
  caret_->setPosition(end);

  const bool overflows = label_->height() > height() && label_->style().wrapWidth > 0;
  // In a field 300 wide, text ending at 350 moves to -60, which puts the caret at 290. Wrapped
  // text that is too tall sits on the bottom edge, so its last line shows.
  label_->setPosition({std::min(kPadding, width() - kPadding - end.x),
                       overflows ? 0 : (height() - label_->height()) / 2});
}

void TextField::blink() {
  caret_->setVisible(true);
  everyFrame(kBlink, [this, shown = Seconds::zero()](Seconds dt) mutable {
    shown += dt;
    // Lit for the first 0.6 s of each second, counted from the latest call of blink(). Without
    // focus this hides the caret before the task ends.
    caret_->setVisible(hasFocus() && std::fmod(shown.count(), 1.0F) < 0.6F);
    if (!hasFocus()) unschedule(kBlink);
  });
}

}  // namespace lumora
