#pragma once

#include "platform/scene/node.h"

namespace lumora {

/// An unseen area that hands every finger on it to a function: a playing field, a sheet to draw on.
class TouchArea : public Node {
 public:
  TouchArea(Size size, std::function<void(const Touch&)> handler)
      : Node(size), handler_(std::move(handler)) {}

  bool takesTouches() const override { return true; }
  void onTouch(const Touch& touch) override { handler_(touch); }

 private:
  std::function<void(const Touch&)> handler_;
};

}  // namespace lumora
