#pragma once

#include "packets/store_shelf.h"

namespace lumora {

struct HttpResponse;

/// The store front: a banner, and a row of cards for each category. It fetches the list itself.
class StoreLayer : public StoreShelf {
 public:
  using OnCategory = std::function<void(const StoreCategory&)>;

  StoreLayer(OnChoice onChoice, OnCategory onCategory);

  void HasDownloadedItem(const std::string& location) override;

  /// The front takes every drag, and hands each move to the page or to the row under the finger.
  bool takesOver(const Touch& touch) override;
  void onTouch(const Touch& touch) override;

 private:
  struct Row {
    std::string name;
    Button* seeAll = nullptr;
    ScrollView* list = nullptr;
    std::vector<const StoreCard*> cards = {};

    StoreCategory category() const;
  };

  void onHttpRequestCompleted(const HttpResponse& response);
  void showFailure();
  static void retry();
  void moreClick(size_t row);

  void onListTouchMoved(const Touch& touch);
  void onListTouchEnded(const Touch& touch);
  /// Null where there is no row.
  ScrollView* rowListAt(Vec2 point) const;

  void buildPage(const StoreList& list);
  void buildBanner(Node& row, const StoreList::Spotlight& spotlight);
  void buildRow(Node& row, const StoreCategory& shown);
  const StoreCard* buildCard(Node& parent, Vec2 centre, const StoreItem& item);

  OnCategory onCategory_;
  Sprite* spinner_;
  ScrollView* page_ = nullptr;  // Null until the list has arrived.
  std::vector<Row> rows_;
};

}  // namespace lumora
