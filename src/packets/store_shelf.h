#pragma once

#include "packets/store_list.h"
#include "packets/store_pictures.h"
#include "platform/scene/color_layer.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace lumora {

/// A button of the store's lists, where a finger that has wandered at all meant to scroll.
class StillTapButton : public Button {
 public:
  static constexpr float kTolerance = 5;

  using Button::Button;

  static bool hasWandered(const Touch& touch) {
    return (touch.location - touch.start).length() >= kTolerance;
  }

  void onTouch(const Touch& touch) override;
};

/// A button that stands for a packet on offer. Its name is the packet's `StoreItemJson`.
class StoreCard : public StillTapButton {
 public:
  StoreCard(ButtonLook look, StoreItem item);

  const StoreItem& item() const { return item_; }
  const StoreIcon* icon() const { return icon_; }

  StoreIcon* addIcon(StorePictures& pictures, Vec2 centre, Size size);
  /// The tick of an installed packet and, if a style is given, a word on its state beside it.
  void addMark(const TextStyle* stateStyle = nullptr);
  void markInstalled();

 private:
  void showMark();

  StoreItem item_;
  StoreIcon* icon_ = nullptr;
  Node* mark_ = nullptr;
  Label* state_ = nullptr;
};

/// What the store front and a category's list have in common: a grey page of cards.
class StoreShelf : public ColorLayer {
 public:
  using OnChoice = std::function<void(const StoreItem& item, const StoreIcon* icon)>;

  void EnableAllButton(bool enable) { setEnabled(enable); }
  /// Marks every card of the packet as installed and current.
  virtual void HasDownloadedItem(const std::string& location);

 protected:
  explicit StoreShelf(OnChoice onChoice);

  /// The scrolling area between the header and the banner.
  ScrollView* addPage(float contentHeight);
  StoreCard* addCard(Node& parent, const Placement& placement, ButtonLook look, StoreItem item);
  /// A category's name behind its red marker.
  static Label* addHeading(Node& parent, Vec2 marker, Vec2 left, std::string name);
  /// The empty frame that stands until the icon has arrived.
  static void addIconFrame(Node& card, Vec2 centre, Size size);

  StorePictures& pictures() { return pictures_; }

 private:
  void buttonClick(const StoreCard& card);

  OnChoice onChoice_;
  StorePictures pictures_;
  std::vector<StoreCard*> cards_;
};

}  // namespace lumora
