/*
 * Turns a string into glyphs with pen positions. Characters first become cells whose distances are
 * already scaled to the text size; lines are then cut from them greedily as index ranges, and a
 * last pass walks a pen along each range. Both walks leave out the kerning of a line's first cell,
 * so that the measured width matches the drawn one.
 */
#include "platform/text/text_layout.h"

#include "platform/text/characters.h"

namespace lumora {
namespace {

/// As wide as a space, but part of its word. Not every font has a glyph for it.
constexpr char32_t kNoBreakSpace = U'\u00a0';

struct Cell {
  GlyphId id = 0;
  float kerning = 0;  // Towards the cell before it.
  float advance = 0;
  bool blank = false;
  bool endsLine = false;
};

struct Line {
  std::size_t begin;
  std::size_t end;
  float width;
};

std::vector<Cell> measure(Font& font, std::string_view text, float size) {
  std::vector<Cell> cells;
  cells.reserve(text.size());
  for (const char32_t character : decodeUtf8(text)) {
    if (character == U'\r') continue;
    if (character == U'\n') {
      cells.push_back({.endsLine = true});
      continue;
    }
    const bool blank = character <= U' ';
    const Font::Glyph glyph = font.glyph(blank || character == kNoBreakSpace ? U' ' : character);
    const float kerning = cells.empty() ? 0 : font.kerning(cells.back().id, glyph.id);
    cells.push_back({glyph.id, kerning * size, glyph.advance * size, blank});
  }
  return cells;
}

/// The line that starts at `begin`, and where the one after it starts.
std::pair<Line, std::size_t> takeLine(const std::vector<Cell>& cells, std::size_t begin,
                                      float wrapWidth) {
  // The last break that fits; it ends before the blanks, so spaces at a wrap add no width. With
  // cells 10 wide and a wrap width of 50, "abc def" overflows at the e: the line is cells 0 to 2,
  // 30 wide, and the next starts at 4.
  std::optional<Line> upToLastWord;
  std::size_t wordStart = begin;
  float width = 0;
  std::size_t at = begin;
  for (; at < cells.size() && !cells[at].endsLine; ++at) {
    const Cell& cell = cells[at];
    const float next = width + (at == begin ? 0 : cell.kerning) + cell.advance;
    if (cell.blank) {
      if (at > wordStart) upToLastWord = {begin, at, width};
      wordStart = at + 1;
    } else if (wrapWidth > 0 && next > wrapWidth && at > begin) {
      if (upToLastWord) return {*upToLastWord, wordStart};
      // One word fills the line, so it is split. As `at` is past `begin`, the line has at least
      // one cell and the caller's loop advances.
      return {{begin, at, width}, at};
    }
    width = next;
  }
  return {{begin, at, width}, at + 1};
}

}  // namespace

TextLayout layOutText(Font& font, std::string_view text, const TextStyle& style) {
  const std::vector<Cell> cells = measure(font, text, style.size);
  std::vector<Line> lines;
  float widest = 0;
  // `<=` gives empty text, or text that ends in a newline, an empty last line. For that line
  // takeLine returns size + 1, which ends the loop.
  for (std::size_t begin = 0; begin <= cells.size();) {
    const auto [line, next] = takeLine(cells, begin, style.wrapWidth);
    lines.push_back(line);
    widest = std::max(widest, line.width);
    begin = next;
  }

  const float pitch = std::round(font.lineHeight() * style.size) + style.lineSpacing;
  TextLayout layout;
  layout.size = {style.wrapWidth > 0 ? style.wrapWidth : widest,
                 pitch * static_cast<float>(lines.size()) - style.lineSpacing};
  layout.glyphs.reserve(cells.size());

  // Heights count upwards, so the first line has the highest baseline.
  float baseline = layout.size.height - std::round(font.ascent() * style.size);
  for (const Line& line : lines) {
    Vec2 pen{style.align == Align::centre ? (layout.size.width - line.width) / 2 : 0, baseline};
    for (std::size_t at = line.begin; at < line.end; ++at) {
      if (at > line.begin) pen.x += cells[at].kerning;
      if (!cells[at].blank) layout.glyphs.push_back({cells[at].id, pen});
      pen.x += cells[at].advance;
    }
    layout.end = pen;
    baseline -= pitch;
  }
  return layout;
}

}  // namespace lumora
