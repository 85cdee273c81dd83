#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/gfx/texture.h"
#include "platform/text/font.h"

namespace lumora {

class Files;

/// The fonts in use, and their rendered glyphs, packed into a few shared textures.
class Fonts {
 public:
  struct Stamp {
    TexturePtr page;  ///< Null for a glyph without ink.
    Rect shape;       ///< In pixels from the pen.
    Rect part;        ///< Of the page.
  };

  explicit Fonts(Files& files) : files_(files) {}

  Font& font(std::string_view path);
  Stamp stamp(Font& font, GlyphId id, float pixelSize, float outline);

 private:
  Stamp pack(const Font::Bitmap& bitmap);
  void turnPage();

  Files& files_;
  std::map<std::string, Font, std::less<>> fonts_;
  std::map<std::tuple<Font*, GlyphId, float, float>, Stamp> stamps_;

  // Glyphs fill the newest page row by row.
  TexturePtr page_;
  int pagesInUse_ = 0;
  int rowTop_ = 0;
  int rowHeight_ = 0;
  int rowEnd_ = 0;
};

}  // namespace lumora
