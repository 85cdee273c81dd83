/*
 * Decodes, cuts and tidies UTF-8 text. Only decodeUtf8() checks the encoding; splitCharacters()
 * and firstBytesOf() merely look for continuation bytes, whose top bits are 10, and return views
 * into the caller's text.
 */
#include "platform/text/characters.h"

#include <utf8.h>

namespace lumora {

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  for (auto at = text.begin(); at != text.end(); ++at) {
    // Each round copies the valid run and replaces one bad byte: "a", 0xFF, "b" becomes a, U+FFFD,
    // b. A cut-off sequence of two bytes gives two marks.
    const auto invalid = utf8::find_invalid(at, text.end());
    utf8::unchecked::utf8to32(at, invalid, std::back_inserter(characters));
    // Leaves before the loop could step past the end.
    if (invalid == text.end()) break;
    characters += kReplacementCharacter;
    at = invalid;
  }
  return characters;
}

std::vector<std::string_view> splitCharacters(std::string_view text) {
  const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    // The first byte is taken whatever it is, so a stray continuation byte cannot stall the loop.
    std::size_t length = 1;
    while (length < text.size() && continues(text[length])) ++length;
    characters.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return characters;
}

std::string_view firstBytesOf(std::string_view text, std::size_t bytes) {
  // Below, text[bytes] is the first byte left out, so it must exist. Cutting the two-byte "é" at 1
  // steps back to 0 and gives nothing.
  if (bytes >= text.size()) return text;
  while (bytes > 0 && (text[bytes] & 0xC0) == 0x80) --bytes;
  return text.substr(0, bytes);
}

std::string oneLine(std::string_view text) {
  // The length in bytes of the control character that `rest` begins with, or 0.
  const auto controlAt = [](std::string_view rest) -> std::size_t {
    const auto byte = static_cast<unsigned char>(rest.front());
    if (byte < ' ' || byte == 0x7F) return 1;
    if (rest.starts_with("\xC2") && rest.size() > 1) {
      const auto next = static_cast<unsigned char>(rest[1]);
      if (next >= 0x80 && next <= 0x9F) return 2;
    }
    return rest.starts_with("\u2028") || rest.starts_with("\u2029") ? 3 : 0;
  };
  std::string line;
  line.reserve(text.size());
  std::size_t spaces = 0;  // Those at the end of `line` that a control character may still take.
  bool breaking = false;   // Since the last byte that was neither.
  while (!text.empty()) {
    if (const std::size_t control = controlAt(text)) {
      line.resize(line.size() - spaces);
      spaces = 0;
      breaking = true;
      text.remove_prefix(control);
      continue;
    }
    const char next = text.front();
    text.remove_prefix(1);
    if (next == ' ' && breaking) continue;
    // The space waits for the next visible byte, so a break at either end leaves none. "a \n b"
    // shrinks to "a" at the break, skips the second space and ends as "a b".
    if (breaking && !line.empty()) line += ' ';
    breaking = false;
    spaces = next == ' ' ? spaces + 1 : 0;
    line += next;
  }
  return line;
}

}  // namespace lumora
