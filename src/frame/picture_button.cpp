/*
 * Draws a button whose pictures are named by data, with one child sprite for each. The constructor
 * stacks them, `showPicture` picks one, and `draw` settles which are visible, since a downloaded
 * picture may get its pixels later. The button's own texture is a mere 1 x 1 image.
 */
#include "frame/picture_button.h"

#include "frame/look.h"
#include "platform/gfx/texture.h"
#include "platform/scene/outside_picture.h"

namespace lumora {
namespace {

bool hasPixels(const Sprite& face) {
  const auto* outside = dynamic_cast<const OutsidePicture*>(&face);
  return outside == nullptr || outside->hasPixels();
}

}  // namespace

PictureButton::PictureButton(ButtonLook look, std::function<void()> onClick, Size place)
    : Button(std::move(look), std::move(onClick), std::make_shared<Texture>(Image(1, 1))) {
  for (const std::string& picture : Button::look().pictures()) {
    // A look may name one picture for several states; it gets a single sprite.
    if (std::ranges::any_of(faces_, [&](const Face& face) { return face.picture == picture; })) {
      continue;
    }
    Sprite* node = addPicture(*this, {.visible = faces_.empty()}, picture, place);
    faces_.push_back({picture, node});
  }
  shown_ = faces_.front().node;
  // The first picture sets the button's size, and the others are centred on it, whatever their own
  // size.
  setSize(shown_->size());
  for (const Face& face : faces_) face.node->setPosition(size().centre());
}

void PictureButton::showPicture(const std::string& picture) {
  const auto face =
      std::ranges::find_if(faces_, [&](const Face& known) { return known.picture == picture; });
  // A name that is not among the faces falls back to the normal picture.
  shown_ = face != faces_.end() ? face->node : faces_.front().node;
  shown_->setVisible(true);
}

void PictureButton::draw(const Brush& /*brush*/) {
  // The normal picture stays under another until that one has pixels to show.
  Sprite* normal = faces_.front().node;
  for (const Face& face : faces_) {
    face.node->setVisible(face.node == shown_ || (face.node == normal && !hasPixels(*shown_)));
  }
  // Darkening stands in for a pressed picture, so it applies only when the look names none.
  const bool darkens = isPressed() && look().pressed.empty();
  normal->setTint(darkens ? darker(tint()) : tint());
}

}  // namespace lumora
