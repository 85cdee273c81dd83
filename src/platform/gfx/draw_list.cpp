/*
 * Records triangles as flat vertices plus batches, each a run of consecutive vertices with one
 * material and clip. A picture starts with reset, which opens the clip to the whole area; quads
 * and fills in view then end up in addTriangle, or in clear when a fill hides all before it.
 */
#include "platform/gfx/draw_list.h"

namespace lumora {

// Opacity scales the colour as well as alpha, as pixels are premultiplied: a channel of 200 at
// opacity 128 gives 200 * 128 / 255, rounded to 100, with alpha 128.
Pixel inkOf(Color color, float opacity) {
  const float alpha = std::clamp(opacity, 0.0F, kOpaque) / kOpaque;
  const auto scale = [&](float channel) {
    return static_cast<std::uint8_t>(std::lrint(channel * alpha));
  };
  return {scale(color.red), scale(color.green), scale(color.blue), scale(kOpaque)};
}

void DrawList::reset(Size area, float pixelsPerPoint) {
  area_ = area;
  pixelsPerPoint_ = pixelsPerPoint;
  clip_ = {{}, area};
  clearColor_.reset();
  vertices_.clear();
  batches_.clear();
  targets_.clear();
}

// The targets stay, so their strokes are still drawn even when the quads recorded so far are
// dropped.
void DrawList::clear(Pixel color) {
  clearColor_ = color;
  vertices_.clear();
  batches_.clear();
}

bool DrawList::sameCommandsAs(const DrawList& other) const {
  return area_ == other.area_ && pixelsPerPoint_ == other.pixelsPerPoint_ &&
         clearColor_ == other.clearColor_ && batches_ == other.batches_ &&
         vertices_ == other.vertices_ && targets_ == other.targets_;
}

void DrawList::addQuad(const Material& material, const Transform& transform, const Rect& shape,
                       const Rect& part, Pixel color) {
  if (shape.size.empty() || !transform(shape).intersects(clip_)) return;
  // Texture rows run downwards, so the shape's bottom shows the part's far edge.
  addQuad(material,
          {{{transform(Vec2{shape.left(), shape.bottom()}), {part.left(), part.top()}, color},
            {transform(Vec2{shape.right(), shape.bottom()}), {part.right(), part.top()}, color},
            {transform(Vec2{shape.right(), shape.top()}), {part.right(), part.bottom()}, color},
            {transform(Vec2{shape.left(), shape.top()}), {part.left(), part.bottom()}, color}}});
}

void DrawList::addQuad(const Material& material, const std::array<Vertex, 4>& ring) {
  // Going through addTriangle makes the last batch the right one, so the second triangle, which
  // shares the diagonal from corner 0 to 2, can join it unchecked.
  addTriangle(material, {ring[0], ring[1], ring[2]});
  vertices_.insert(vertices_.end(), {ring[0], ring[2], ring[3]});
  batches_.back().vertexCount += 3;
}

void DrawList::addTriangle(const Material& material, const std::array<Vertex, 3>& corners) {
  if (batches_.empty() || batches_.back().material != material || batches_.back().clip != clip_) {
    batches_.push_back({material, clip_, static_cast<int>(vertices_.size()), 0});
  }
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  batches_.back().vertexCount += 3;
}

void DrawList::addFill(const Transform& transform, const Rect& shape, Pixel color) {
  constexpr float kRounding = 0.01F;
  // The slack lets a fill whose edges fall just short through float rounding still count as
  // covering. Intersecting with the clip first keeps a fill under a narrower clip from clearing
  // the whole picture.
  const Rect covered = transform(shape).intersection(clip_).grown(kRounding);
  const bool hidesEverything = color.alpha == kOpaque && transform.upright() &&
                               covered.contains({}) &&
                               covered.contains({area_.width, area_.height});
  if (hidesEverything) {
    clear(color);
  } else {
    addQuad({}, transform, shape, kWholeTexture, color);
  }
}

}  // namespace lumora
