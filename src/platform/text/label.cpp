/*
 * Draws a text as quads cut from the shared glyph pages. layOut() replaces the whole Lettering
 * when the text or style changes, with positions in points and no stamps yet. draw() makes the
 * stamps once it knows the pixels per point, and again whenever that scale changes.
 */
#include "platform/text/label.h"

#include "platform/gfx/draw_list.h"
#include "platform/runtime.h"
#include "platform/text/fonts.h"
#include "platform/text/text_layout.h"

namespace lumora {

struct Label::Lettering {
  TextLayout layout;
  float pixelsPerPoint = 0;  // Of the stamps; 0 until the label is first in view.
  std::vector<Fonts::Stamp> outlines;
  std::vector<Fonts::Stamp> letters;

  std::vector<Fonts::Stamp> stamp(const TextStyle& style, float outline) const {
    Fonts& fonts = runtime().fonts();
    Font& font = fonts.font(style.font);
    std::vector<Fonts::Stamp> stamps;
    stamps.reserve(layout.glyphs.size());
    for (const auto& [id, pen] : layout.glyphs) {
      auto stamp = fonts.stamp(font, id, style.size * pixelsPerPoint, outline * pixelsPerPoint);
      // Each pen position is rounded by itself: 10.3 points at a scale of 1.5 are 15.45 pixels and
      // become 15.
      stamp.shape.origin += wholePixels(pen * pixelsPerPoint);
      // Glyphs without ink, such as spaces, are dropped, so there may be fewer stamps than glyphs.
      if (stamp.page) stamps.push_back(std::move(stamp));
    }
    return stamps;
  }

  static Vec2 wholePixels(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }
};

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
  setAnchor(anchor::kCentre);
  layOut();
}

// Defined here because destroying lettering_ needs the complete Lettering.
Label::~Label() = default;

Size Label::measure(std::string_view text, const TextStyle& style) {
  return layOutText(runtime().fonts().font(style.font), text, style).size;
}

void Label::setText(std::string text) {
  // An equal text keeps its layout and stamps.
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Label::setStyle(const TextStyle& style) {
  style_ = style;
  layOut();
}

Vec2 Label::endOfText() const {
  return lettering_->layout.end;
}

void Label::layOut() {
  // A new Lettering has a scale of 0, which makes the next draw() stamp the glyphs afresh.
  lettering_ = std::make_unique<Lettering>();
  lettering_->layout = layOutText(runtime().fonts().font(style_.font), text_, style_);
  setSize(lettering_->layout.size);
}

void Label::draw(const Brush& brush) {
  DrawList& list = brush.list;
  // Ink and outlines can reach beyond the box, hence the margin of one font size. Leaving here
  // also spares labels out of view the rendering of their glyphs.
  if (!brush.transform(box().grown(style_.size)).intersects(list.clip())) return;

  const float scale = list.pixelsPerPoint();
  Lettering& lettering = *lettering_;
  if (lettering.pixelsPerPoint != scale) {
    lettering.pixelsPerPoint = scale;
    lettering.letters = lettering.stamp(style_, 0);
    if (style_.outline.width > 0)
      lettering.outlines = lettering.stamp(style_, style_.outline.width);
  }

  // Starting on a whole pixel puts every stamp on the window's pixels, which keeps it sharp.
  Transform fromPixels = brush.transform * Transform{{1 / scale, 0}, {0, 1 / scale}, {}};
  // At a scale of 2 an origin of 10.3 is 20.6 pixels, rounds to 21 and goes back as 10.5.
  fromPixels.origin = Lettering::wholePixels(fromPixels.origin * scale) * (1 / scale);

  const auto paint = [&](const std::vector<Fonts::Stamp>& stamps, Color color) {
    const Pixel ink = inkOf(color, brush.opacity);
    for (const auto& [page, shape, part] : stamps) {
      list.addQuad({.texture = page.get()}, fromPixels, shape, part, ink);
    }
  };
  // All outlines go first; painted letter by letter, an outline would cover the edge of the letter
  // before it.
  paint(lettering.outlines, style_.outline.color);
  paint(lettering.letters, style_.color);
}

}  // namespace lumora
