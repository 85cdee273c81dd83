#pragma once

#include "platform/scene/canvas.h"
#include "platform/scene/color_layer.h"

namespace lumora {

class Button;

/// A sheet of tracing paper over the question, with a pen in seven colours and an eraser.
class ScratchPad : public ColorLayer {
 public:
  explicit ScratchPad(Size size);

 private:
  void addPalette();
  void addToolBar();

  void drawWith(const Touch& touch);
  void colorClick();
  void colorSelected(Color color);
  void movePalette(float scale, float y, float turn);
  void pencilClick();
  void eraserClick();
  void showTool();
  void clearClick();
  void brushSizeChanged(int percent);

  bool erasing() const { return brush_.blend == Blend::erase; }

  Canvas::Stamp brush_;
  Canvas* canvas_;
  Node* eraserCursor_;
  Node* palette_ = nullptr;
  Button* colorButton_ = nullptr;
  Button* penButton_ = nullptr;
  Button* eraserButton_ = nullptr;
};

}  // namespace lumora
