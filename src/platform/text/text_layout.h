#pragma once

#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/text/font.h"
#include "platform/text/text_style.h"

namespace lumora {

struct PlacedGlyph {
  GlyphId id;
  Vec2 pen;  ///< On the baseline, in points from the bottom left of the text.
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  ///< Without the blanks.
  Size size;
  Vec2 end;  ///< Where the next character would go.
};

/// Breaks lines at "\n" and, with a wrap width, between words. A word that is wider than a whole
/// line is broken where the line ends.
TextLayout layOutText(Font& font, std::string_view text, const TextStyle& style);

}  // namespace lumora
