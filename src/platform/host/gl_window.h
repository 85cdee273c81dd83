#pragma once

#include <stdexcept>

#include "platform/host/surface.h"

struct SDL_Window;

namespace lumora {

/// There is no display, or none with OpenGL ES 2.
class NoGraphics : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An SDL window, hidden at first, with its OpenGL ES 2 context current on the creating thread.
class GlWindow {
 public:
  enum class Display { real, none };

  /// Throws NoGraphics.
  GlWindow(Display display, const char* title, Size size, const SurfaceAttributes& attributes);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* handle() const { return window_; }

  /// Shows what has been drawn. Without a display it waits until the driver has drawn it.
  void present() const;

 private:
  [[noreturn]] void fail(const char* reason);
  void close();

  Display display_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace lumora
