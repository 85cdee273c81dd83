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

}  // namespace lumora
