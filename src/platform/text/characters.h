#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// The characters of UTF-8 text. Bytes that are not UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);

/// `text` cut between its characters, for whoever must not cut inside one.
std::vector<std::string_view> splitCharacters(std::string_view text);

/// At most `bytes` of `text`, cut between two characters rather than inside one.
std::string_view firstBytesOf(std::string_view text, std::size_t bytes);

/// For a text from outside that is shown on one line: each run of line breaks, other control
/// characters and the spaces around them becomes one space, and none is left at either end.
std::string oneLine(std::string_view text);

}  // namespace lumora
