#include "platform/storage/json.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <charconv>

namespace lumora {
namespace {

/// The parser itself needs no limit, but copying or destroying a Variant recurses.
constexpr std::size_t kDeepestNesting = 64;

/// Numbers come to us as text: RapidJSON's own conversion overflows on extreme exponents.
constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

/// Builds the value from the parser's events. RapidJSON prescribes the names of its handlers.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
 public:
  using Size = rapidjson::SizeType;

  bool Null() { return add({}); }
  bool Bool(bool value) { return add(value); }
  bool String(const char* text, Size length, bool) { return add(std::string(text, length)); }

  bool RawNumber(const char* text, Size length, bool) {
    const char* end = text + length;
    int integer = 0;
    const auto result = std::from_chars(text, end, integer);
    if (result.ec == std::errc() && result.ptr == end) return add(integer);

    double number = 0;
    return std::from_chars(text, end, number).ec == std::errc() && add(number);
  }

  bool Key(const char* text, Size length, bool) {
    open_.back().key.emplace(text, length);
    return true;
  }

  bool StartObject() { return open(); }
  bool StartArray() { return open(); }
  bool EndObject(Size) { return close(std::move(open_.back().members)); }
  bool EndArray(Size) { return close(std::move(open_.back().elements)); }

  std::optional<Variant> takeRoot() { return std::move(root_); }

 private:
  struct Container {
    VariantList elements;
    VariantMap members;
    std::optional<std::string> key;  // Of the coming member; an array never has one.
  };

  bool open() {
    open_.emplace_back();
    return open_.size() <= kDeepestNesting;
  }

  bool close(Variant container) {
    open_.pop_back();
    return add(std::move(container));
  }

  bool add(Variant value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (Container& parent = open_.back(); parent.key) {
      parent.members.try_emplace(std::move(*parent.key), std::move(value));
    } else {
      parent.elements.push_back(std::move(value));
    }
    return true;
  }

  std::vector<Container> open_;
  std::optional<Variant> root_;
};

}  // namespace

std::optional<Variant> parseJson(std::string_view text) {
  // The parser would take a zero byte for the end and accept whatever follows it.
  if (text.empty() || text.find('\0') != std::string_view::npos) return std::nullopt;

  rapidjson::MemoryStream bytes(text.data(), text.size());
  // This layer skips a byte order mark.
  rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
  Builder builder;
  if (rapidjson::Reader().Parse<kFlags>(stream, builder).IsError()) return std::nullopt;
  return builder.takeRoot();
}

}  // namespace lumora
