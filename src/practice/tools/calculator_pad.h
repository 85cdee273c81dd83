#pragma once

#include "platform/scene/color_layer.h"
#include "practice/tools/calculator.h"

namespace lumora {

class Label;

/// The calculator's keys and its two lines.
class CalculatorPad : public ColorLayer {
 public:
  explicit CalculatorPad(Size size);

 private:
  void addKeys();
  void buttonClick(std::string_view key);

  Calculator calculator_;
  Label* history_;
  Label* display_;
};

}  // namespace lumora
