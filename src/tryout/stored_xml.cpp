/*
 * Joins texts into XML and reads such XML back through tinyxml2, repairing beforehand what that
 * parser would not take. Writers escape a text, put tags around it with element, and gather
 * records under one root with wrapped. Reading starts at Document, which owns the parsed tree. An
 * Element is a bare pointer into that tree, or null, so it must not outlive its Document; a null
 * one gives empty results, so lookups can be chained without checks.
 */
#include "tryout/stored_xml.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <climits>

namespace lumora::stored_xml {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";

bool startsWithEntity(std::string_view text) {
  constexpr std::array kEntities{"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
  return std::ranges::any_of(kEntities, [&](const char* name) { return text.starts_with(name); });
}

bool startsWithCharacterReference(std::string_view text) {
  if (!text.starts_with("&#")) return false;
  const bool hex = text.starts_with("&#x");
  text.remove_prefix(hex ? 3 : 2);
  const std::size_t end = text.find_first_not_of(hex ? kHexDigits : kDigits);
  // There must be at least one digit and then a semicolon: "&#65;" passes, while "&#;" and "&#65"
  // do not.
  return end > 0 && end != std::string_view::npos && text[end] == ';';
}

/// Appends `next` to `escaped`, with the brackets escaped. Done in one pass, since a text may be
/// long and hold many of them.
void appendWithEscapedBrackets(std::string& escaped, char next) {
  if (next == '<') {
    escaped += "&lt;";
  } else if (next == '>') {
    escaped += "&gt;";
  } else {
    escaped += next;
  }
}

/// The parser rejects a name that begins with a digit, drops what follows a stray "&#", and garbles
/// a lone "&" that comes after an entity.
std::string wellFormed(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (; !text.empty(); text.remove_prefix(1)) {
    const char next = text.front();
    const bool isDigit = next >= '0' && next <= '9';
    // A tag named 12 is read as _12, its closing tag too, so lookups must ask for the name with
    // the underscore.
    if (isDigit && (result.ends_with('<') || result.ends_with("</"))) result += '_';
    result += next;
    if (next == '&' && !startsWithEntity(text) && !startsWithCharacterReference(text)) {
      result += "amp;";
    }
  }
  return result;
}

}  // namespace

std::string element(std::string_view name, std::string_view content) {
  std::string text = "<";
  return text.append(name).append(">").append(content).append("</").append(name).append(">");
}

std::string escaped(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (; !text.empty(); text.remove_prefix(1)) {
    appendWithEscapedBrackets(result, text.front());
    // A text that already looks like a reference must come back unchanged: "&lt;" is stored as
    // "&amp;lt;", while the "&" in "a & b" stays bare and is left to wellFormed.
    if (text.starts_with("&#") || startsWithEntity(text)) result += "amp;";
  }
  return result;
}

std::string strictlyEscaped(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char next : text) {
    appendWithEscapedBrackets(result, next);
    if (next == '&') result += "amp;";
  }
  return result;
}

std::string wrapped(std::string_view records) {
  return kDeclaration + element("root", records);
}

std::string_view Element::name() const {
  return exists() ? element_->Name() : "";
}

std::string Element::text() const {
  const char* text = exists() ? element_->GetText() : nullptr;
  return text != nullptr ? text : "";
}

int Element::number() const {
  // strtol stops at the limits of long by itself, and the clamp then brings the number into the
  // range of int, so 99999999999 gives INT_MAX instead of a wrapped value.
  const long number = std::strtol(text().c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
}

Element Element::child(const char* name) const {
  return Element(exists() ? element_->FirstChildElement(name) : nullptr);
}

std::vector<Element> Element::children(const char* name) const {
  std::vector<Element> found;
  // A null name matches elements of every name in both tinyxml2 calls.
  for (const auto* each = child(name).element_; each != nullptr;
       each = each->NextSiblingElement(name)) {
    found.emplace_back(each);
  }
  return found;
}

Document::Document(std::string_view text) : document_(std::make_unique<tinyxml2::XMLDocument>()) {
  const std::string xml = wellFormed(text);
  // Parse copies its input, so the repaired string may end with this constructor.
  document_->Parse(xml.data(), xml.size());
}

// Defined here because unique_ptr needs the complete XMLDocument to delete it, and the header only
// declares that class.
Document::~Document() = default;

bool Document::isReadable() const {
  return !document_->Error();
}

Element Document::root() const {
  return Element(isReadable() ? document_->RootElement() : nullptr);
}

}  // namespace lumora::stored_xml
