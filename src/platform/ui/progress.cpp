/*
 * Draws part of a picture, either as a quad cut off at the right or as a fan of triangles around
 * the centre.
 */
#include "platform/ui/progress.h"

#include "platform/gfx/draw_list.h"

namespace lumora {

void ProgressBar::draw(const Brush& brush) {
  // The quad and its texture area shrink by the same share, so the picture is uncovered rather
  // than squashed.
  brush.list.addQuad({.texture = texture().get()}, brush.transform,
                     {{}, {width() * share(), height()}}, {{}, {share(), 1}},
                     inkOf(tint(), brush.opacity));
}

void ProgressRing::draw(const Brush& brush) {
  const Pixel ink = inkOf(tint(), brush.opacity);
  const auto vertexAt = [&](Vec2 fraction) {
    const Vec2 point{fraction.x * width(), fraction.y * height()};
    return Vertex{brush.transform(point), {fraction.x, 1 - fraction.y}, ink};
  };
  // Where a clock's hand at that angle meets the picture's edge.
  const auto edgeAt = [&](float degrees) {
    const Vec2 hand{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
    // Scales the hand until its longer part is 0.5. At 45 degrees both parts are equal, which
    // gives the corner; at 0 it is the middle of the top edge.
    return vertexAt(anchor::kCentre + hand * (0.5F / std::max(std::abs(hand.x), std::abs(hand.y))));
  };

  const float filled = 360 * share();
  // Steps of 45 degrees put a vertex on every corner passed, so each triangle's outer edge runs
  // along one side. At 30 % `filled` is 108, drawn as 0 to 45, 45 to 90 and 90 to 108.
  for (int eighth = 0; eighth < 8; ++eighth) {
    const float from = 45 * static_cast<float>(eighth);
    if (from >= filled) break;
    brush.list.addTriangle({.texture = texture().get()}, {vertexAt(anchor::kCentre), edgeAt(from),
                                                          edgeAt(std::min(from + 45, filled))});
  }
}

}  // namespace lumora
