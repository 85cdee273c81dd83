#pragma once

#include <filesystem>
#include <unordered_map>

#include "platform/gfx/image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace lumora {

using GlyphId = unsigned;

/// One typeface. Its measures are in ems and unhinted, so that text wraps at the same words
/// however large the window is. A font whose file cannot be read has no glyphs.
class Font {
 public:
  struct Glyph {
    GlyphId id = 0;
    float advance = 0;
  };

  /// White ink, and where its top left lies from the pen, in pixels with y upwards.
  struct Bitmap {
    Image image;
    int left = 0;
    int top = 0;
  };

  explicit Font(const std::filesystem::path& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool loaded() const { return face_ != nullptr; }
  float ascent() const { return ascent_; }
  float lineHeight() const { return lineHeight_; }

  /// A character that the font lacks gets a replacement mark.
  Glyph glyph(char32_t character);
  float kerning(GlyphId left, GlyphId right) const;

  /// The glyph at `pixelSize` to the em, grown by `outline` pixels on every side.
  Bitmap render(GlyphId id, float pixelSize, float outline);

 private:
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  float emsPerUnit_ = 0;
  float ascent_ = 1;
  float lineHeight_ = 1;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace lumora
