/*
 * Draws a texture over a node's box in one of three ways: trimmed to its inked part, cut into nine
 * parts of which the corners keep their shape, or repeated as tiles. The texture and the node's
 * size are held apart, so either can change without the other, and the drawing scales one to the
 * other.
 */
#include "platform/scene/sprite.h"

#include "platform/gfx/draw_list.h"
#include "platform/gfx/texture_cache.h"
#include "platform/runtime.h"

namespace lumora {
namespace {

void drawSliced(const Brush& brush, const Material& material, Size size, Pixel ink) {
  // Corners shrink, in proportion, only when two of them would not fit.
  const Size third = material.texture->size() * (1.0F / 3);
  // A picture 90 points square has corners of 30. In an area 40 wide and 100 high two of them need
  // 60, so both sides shrink by 2/3 to 20 and the middle column is left with no width.
  const Size corner = third * std::min(1.0F, (third * 2).scaleToFit(size));
  const std::array xs{0.0F, corner.width, size.width - corner.width, size.width};
  const std::array ys{0.0F, corner.height, size.height - corner.height, size.height};
  constexpr std::array kCuts{0.0F, 1.0F / 3, 2.0F / 3, 1.0F};

  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const Rect shape = Rect::between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
      // The picture's rows count from its top but the node's from its bottom, so row 0 takes the
      // cuts from 2/3 to 1.
      const Rect part =
          Rect::between({kCuts[column], kCuts[2 - row]}, {kCuts[column + 1], kCuts[3 - row]});
      brush.list.addQuad(material, brush.transform, shape, part, ink);
    }
  }
}

/// Leaves the empty margins out: blending them is most of what a software driver would spend.
/// The picture covers `size`, which is its own unless it has fewer pixels than it stands for.
void drawTrimmed(const Brush& brush, const Material& material, Size size, Pixel ink) {
  const Size whole = material.texture->size();
  const Rect& inked = material.texture->inkBounds();
  // In a picture 100 high with ink from 10 to 80, the part starts at 0.2 from the top and is 0.7
  // high.
  const Rect part{{inked.left() / whole.width, 1 - inked.top() / whole.height},
                  {inked.size.width / whole.width, inked.size.height / whole.height}};
  const Vec2 scale{size.width / whole.width, size.height / whole.height};
  const Rect shape{{inked.left() * scale.x, inked.bottom() * scale.y},
                   {inked.size.width * scale.x, inked.size.height * scale.y}};
  brush.list.addQuad(material, brush.transform, shape, part, ink);
}

}  // namespace

Sprite::Sprite(std::string picture) : Sprite(runtime().textures().builtIn(picture)) {
  picture_ = std::move(picture);
}

// The base is built before the members, so the size is read before the texture is moved away. The
// texture must not be null.
Sprite::Sprite(std::shared_ptr<Texture> texture, std::string picture)
    : Node(texture->size()), picture_(std::move(picture)), texture_(std::move(texture)) {
  setAnchor(anchor::kCentre);
}

void Sprite::setPicture(std::string picture) {
  // Only names are compared: a texture put in by setTexture stays when the same name is set again.
  if (picture == picture_) return;
  picture_ = std::move(picture);
  texture_ = runtime().textures().builtIn(picture_);
  if (!sliced_) setSize(texture_->size());
}

Action Sprite::showFrames(const std::vector<std::string>& pictures, Seconds each) {
  std::vector<Action> steps;
  for (const std::string& picture : pictures) {
    // Each step holds its own copy of the name, so the caller's list may go before the action
    // runs.
    steps.push_back(call([this, picture] { setPicture(picture); }));
    steps.push_back(wait(each));
  }
  return sequence(std::move(steps));
}

void Sprite::sliceTo(Size size) {
  sliced_ = true;
  setSize(size);
}

void Sprite::drawTinted(const Brush& brush, Color tint) {
  const Material material{.texture = texture_.get(), .shader = shader_.get()};
  const Pixel ink = inkOf(tint, brush.opacity);
  if (sliced_) {
    drawSliced(brush, material, size(), ink);
  } else {
    drawTrimmed(brush, material, size(), ink);
  }
}

void TiledSprite::draw(const Brush& brush) {
  const Size tile = texture()->size();
  Vec2 offset = offset_;
  if (wholePixels_) {
    const float pixels = brush.list.pixelsPerPoint();
    // At 2 pixels to the point, an offset of 1.3 is 2.6 pixels, which rounds to 3 and gives 1.5
    // points.
    offset = {std::round(offset.x * pixels) / pixels, std::round(offset.y * pixels) / pixels};
  }
  // The part may reach past 1, which is what repeats the picture: 320 points over a tile of 128
  // make 2.5 repeats.
  const Rect part{{offset.x / tile.width, offset.y / tile.height},
                  {width() / tile.width, height() / tile.height}};
  brush.list.addQuad({.texture = texture().get(), .repeating = true}, brush.transform, box(), part,
                     inkOf(tint(), brush.opacity));
}

}  // namespace lumora
