#include "platform/text/characters.h"

#include <utf8.h>

namespace lumora {

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  for (auto at = text.begin(); at != text.end(); ++at) {
    const auto invalid = utf8::find_invalid(at, text.end());
    utf8::unchecked::utf8to32(at, invalid, std::back_inserter(characters));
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
    std::size_t length = 1;
    while (length < text.size() && continues(text[length])) ++length;
    characters.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return characters;
}

std::string oneLine(std::string_view text) {
  const auto isControl = [](std::string_view character) {
    const char32_t code = decodeUtf8(character).front();
    return code < U' ' || (code >= U'\x7f' && code <= U'\x9f') || code == U'\u2028' ||
           code == U'\u2029';
  };
  std::string line;
  line.reserve(text.size());
  std::size_t spaces = 0;  // Those at the end of `line` that a control character may still take.
  bool breaking = false;   // Since the last character that was neither.
  for (const std::string_view character : splitCharacters(text)) {
    if (isControl(character)) {
      line.resize(line.size() - spaces);
      spaces = 0;
      breaking = true;
    } else if (character == " " && breaking) {
    } else {
      if (breaking && !line.empty()) line += ' ';
      breaking = false;
      spaces = character == " " ? spaces + 1 : 0;
      line += character;
    }
  }
  return line;
}

}  // namespace lumora
