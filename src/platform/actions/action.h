#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/time.h"

namespace lumora {

class Node;

/// One run of an action on a node.
struct Playback {
  Node& node;
  bool stopped = false;
};

/// Something that happens to a node over time. An action is a value: a copy of one that has not
/// started runs on its own, on any node.
struct Action {
  /// Advances by the given time. Once the action has ended, yields the time that it did not need.
  std::function<std::optional<Seconds>(Playback&, Seconds)> advance;
};

enum class Ease { linear, backIn, backOut, backInOut };

Action moveTo(Seconds duration, Vec2 position, Ease ease = Ease::linear);
Action moveBy(Seconds duration, Vec2 offset);
Action scaleTo(Seconds duration, float scale, Ease ease = Ease::linear);
Action scaleTo(Seconds duration, Vec2 scale, Ease ease = Ease::linear);
/// Clockwise.
Action rotateBy(Seconds duration, float degrees);
Action fadeTo(Seconds duration, float opacity);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);

Action wait(Seconds duration);
Action call(std::function<void()> function);
Action removeSelf();

Action sequence(std::vector<Action> steps);
/// Ends when the longest has.
Action together(std::vector<Action> parts);
Action forever(Action action);

}  // namespace lumora
