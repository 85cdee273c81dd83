#pragma once

#include "platform/scene/node.h"

namespace lumora {

/// Says what a timed test is about and how long it lasts, over a darkened screen. It slides in by
/// itself; add it at the screen's origin.
class StartPanel : public Node {
 public:
  StartPanel(const std::string& title, const std::string& subject, Seconds time,
             std::function<void()> mulaiClick);

  /// Its button is dead from now on, and `then` runs once it has left the screen.
  void slideAway(Action then);

 private:
  Node* shade_;
  Node* panel_;
};

}  // namespace lumora
