#include "platform/storage/property_list.h"

#include <tinyxml2.h>

#include <charconv>
#include <cmath>

namespace lumora {
namespace {

using tinyxml2::XMLElement;

constexpr auto kNowhere = std::string_view::npos;

/// tinyxml2 takes quadratic time over the attributes of a tag; a property list has hardly any.
constexpr std::size_t kLongestTag = 256;
constexpr std::size_t kLongestReference = 16;
constexpr unsigned kLastCodePoint = 0x10FFFF;

/// Markup that runs to a fixed ending, whatever it holds. The longer openings come first.
constexpr std::pair<std::string_view, std::string_view> kVerbatim[] = {
    {"<![CDATA[", "]]>"}, {"<!--", "-->"}, {"<!", ">"}, {"<?", "?>"}};

/// The length of the markup that `text` starts with, or 0 if it does not end as it should.
std::size_t markupLength(std::string_view text) {
  for (const auto& [opening, ending] : kVerbatim) {
    if (!text.starts_with(opening)) continue;
    const std::size_t end = text.find(ending, opening.size());
    return end == kNowhere ? 0 : end + ending.size();
  }

  text = text.substr(0, kLongestTag);
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (text[at] == '>') return at + 1;
    if (text[at] == '"' || text[at] == '\'') at = text.find(text[at], at + 1);
    if (at == kNowhere) break;
  }
  return 0;
}

/// Whether `text`, which starts with "&#", goes on to name a character.
bool isCharacterReference(std::string_view text) {
  text = text.substr(2, kLongestReference);
  const bool hexadecimal = text.starts_with('x');
  if (hexadecimal) text.remove_prefix(1);

  unsigned code = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, code, hexadecimal ? 16 : 10);
  return result.ptr != end && *result.ptr == ';' && code > 0 && code <= kLastCodePoint;
}

/// Steers around two faults of tinyxml2: it drops the text after a stray "&#", so that is
/// escaped, and it can be stalled by a huge tag, so that is refused.
std::optional<std::string> madeSafeToParse(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  std::size_t copied = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '<') {
      const std::size_t length = markupLength(text.substr(at));
      if (length == 0) return std::nullopt;
      at += length - 1;
    } else if (text[at] == '#' && at > 0 && text[at - 1] == '&' &&
               !isCharacterReference(text.substr(at - 1))) {
      safe.append(text.substr(copied, at - copied)).append("amp;");
      copied = at;
    }
  }
  safe.append(text.substr(copied));
  return safe;
}

/// All the text of an element, which comments and CDATA sections may have cut into pieces.
std::string textOf(const XMLElement& element) {
  std::string text;
  for (const auto* node = element.FirstChild(); node != nullptr; node = node->NextSibling()) {
    if (node->ToText() != nullptr) text += node->Value();
  }
  return text;
}

Variant numberOf(const XMLElement& element, bool whole) {
  Variant text = textOf(element);
  const double number = text.asDouble(NAN);
  if (std::isnan(number)) return text;
  const int integer = text.asInt();
  return whole && integer == number ? Variant(integer) : Variant(number);
}

std::optional<Variant> valueOf(const XMLElement& element);

std::optional<Variant> listOf(const XMLElement& array) {
  VariantList list;
  for (const auto* item = array.FirstChildElement(); item != nullptr;
       item = item->NextSiblingElement()) {
    auto value = valueOf(*item);
    if (!value) return std::nullopt;
    list.push_back(std::move(*value));
  }
  list.shrink_to_fit();
  return list;
}

std::optional<Variant> mapOf(const XMLElement& dict) {
  VariantMap map;
  for (const auto* key = dict.FirstChildElement(); key != nullptr;) {
    const XMLElement* item = key->NextSiblingElement();
    if (std::string_view(key->Name()) != "key" || item == nullptr) return std::nullopt;
    auto value = valueOf(*item);
    if (!value) return std::nullopt;
    map.insert_or_assign(textOf(*key), std::move(*value));
    key = item->NextSiblingElement();
  }
  return map;
}

/// The recursion is bounded: tinyxml2 refuses documents deeper than TINYXML2_MAX_ELEMENT_DEPTH.
std::optional<Variant> valueOf(const XMLElement& element) {
  const std::string_view kind = element.Name();
  if (kind == "string" || kind == "date" || kind == "data") return textOf(element);
  if (kind == "dict") return mapOf(element);
  if (kind == "array") return listOf(element);
  if (kind == "integer" || kind == "real") return numberOf(element, kind == "integer");
  if (kind == "true" || kind == "false") return Variant(kind == "true");
  return std::nullopt;
}

}  // namespace

std::optional<Variant> parsePropertyList(std::string_view text) {
  tinyxml2::XMLDocument document;
  if (const auto safe = madeSafeToParse(text);
      !safe || document.Parse(safe->data(), safe->size()) != tinyxml2::XML_SUCCESS) {
    return std::nullopt;
  }

  const XMLElement* root = document.RootElement();
  if (root != nullptr && std::string_view(root->Name()) == "plist") {
    root = root->FirstChildElement();
  }
  return root != nullptr ? valueOf(*root) : std::nullopt;
}

}  // namespace lumora
