#pragma once

#include "platform/gfx/draw_list.h"
#include "platform/gfx/shader.h"
#include "platform/gfx/texture.h"

namespace lumora {

/// Where `area` is shown in a window of `window` pixels: as large as it fits, centred, on whole
/// pixels.
Rect letterbox(Size area, Size window);

/// Hands recorded pictures to GL. Every call needs the context to be current.
class Renderer {
 public:
  Renderer();

  /// Draws `list` into the window, letterboxed.
  void drawToWindow(const DrawList& list, Size window);

  /// Draws `list` into a picture in memory.
  Image drawToImage(const DrawList& list);

 private:
  enum class Rows { bottomFirst, topFirst };

  void flushTargetsOf(const DrawList& list);
  void drawInto(RenderTarget& target, const DrawList& list);
  void draw(const DrawList& list, const Rect& viewport, Rows rows);

  Shader plain_;
  Texture white_;
};

}  // namespace lumora
