#pragma once

#include "platform/ui/button.h"

namespace lumora {

/// A button whose pictures a data file names. Each is a child of the button, added as
/// `addPicture` adds it, so one that came from a server is decoded by the decoding workers at the
/// size it is drawn at, and one larger than `place` is fitted into it. The button takes the size of
/// its normal picture.
class PictureButton : public Button {
 public:
  PictureButton(ButtonLook look, std::function<void()> onClick, Size place);

 protected:
  void draw(const Brush& brush) override;
  void showPicture(const std::string& picture) override;

 private:
  struct Face {
    std::string picture;
    Sprite* node;
  };

  /// The normal picture first.
  std::vector<Face> faces_;
  Sprite* shown_ = nullptr;
};

}  // namespace lumora
