/*
 * Stamps are recorded into an offscreen target made by the first stamp, and drawing the node lays
 * that target's texture over its box.
 */
#include "platform/scene/canvas.h"

#include "platform/gfx/render_target.h"

namespace lumora {

Canvas::Canvas(Size size) : Node(size) {
  setAnchor(anchor::kCentre);
}

Canvas::~Canvas() = default;

void Canvas::stamp(const Stamp& stamp, Vec2 point) {
  if (!sheet_) sheet_ = std::make_unique<RenderTarget>(size(), 1);
  // The quad gets a raw pointer, so each picture is held here, once however often it is stamped.
  if (std::ranges::find(pictures_, stamp.picture) == pictures_.end()) {
    pictures_.push_back(stamp.picture);
  }
  const Size size = stamp.picture->size() * stamp.scale;
  sheet_->pending().addQuad({.texture = stamp.picture.get(), .blend = stamp.blend}, {},
                            {point - size.centre(), size}, kWholeTexture,
                            inkOf(stamp.color, kOpaque));
}

void Canvas::clear() {
  // The next stamp makes a new sheet.
  sheet_.reset();
}

void Canvas::draw(const Brush& brush) {
  if (!sheet_) return;
  brush.list.dependOn(*sheet_);
  brush.list.addQuad({.texture = &sheet_->texture()}, brush.transform, box(), kWholeTexture,
                     inkOf(tint(), brush.opacity));
}

}  // namespace lumora
