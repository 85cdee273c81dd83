#pragma once

#include "frame/dialog.h"

namespace lumora {

/// The ways to earn more hints, and the page that follows a video's reward.
class MoreHintsBox : public Dialog {
 public:
  static constexpr int kVideoReward = 5;

  /// `onEarned` is told of the hints that a row gives; `onClosed` runs once the box has gone.
  MoreHintsBox(std::function<void(int hints)> onEarned, std::function<void()> onClosed);

  void showStock(int hints);
  void showRewardPage(bool shown);

  /// Goes back from the reward page, or else closes the box.
  void closeClick();

 private:
  struct Row {
    Node* band = nullptr;
    Button* button = nullptr;
  };

  Vec2 inBox(Vec2 point) const;
  Node* addPage(std::string title);
  Row addRow(int index, Color tint, int reward, const std::string& picture,
             std::function<void()> click);
  void addRowsPage();
  void addRewardPage();

  static void viewIklan();
  static void MoreAds();
  void likeFacebook();
  void followTwitter();
  void visit(const std::string& address, const char* usedKey, const Row& row);
  static void showUsed(const Row& row);

  std::function<void(int)> onEarned_;
  std::function<void()> onClosed_;
  Node* hint_layer1_ = nullptr;  ///< The page of rows.
  Node* hint_layer2_ = nullptr;  ///< The page after a reward.
  Row like_;
  Row follow_;
  Label* hint_teks2_;  ///< Shows the stock.
};

}  // namespace lumora
