#pragma once

#include "platform/core/geometry.h"

namespace lumora {

/// Bits per pixel that the app asks of its window.
struct SurfaceAttributes {
  int red;
  int green;
  int blue;
  int alpha;
  int depth;
  int stencil;
  int multisampling;
};

/// The device's screen and the GL context that draws on it.
class Surface {
 public:
  virtual ~Surface() = default;

  /// The screen's shape when the app starts.
  virtual Size frameSize() const = 0;

  /// Called before anything is drawn.
  virtual void makeCurrent() = 0;
};

}  // namespace lumora
