/*
 * Hands out fonts by path, and rendered glyphs as parts of shared texture pages. stamp() looks up
 * font, glyph, size and outline together; on a miss it renders the glyph and pack() places it in
 * the current row, a new row or a new page. The keys hold the addresses of fonts, which stay valid
 * because std::map does not move its elements.
 */
#include "platform/text/fonts.h"

#include "platform/storage/files.h"

namespace lumora {
namespace {

constexpr int kPageSide = 512;
constexpr int kMostPages = 12;

/// Filtering reads one pixel beyond a glyph, which must not be its neighbour's.
Image withClearBorder(const Image& image) {
  Image framed(image.width + 2, image.height + 2);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) framed.at(x + 1, y + 1) = image.at(x, y);
  }
  return framed;
}

Rect rectOf(int x, int y, int width, int height, float unit = 1) {
  return {Vec2{static_cast<float>(x), static_cast<float>(y)} * unit,
          Size{static_cast<float>(width), static_cast<float>(height)} * unit};
}

}  // namespace

Font& Fonts::font(std::string_view path) {
  if (const auto known = fonts_.find(path); known != fonts_.end()) return known->second;

  const std::string name(path);
  Font& font = fonts_.try_emplace(name, files_.fullPath(name).value_or("")).first->second;
  // A font that failed to load stays in the map, so it is reported on the first request only.
  if (!font.loaded()) files_.reportMissingAsset(name);
  return font;
}

Fonts::Stamp Fonts::stamp(Font& font, GlyphId id, float pixelSize, float outline) {
  const std::tuple key{&font, id, pixelSize, outline};
  if (const auto known = stamps_.find(key); known != stamps_.end()) return known->second;

  // pack() may clear stamps_ when it turns the page, so the new entry is added after it returns.
  Stamp stamp = pack(font.render(id, pixelSize, outline));
  stamps_[key] = stamp;
  return stamp;
}

Fonts::Stamp Fonts::pack(const Font::Bitmap& bitmap) {
  Image image = withClearBorder(bitmap.image);
  const int width = image.width;
  const int height = image.height;
  // The limit includes the border, so ink may be up to 510 pixels wide or high. A stamp without a
  // page is remembered as well.
  if (bitmap.image.pixels.empty() || width > kPageSide || height > kPageSide) return {};

  // At rowEnd_ 500 a width of 20 would reach 520, so a new row starts. This comes before the page
  // test, which needs the new rowTop_.
  if (rowEnd_ + width > kPageSide) {
    rowTop_ += rowHeight_;
    rowEnd_ = rowHeight_ = 0;
  }
  if (!page_ || rowTop_ + height > kPageSide) turnPage();

  // The stamp ends in the middle of the border, where the ink has just faded out.
  constexpr float kUnit = 1.0F / kPageSide;
  // With y upwards the origin is the lower edge: top 10 and 12 rows of ink make a height of 14 and
  // start at -3, before the trimming.
  Stamp stamp{page_, rectOf(bitmap.left - 1, bitmap.top + 1 - height, width, height).grown(-0.5F),
              rectOf(rowEnd_, rowTop_, width, height, kUnit).grown(-kUnit / 2)};
  page_->write(rowEnd_, rowTop_, std::move(image));
  rowEnd_ += width;
  rowHeight_ = std::max(rowHeight_, height);
  return stamp;
}

void Fonts::turnPage() {
  if (pagesInUse_ == kMostPages) {
    // Labels keep the pages that they show; the rest go.
    stamps_.clear();
    pagesInUse_ = 0;
  }
  page_ = std::make_shared<Texture>(kPageSide, kPageSide);
  ++pagesInUse_;
  rowTop_ = rowHeight_ = rowEnd_ = 0;
}

}  // namespace lumora
