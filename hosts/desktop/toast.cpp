/*
 * Builds short notices as nodes in the director's overlay, where a chain of actions fades each one
 * in, holds it and removes it. Both public functions go through `addToast`, which keeps one toast
 * up at a time by finding the earlier one by name. The saved picture is added to the toast after
 * it is built, in headroom reserved above the text.
 */
#include "desktop/toast.h"

#include "frame/look.h"
#include "frame/motions.h"
#include "platform/gfx/texture.h"
#include "platform/runtime.h"
#include "platform/scene/director.h"
#include "platform/scene/sprite.h"
#include "platform/storage/files.h"
#include "platform/text/label.h"

namespace lumora::desktop {
namespace {

constexpr const char* kName = "toast";
constexpr float kPadding = 28;
constexpr float kAboveBottom = 140;
constexpr Size kPictureRoom{360, 480};
constexpr Color kInk{74, 36, 16};
constexpr TextStyle kText{.font = kTextFont, .size = 32, .wrapWidth = 620, .align = Align::centre};

/// Replaces the toast that is up by one with `headroom` above its text.
Node* addToast(const std::string& text, float headroom, Seconds stay) {
  Director& director = runtime().director();
  if (Node* earlier = director.overlay().child(kName)) earlier->removeFromParent();

  const Size words = Label::measure(text, kText);
  // The subtraction counts from the overlay's middle: with an area 1280 high, the toast's bottom
  // edge lies at 140 - 640 = -500.
  auto* toast = director.overlay().add<NineSlice>(
      {.at = Vec2{0, kAboveBottom - director.area().height / 2},
       .anchor = anchor::kBottom,
       .opacity = 0,
       .tint = kInk,
       .name = kName},
      "bermain/bx.png", Size{words.width + 2 * kPadding, words.height + headroom + 2 * kPadding});
  toast->add<Label>({.at = Vec2{kPadding, kPadding}, .anchor = anchor::kBottomLeft}, text, kText);
  toast->fadeChildrenToo();
  toast->run(fadeIn(0.2s), wait(stay), fadeOut(0.4s), removeSelf());
  return toast;
}

}  // namespace

void showToast(const std::string& text) {
  addToast(text, 0, 2.5s);
}

void showSavedPicture(const std::string& path) {
  // An unreadable file is decoded as empty text. Without an image the toast still names the path,
  // but reserves no headroom.
  auto image = decodeImage(readFile(path).value_or(""));
  Node* toast =
      addToast("Gambar disimpan di\n" + path, image ? kPictureRoom.height + kPadding : 0, 6s);
  if (!image) return;

  const auto picture = std::make_shared<Texture>(std::move(*image));
  // Hangs from one padding below the top edge. A 720 by 1280 picture is scaled by 0.375 to 270 by
  // 480, which fills the height of the room.
  toast->add<Sprite>({.at = Vec2{toast->width() / 2, toast->height() - kPadding},
                      .anchor = anchor::kTop,
                      .scale = picture->size().scaleToFit(kPictureRoom)},
                     picture);
}

}  // namespace lumora::desktop
