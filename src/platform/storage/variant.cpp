/*
 * Reads a value as whatever kind the caller asks for, without failing. Numeric readings meet in
 * asDouble(): asBool(), asInt() and asFloat() test or narrow its result. Lookups rest on asList()
 * and asMap(), which give an empty container for the wrong kind, so a chain of lookups ends in the
 * shared kNull.
 */
#include "platform/storage/variant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace lumora {
namespace {

const Variant kNull;

/// Unlike strtod, this does not depend on the locale, which in Indonesia has a decimal comma.
double leadingNumber(std::string_view text, double fallback) {
  // For blank text the search returns npos, which min() cuts to the size; removing more than that
  // would be undefined.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
  // from_chars takes a minus sign but no plus, so "+5" needs this to read as 5.
  if (text.starts_with('+')) text.remove_prefix(1);

  double number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  // "1e999" is out of range and gives the fallback. "inf" and "nan" parse without an error, hence
  // the second test.
  return result.ec == std::errc() && std::isfinite(number) ? number : fallback;
}

template <typename Number>
Number narrowed(double number, Number fallback) {
  using Limits = std::numeric_limits<Number>;
  // NaN would pass through clamp() unchanged, and converting it to an integer is undefined.
  // Otherwise 3e9 becomes 2147483647 as an int, and -2.7 becomes -2.
  if (std::isnan(number)) return fallback;
  return static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

}  // namespace

bool Variant::asBool(bool fallback) const {
  if (const auto* text = std::get_if<std::string>(&value_)) {
    if (*text == "true") return true;
    if (*text == "false") return false;
  }
  // Other texts count by their leading number: "2" is true, "0" is false, and "yes" gives the
  // fallback.
  return asDouble(fallback ? 1 : 0) != 0;
}

int Variant::asInt(int fallback) const {
  return narrowed(asDouble(fallback), fallback);
}

float Variant::asFloat() const {
  return narrowed(asDouble(), 0.0F);
}

double Variant::asDouble(double fallback) const {
  if (const auto* number = std::get_if<int>(&value_)) return *number;
  if (const auto* number = std::get_if<double>(&value_)) return *number;
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? 1 : 0;
  if (const auto* text = std::get_if<std::string>(&value_)) return leadingNumber(*text, fallback);
  return fallback;
}

std::string Variant::asString(std::string_view fallback) const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* number = std::get_if<int>(&value_)) return std::to_string(*number);
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "true" : "false";
  if (const auto* number = std::get_if<double>(&value_)) {
    // Fifteen digits give back what an author typed (0.1), without the noise of the binary form.
    char digits[32];
    const auto result =
        std::to_chars(std::begin(digits), std::end(digits), *number, std::chars_format::general,
                      std::numeric_limits<double>::digits10);
    // to_chars writes no terminating zero, so the end it returns sets the length.
    return {digits, result.ptr};
  }
  return std::string(fallback);
}

const VariantList& Variant::asList() const {
  // Static, because the caller receives a reference that must outlive this call.
  static const VariantList kEmpty;
  const auto* list = std::get_if<VariantList>(&value_);
  return list != nullptr ? *list : kEmpty;
}

const VariantMap& Variant::asMap() const {
  static const VariantMap kEmpty;
  const auto* map = std::get_if<VariantMap>(&value_);
  return map != nullptr ? *map : kEmpty;
}

const Variant* Variant::find(std::string_view key) const {
  const VariantMap& map = asMap();
  const auto member = map.find(key);
  return member != map.end() ? &member->second : nullptr;
}

// The reference points into this value or to kNull, so it must not be kept after this value
// changes or goes.
const Variant& Variant::operator[](std::string_view key) const {
  const Variant* member = find(key);
  return member != nullptr ? *member : kNull;
}

const Variant& Variant::operator[](std::size_t index) const {
  const VariantList& list = asList();
  return index < list.size() ? list[index] : kNull;
}

bool Variant::operator==(const Variant& other) const {
  return value_ == other.value_;
}

}  // namespace lumora
