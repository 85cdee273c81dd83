#pragma once

#include "platform/scene/sprite.h"
#include "platform/text/label.h"

namespace lumora {

/// Takes typing, at the end of its text, once it has been tapped. The end is always kept in view.
/// With a wrap width in its style the text runs over several lines.
class TextField : public NineSlice {
 public:
  TextField(std::string background, Size size, const TextStyle& style);

  const std::string& text() const { return label_->text(); }
  bool hasFocus() const;
  void focus();

  void insert(std::string_view text);
  void onKey(Key key);

  bool takesTouches() const override { return true; }
  void onTouch(const Touch& touch) override;

 private:
  void show(std::string text);
  void blink();

  Label* label_;
  Node* caret_;
};

}  // namespace lumora
