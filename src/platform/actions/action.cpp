#include "platform/actions/action.h"

#include "platform/scene/node.h"

namespace lumora {
namespace {

using Leftover = std::optional<Seconds>;

/// Starts by backing up: the cubic that overshoots by a tenth at the usual tension.
float backIn(float t, float tension) {
  return t * t * ((tension + 1) * t - tension);
}

float eased(Ease ease, float t) {
  constexpr float kTension = 1.70158F;
  constexpr float kTensionOfHalves = kTension * 1.525F;
  switch (ease) {
    case Ease::backIn:
      return backIn(t, kTension);
    case Ease::backOut:
      return 1 - backIn(1 - t, kTension);
    case Ease::backInOut:
      return t < 0.5F ? backIn(2 * t, kTensionOfHalves) / 2
                      : 1 - backIn(2 - 2 * t, kTensionOfHalves) / 2;
    case Ease::linear:
      break;
  }
  return t;
}

/// Calls `apply(node, progress)` as time passes, the last time with exactly 1.
template <class Apply>
Action over(Seconds duration, Ease ease, Apply apply) {
  return {[=, elapsed = Seconds::zero()](Playback& playback, Seconds dt) mutable -> Leftover {
    elapsed += dt;
    if (elapsed + kTimeSlack < duration) {
      apply(playback.node, eased(ease, elapsed / duration));
      return std::nullopt;
    }
    apply(playback.node, 1.0F);
    return std::max(elapsed - duration, Seconds::zero());
  }};
}

/// Takes a property from the value that it has when the action starts to `target`.
template <class Value>
Action towards(Seconds duration, Ease ease, Value (Node::*get)() const, void (Node::*set)(Value),
               Value target) {
  return over(duration, ease, [=, start = std::optional<Value>()](Node& node, float t) mutable {
    if (!start) start = (node.*get)();
    (node.*set)(t == 1 ? target : *start + (target - *start) * t);
  });
}

/// Adds `change` to a property bit by bit, so that it combines with whatever else changes it.
template <class Value>
Action adding(Seconds duration, Value (Node::*get)() const, void (Node::*set)(Value),
              Value change) {
  return over(duration, Ease::linear, [=, applied = 0.0F](Node& node, float t) mutable {
    (node.*set)((node.*get)() + change * (t - applied));
    applied = t;
  });
}

}  // namespace

Action moveTo(Seconds duration, Vec2 position, Ease ease) {
  return towards(duration, ease, &Node::position, &Node::setPosition, position);
}

Action moveBy(Seconds duration, Vec2 offset) {
  return adding(duration, &Node::position, &Node::setPosition, offset);
}

Action scaleTo(Seconds duration, float scale, Ease ease) {
  return scaleTo(duration, Vec2{scale, scale}, ease);
}

Action scaleTo(Seconds duration, Vec2 scale, Ease ease) {
  return towards<Vec2>(duration, ease, &Node::scale, &Node::setScale, scale);
}

Action rotateBy(Seconds duration, float degrees) {
  return adding(duration, &Node::rotation, &Node::setRotation, degrees);
}

Action fadeTo(Seconds duration, float opacity) {
  return towards(duration, Ease::linear, &Node::opacity, &Node::setOpacity, opacity);
}

Action fadeIn(Seconds duration) {
  return fadeTo(duration, kOpaque);
}

Action fadeOut(Seconds duration) {
  return fadeTo(duration, 0);
}

Action wait(Seconds duration) {
  return over(duration, Ease::linear, [](Node&, float) {});
}

Action call(std::function<void()> function) {
  return over(0s, Ease::linear, [function = std::move(function)](Node&, float) { function(); });
}

Action removeSelf() {
  return over(0s, Ease::linear, [](Node& node, float) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
  return {[steps = std::move(steps), current = std::size_t{0}](Playback& playback,
                                                               Seconds dt) mutable -> Leftover {
    for (; current < steps.size() && !playback.stopped; ++current) {
      const Leftover leftover = steps[current].advance(playback, dt);
      if (!leftover) return std::nullopt;
      dt = *leftover;
    }
    return dt;
  }};
}

Action together(std::vector<Action> parts) {
  return {[parts = std::move(parts)](Playback& playback, Seconds dt) mutable -> Leftover {
    Seconds least = dt;
    std::erase_if(parts, [&](Action& part) {
      const Leftover leftover = playback.stopped ? dt : part.advance(playback, dt);
      if (leftover) least = std::min(least, *leftover);
      return leftover.has_value();
    });
    return parts.empty() ? Leftover(least) : std::nullopt;
  }};
}

Action forever(Action action) {
  Action first = action;
  return {[round = std::move(first), fresh = std::move(action)](Playback& playback,
                                                                Seconds dt) mutable -> Leftover {
    while (!playback.stopped) {
      const Leftover leftover = round.advance(playback, dt);
      if (!leftover) break;
      round = fresh;
      // A round that takes no time would otherwise repeat without end within one frame.
      if (*leftover >= dt) break;
      dt = *leftover;
    }
    return std::nullopt;
  }};
}

}  // namespace lumora
