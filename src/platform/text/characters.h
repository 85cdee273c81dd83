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

}  // namespace lumora
