/*
 * Reads a typeface through FreeType. Measures are taken in the font's own units and scaled by
 * emsPerUnit_, so they hold for every pixel size; only render() sets a size on the face. glyph()
 * turns a character into the id that kerning() and render() take, and remembers the result.
 */
#include "platform/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>

#include "platform/text/characters.h"

namespace lumora {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos fixedPoint(float pixels) {
  return std::lround(pixels * 64);
}

// Replaces `shape` with its outer border, `outline` pixels further out. Without a stroker the
// shape stays as it was and is rendered plain.
void grow(FT_Library library, FT_Glyph& shape, float outline) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, fixedPoint(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                 0);
  FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/0, /*destroy=*/1);
  FT_Stroker_Done(stroker);
}

Font::Bitmap copyOf(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  Image image(static_cast<int>(source.width), static_cast<int>(source.rows));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Rows lie `pitch` bytes apart, which can be more than the width. Equal values in all four
      // channels make white with premultiplied alpha.
      const std::uint8_t coverage = source.buffer[y * source.pitch + x];
      image.at(x, y) = {coverage, coverage, coverage, coverage};
    }
  }
  return {std::move(image), glyph.left, glyph.top};
}

}  // namespace

Font::Font(const std::filesystem::path& file) {
  if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, file.c_str(), 0, &face_) != 0) {
    // loaded() tests this pointer. The defaults remain, so an unreadable font still has a line
    // height of 1 em.
    face_ = nullptr;
    return;
  }
  emsPerUnit_ = 1.0F / static_cast<float>(face_->units_per_EM);
  ascent_ = static_cast<float>(face_->ascender) * emsPerUnit_;
  // The descender is negative below the baseline: 800 and -200 in an em of 1000 units give 1 em.
  lineHeight_ = static_cast<float>(face_->ascender - face_->descender) * emsPerUnit_;
}

Font::~Font() {
  // This also frees the face that the library opened.
  FT_Done_FreeType(library_);
}

Font::Glyph Font::glyph(char32_t character) {
  if (!loaded()) return {};
  if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;

  const GlyphId id = FT_Get_Char_Index(face_, character);
  // Id 0 means that the font lacks the character. The search goes on to U+FFFD and then to "?",
  // which is accepted even with id 0, so the recursion ends.
  if (id == 0 && character != U'?') {
    return glyph(character == kReplacementCharacter ? U'?' : kReplacementCharacter);
  }
  FT_Fixed advance = 0;
  FT_Get_Advance(face_, id, FT_LOAD_NO_SCALE, &advance);
  return glyphs_[character] = {id, static_cast<float>(advance) * emsPerUnit_};
}

float Font::kerning(GlyphId left, GlyphId right) const {
  FT_Vector offset{};
  if (loaded()) FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &offset);
  return static_cast<float>(offset.x) * emsPerUnit_;
}

Font::Bitmap Font::render(GlyphId id, float pixelSize, float outline) {
  FT_Glyph shape = nullptr;
  // Without a resolution FreeType assumes 72 dots per inch, so a point is a pixel and pixelSize is
  // the em in pixels.
  if (!loaded() || FT_Set_Char_Size(face_, 0, fixedPoint(pixelSize), 0, 0) != 0 ||
      FT_Load_Glyph(face_, id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face_->glyph, &shape) != 0) {
    return {};
  }
  if (outline > 0) grow(library_, shape, outline);

  Bitmap bitmap;
  // On success the bitmap takes the place of `shape` and the outline is freed; on failure `shape`
  // is untouched. One FT_Done_Glyph() suits both cases.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
    bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
  }
  FT_Done_Glyph(shape);
  return bitmap;
}

}  // namespace lumora
