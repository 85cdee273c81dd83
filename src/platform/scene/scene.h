#pragma once

#include "platform/scene/node.h"

namespace lumora {

/// The root of what is on the screen. It keeps the visible size that held when it was built.
class Scene : public Node {
 public:
  Scene();

  virtual void onKeyPressed(Key /*key*/) {}
  virtual void onKeyReleased(Key /*key*/) {}

 private:
  friend class Director;
};

using ScenePtr = std::unique_ptr<Scene>;
using SceneFactory = std::function<ScenePtr()>;

/// How one scene gives way to the next. The default is at once.
struct Transition {
  enum class Kind { fade, flip, slideFromLeft };

  Kind kind = Kind::fade;
  Seconds duration{};
  Color through = kBlack;

  static constexpr Transition fade(Seconds duration, Color through = kBlack) {
    return {Kind::fade, duration, through};
  }
  static constexpr Transition flip(Seconds duration) { return {Kind::flip, duration}; }
  static constexpr Transition slideFromLeft(Seconds duration) {
    return {Kind::slideFromLeft, duration};
  }
};

}  // namespace lumora
