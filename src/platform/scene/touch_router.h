#pragma once

#include "platform/scene/node.h"

namespace lumora {

/// Gives each finger to the topmost node that takes it, and keeps it there until it lifts, a
/// scroll view takes it over, or the node can no longer be reached.
class TouchRouter {
 public:
  static Node* targetAt(Node& root, Vec2 point);

  void route(Node& root, std::int64_t finger, TouchPhase phase, Vec2 location);
  void cancelAll();

 private:
  struct Grip {
    Touch touch;
    Node* node;
    Owner owner;
    bool takenOver = false;
  };

  static void deliver(Grip& grip);
  static void offerToAncestors(Grip& grip);
  static void cancel(const Grip& grip);
  std::optional<Grip> release(std::int64_t finger);

  std::vector<Grip> grips_;
  unsigned cancellations_ = 0;
};

}  // namespace lumora
