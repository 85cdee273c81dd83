#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumora {

class Variant;
using VariantList = std::vector<Variant>;
using VariantMap = std::map<std::string, Variant, std::less<>>;

/// A value of a data file or of an event. No way of reading it can fail: what is missing or of
/// the wrong kind reads as null, as empty or as the fallback, so a reader can follow a whole path
/// such as `catalogue[0]["soal"][2]["plist"]` and check only the end of it.
class Variant {
 public:
  Variant() = default;
  Variant(bool value) : value_(value) {}
  Variant(int value) : value_(value) {}
  Variant(double value) : value_(value) {}
  Variant(const char* value) : value_(std::string(value)) {}
  Variant(std::string_view value) : value_(std::string(value)) {}
  Variant(std::string value) : value_(std::move(value)) {}
  Variant(VariantList value) : value_(std::move(value)) {}
  Variant(VariantMap value) : value_(std::move(value)) {}
  /// Any other pointer would silently become a boolean.
  Variant(const void*) = delete;

  bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool isInt() const { return std::holds_alternative<int>(value_); }
  bool isNumber() const { return isInt() || std::holds_alternative<double>(value_); }
  bool isString() const { return std::holds_alternative<std::string>(value_); }
  bool isList() const { return std::holds_alternative<VariantList>(value_); }
  bool isMap() const { return std::holds_alternative<VariantMap>(value_); }

  /// Booleans, numbers and texts convert into each other. A text gives the number that it starts
  /// with ("20 soal" is 20); an integer drops the fraction and stops at the limits of `int`.
  bool asBool(bool fallback = false) const;
  int asInt(int fallback = 0) const;
  float asFloat() const;
  double asDouble(double fallback = 0) const;
  std::string asString(std::string_view fallback = {}) const;

  /// Empty unless the value is of that kind.
  const VariantList& asList() const;
  const VariantMap& asMap() const;

  /// The member `key`, or nullptr when there is none or this is no map.
  const Variant* find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != nullptr; }

  /// The member or element, or a null value when there is none.
  const Variant& operator[](std::string_view key) const;
  const Variant& operator[](std::size_t index) const;

  /// The number of elements or members; 0 for anything else.
  std::size_t size() const { return asList().size() + asMap().size(); }

  /// Equal in kind and in value: 1 is neither 1.0 nor "1".
  bool operator==(const Variant& other) const;

 private:
  std::variant<std::monostate, bool, int, double, std::string, VariantList, VariantMap> value_;
};

}  // namespace lumora
