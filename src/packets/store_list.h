#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

class PacketRegistry;

inline constexpr const char* kStoreListFile = "list.manifest";

/// A packet on offer. It is known by its `location`, the path of its manifest.
struct StoreItem {
  std::string location;
  std::string name;
  std::string author;
  std::string version;
  std::string icon;
  bool installed = false;
  bool needsUpdate = false;

  void markCurrent() {
    installed = true;
    needsUpdate = false;
  }
};

struct StoreCategory {
  std::string name;
  std::vector<StoreItem> items;
};

struct StoreList {
  struct Spotlight {
    StoreItem item;
    std::string picture;
  };

  std::optional<Spotlight> spotlight;
  std::vector<StoreCategory> categories;
};

/// The store's offer, marked against what is installed. Entries that lack a member or point
/// outside the list are skipped; nothing comes of a text that is no list at all.
std::optional<StoreList> parseStoreList(std::string_view text, const PacketRegistry& registry);

/// The compact descriptions that the store's buttons carry as their names.
std::string StoreItemJson(const StoreItem& item);
std::string StoreCategoryJson(const StoreCategory& category);

}  // namespace lumora
