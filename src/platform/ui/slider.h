#pragma once

#include "platform/scene/sprite.h"

namespace lumora {

/// A thumb that is dragged along a bar, from 0 to 100. It is anchored at its centre.
class Slider : public Node {
 public:
  Slider(std::string bar, std::string thumb, int percent, std::function<void(int)> onChange);

  int percent() const { return percent_; }

  bool takesTouches() const override { return true; }
  void onTouch(const Touch& touch) override;

 private:
  void placeThumb();

  Sprite* bar_;
  Sprite* thumb_;
  int percent_;
  std::function<void(int)> onChange_;
};

}  // namespace lumora
