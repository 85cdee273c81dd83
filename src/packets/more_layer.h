#pragma once

#include "packets/store_shelf.h"

namespace lumora {

/// All the packets of one of the store's categories, one below the other.
class MoreLayer : public StoreShelf {
 public:
  MoreLayer(const StoreCategory& category, OnChoice onChoice);

 private:
  void buildCard(Node& parent, Vec2 centre, const StoreItem& item);
};

}  // namespace lumora
