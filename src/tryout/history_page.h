#pragma once

#include "frame/look.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace lumora {

inline constexpr TextStyle kStartButtonText{
    .font = kTitleFont, .size = 45, .outline = {{107, 59, 38}, 6}};

/// All that a history screen, of a class or of a packet, shows under its header: the start button,
/// the heading, and a card for each finished try-out. Add it at the screen's origin.
class HistoryPage : public Node {
 public:
  /// `ink` is the colour of what is written straight on the backdrop.
  HistoryPage(std::string startTitle, Color ink, std::function<void()> mulaiClick);

  /// The texts come oldest first, which is how `lihatClick` counts; the newest is shown on top.
  void showCards(const std::vector<std::string>& texts,
                 const std::function<void(int record)>& lihatClick);
  /// In place of the cards.
  void showEmptyText();

  /// Takes everything away in half a second, and then runs `then`.
  void leave(Action then);

 private:
  Color ink_;
  Button* start_;
  ScrollView* list_;
  std::vector<Node*> fading_;
  std::vector<Node*> cards_;
};

}  // namespace lumora
