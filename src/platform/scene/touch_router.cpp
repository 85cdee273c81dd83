/*
 * Keeps one grip for each finger that is down, tying it to the node that receives its touches.
 * Each event takes the finger's grip off the list, offers the touch to the node and its ancestors
 * until one has taken over, delivers it, and puts the grip back if the finger is still down.
 */
#include "platform/scene/touch_router.h"

#include <utility>

namespace lumora {

Node* TouchRouter::targetAt(Node& root, Vec2 point) {
  return root.topmostAt(point, &Node::takesTouches);
}

void TouchRouter::route(Node& root, std::int64_t finger, TouchPhase phase, Vec2 location) {
  // The grip is off the list while its node is called, since the node may cancel all touches.
  std::optional<Grip> grip = release(finger);
  // The owner is asked first, since the node's pointer may be used only while it lives.
  if (grip && (phase == TouchPhase::began || !grip->owner.alive() || !grip->node->reachable())) {
    cancel(*grip);
    grip.reset();
  }
  if (phase == TouchPhase::began) {
    if (Node* node = targetAt(root, location)) {
      grip = {{finger, phase, location, location, location}, node, node->owner()};
    }
  }
  if (!grip) return;

  grip->touch.phase = phase;
  grip->touch.previous = std::exchange(grip->touch.location, location);
  const unsigned cancellations = cancellations_;
  deliver(*grip);

  if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) return;
  if (cancellations == cancellations_) {
    grips_.push_back(*grip);
  } else {
    // A cancelAll made during the delivery could not find this grip, and the changed count tells
    // that it is due here.
    cancel(*grip);
  }
}

void TouchRouter::cancelAll() {
  ++cancellations_;
  // The list is emptied first, so a node that calls back into the router does not disturb this
  // loop.
  for (const Grip& grip : std::exchange(grips_, {})) cancel(grip);
}

void TouchRouter::deliver(Grip& grip) {
  const TouchPhase phase = grip.touch.phase;
  if (!grip.takenOver && (phase == TouchPhase::began || phase == TouchPhase::moved)) {
    offerToAncestors(grip);
  }
  grip.node->onTouch(grip.touch);
}

void TouchRouter::offerToAncestors(Grip& grip) {
  for (Node* node = grip.node; node != nullptr; node = node->parent()) {
    if (!node->takesOver(grip.touch)) continue;
    // At the beginning the node has not yet heard of the touch, so there is nothing to cancel.
    // Later it has, and the new node's first touch is then a move.
    if (node != grip.node && grip.touch.phase != TouchPhase::began) cancel(grip);
    grip = {grip.touch, node, node->owner(), true};
    return;
  }
}

void TouchRouter::cancel(const Grip& grip) {
  if (!grip.owner.alive()) return;
  Touch touch = grip.touch;
  touch.phase = TouchPhase::cancelled;
  grip.node->onTouch(touch);
}

std::optional<TouchRouter::Grip> TouchRouter::release(std::int64_t finger) {
  const auto found =
      std::ranges::find(grips_, finger, [](const Grip& grip) { return grip.touch.finger; });
  if (found == grips_.end()) return std::nullopt;
  Grip grip = *found;
  grips_.erase(found);
  return grip;
}

}  // namespace lumora
