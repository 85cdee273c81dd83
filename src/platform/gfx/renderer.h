#pragma once

#include <cstdint>
#include <optional>
#include <vector>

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

  /// Draws `list` into the window, letterboxed, unless the window shows that picture already.
  /// Returns whether it drew, and so whether the window needs to show what has been drawn.
  bool drawToWindow(const DrawList& list, Size window);

  /// Has the next `drawToWindow` draw in any case, for a window that may have lost its picture.
  void forgetWindow() { shown_.reset(); }

  /// Copies what the window holds into `image`, bottom row first. An image of the window's size is
  /// filled as it is, so that watching every frame costs no more than the copy.
  void readWindow(Size window, Image& image);

  /// Draws `list` into a picture in memory.
  Image drawToImage(const DrawList& list);

 private:
  enum class Rows { bottomFirst, topFirst };

  /// What the window was last given.
  struct Shown {
    DrawList list;
    std::vector<std::uint64_t> versions;  ///< Of each batch's texture, as it was drawn.
    Size window;
  };

  bool shows(const DrawList& list, Size window) const;
  void remember(const DrawList& list, Size window);

  void flushTargetsOf(const DrawList& list);
  void drawInto(RenderTarget& target, const DrawList& list);
  void draw(const DrawList& list, const Rect& viewport, Rows rows);

  Shader plain_;
  Texture white_;
  std::optional<Shown> shown_;
};

}  // namespace lumora
