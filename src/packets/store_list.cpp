/*
 * Reads the store's JSON list into a `StoreList`, and writes items and categories back as JSON.
 * Packets stand once in a shared array, and the spotlight and the categories point into it by
 * index, so one packet can appear in several places. `ListReader` resolves each index, checks the
 * entry's texts and marks it against the installed packets. A faulty entry is dropped by itself,
 * while a text without a "list" array gives no result.
 */
#include "packets/store_list.h"

#include <cstdio>

#include "packets/packet_registry.h"
#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "platform/text/characters.h"

namespace lumora {
namespace {

// A few bytes of the list can ask for another card, so what is shown needs bounds of its own.
constexpr size_t kMostCards = 5000;
constexpr size_t kMostCategories = 500;

// `text` is overwritten even when the result is false, so callers must drop it then. An empty
// string passes; a missing key or a text over the limit does not.
bool readText(const Variant& map, const char* key, std::string& text) {
  text = map[key].asString();
  return map[key].isString() && text.size() <= kLongestPacketText;
}

/// A text that is shown on one line, however the list breaks it.
bool readLine(const Variant& map, const char* key, std::string& text) {
  // The length limit applies to the text as it came, before `oneLine` changes it.
  if (!readText(map, key, text)) return false;
  text = oneLine(text);
  return true;
}

class ListReader {
 public:
  // Keeps references to part of `root` and to `registry`, so both must outlive the reader. The
  // installed paths are read once, for all items.
  ListReader(const Variant& root, const PacketRegistry& registry)
      : items_(root["datasoal"]), registry_(registry), installed_(registry.paths()) {}

  std::optional<StoreList::Spotlight> spotlight(const Variant& map) {
    if (!map.isMap()) return std::nullopt;
    // A missing index means the first packet, but one that is present and not a whole number gives
    // no spotlight.
    const Variant index = map.contains("index") ? map["index"] : Variant(0);
    debugLog("get index spotlight: %i", index.asInt());
    const auto featured = item(index);
    std::string picture;
    if (!featured || !readText(map, "bg", picture)) return std::nullopt;
    return StoreList::Spotlight{*featured, picture};
  }

  std::optional<StoreCategory> category(const Variant& map) {
    StoreCategory category;
    if (!readLine(map, "name", category.name)) return std::nullopt;

    const VariantList& indices = map["items"].asList();
    debugLog("item size: %i", static_cast<int>(indices.size()));
    // `cards_` runs across all categories and counts only accepted cards. With 4990 taken, this
    // category gets at most 10 more, and later ones are kept with no cards. A category whose
    // indices all fail is kept empty as well.
    for (int place = 0; place < std::ssize(indices) && cards_ < kMostCards; ++place) {
      debugLog("%s index items-%i: %i", category.name.c_str(), place, indices[place].asInt());
      if (auto shown = item(indices[place])) {
        debugLog("index: %i", static_cast<int>(cards_));
        category.items.push_back(std::move(*shown));
        ++cards_;
      }
    }
    return category;
  }

 private:
  std::optional<StoreItem> item(const Variant& index) const {
    if (!index.isInt() || index.asInt() < 0) return std::nullopt;
    const Variant& map = items_[static_cast<size_t>(index.asInt())];
    StoreItem item;
    if (!readText(map, "location", item.location) || !readLine(map, "nama", item.name) ||
        !readLine(map, "penulis", item.author) || !readText(map, "version", item.version) ||
        !readText(map, "icon", item.icon)) {
      return std::nullopt;
    }
    debugLog("icon url: %s", item.icon.c_str());
    mark(item);
    return item;
  }

  // The first installed packet whose manifest name equals the location decides; without a match
  // both flags stay false.
  void mark(StoreItem& item) const {
    for (const std::string& packet : installed_) {
      const std::string manifest = manifestNameOf(packet);
      debugLog("plist local: %s", manifest.c_str());
      debugLog("plist server: %s", item.location.c_str());
      if (manifest != item.location) continue;

      item.installed = true;
      // Versions are compared for equality, not order: "3" installed and "2" on offer also counts
      // as needing an update.
      item.needsUpdate = registry_.version(packet) != item.version;
      if (item.needsUpdate) debugLog("butuh update");
      return;
    }
  }

  const Variant& items_;
  const PacketRegistry& registry_;
  const std::vector<std::string> installed_;
  size_t cards_ = 0;
};

std::string quoted(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < ' ') {
      char escape[sizeof "\\u0000"];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
      json += escape;
    } else {
      if (c == '"' || c == '\\') json += '\\';
      json += c;
    }
  }
  return json + '"';
}

}  // namespace

std::optional<StoreList> parseStoreList(std::string_view text, const PacketRegistry& registry) {
  // Text that does not parse becomes an empty `Variant`, so the one test below covers it too.
  // `root` must stay in scope while `reader` is used.
  const Variant root = parseJson(text).value_or(Variant());
  if (!root["list"].isList()) return std::nullopt;

  ListReader reader(root, registry);
  StoreList list{reader.spotlight(root["spotlight"]), {}};
  debugLog("list size: %i", static_cast<int>(root["list"].size()));
  for (const Variant& map : root["list"].asList()) {
    // Counts the categories accepted, so skipped entries do not use up the limit.
    if (list.categories.size() == kMostCategories) break;
    if (auto category = reader.category(map)) list.categories.push_back(std::move(*category));
  }
  return list;
}

std::string StoreItemJson(const StoreItem& item) {
  std::string json = R"({"location":)" + quoted(item.location) + R"(,"nama":)" + quoted(item.name) +
                     R"(,"penulis":)" + quoted(item.author) + R"(,"version":)" +
                     quoted(item.version) + R"(,"icon":)" + quoted(item.icon);
  // The flags are written only when true, and "need_update" only beside "installed"; a reader must
  // take a missing key as false.
  if (item.installed) json += R"(,"installed":true)";
  if (item.installed && item.needsUpdate) json += R"(,"need_update":true)";
  return json + "}";
}

std::string StoreCategoryJson(const StoreCategory& category) {
  std::string items;
  for (const StoreItem& item : category.items) {
    // An item's JSON is never empty, so an empty `items` means the first one and no comma.
    if (!items.empty()) items += ',';
    items += StoreItemJson(item);
  }
  return R"({"name":)" + quoted(category.name) + R"(,"items":[)" + items + "]}";
}

}  // namespace lumora
