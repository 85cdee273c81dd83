#pragma once

#include "platform/scene/sprite.h"
#include "platform/text/label.h"

namespace lumora {

/// A button's pictures. Without a pressed one it darkens; without a disabled one it stays as it is.
struct ButtonLook {
  std::string normal = {};
  std::string pressed = {};
  std::string disabled = {};

  /// Those that it names, for decoding ahead.
  std::vector<std::string> pictures() const;
};

/// Clicks when a finger that landed on it lifts on it. A menu is a plain node holding buttons.
class Button : public Sprite {
 public:
  explicit Button(ButtonLook look, std::function<void()> onClick = {});

  const ButtonLook& look() const { return look_; }
  void setLook(ButtonLook look);

  void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
  /// Hears when a press begins and whether it is cancelled or ends in a click, before the click.
  void setOnPress(std::function<void(TouchPhase)> onPress) { onPress_ = std::move(onPress); }

  /// Writes `text` in the middle of the button, in place of an earlier title.
  Label* setTitle(std::string text, const TextStyle& style);
  /// Null until a title is set.
  Label* title() const { return title_; }

  void setEnabled(bool enabled) override;
  bool takesTouches() const override { return true; }
  void onTouch(const Touch& touch) override;

 protected:
  /// A button that shows `face` rather than the pictures of `look`, which its children may show.
  Button(ButtonLook look, std::function<void()> onClick, std::shared_ptr<Texture> face);

  void draw(const Brush& brush) override;
  /// Shows the picture of `look` that the state calls for.
  virtual void showPicture(const std::string& picture) { setPicture(picture); }
  bool isPressed() const { return pressed_; }
  /// How a button without a pressed picture looks while it is pressed.
  static Color darker(Color color);

 private:
  void showState();

  ButtonLook look_;
  std::function<void()> onClick_;
  std::function<void(TouchPhase)> onPress_;
  Label* title_ = nullptr;
  std::optional<std::int64_t> finger_;
  bool pressed_ = false;
};

}  // namespace lumora
