#include "platform/host/gl_window.h"

#include <SDL.h>

#include <string>

namespace lumora {

GlWindow::GlWindow(Display display, const char* title, const SurfaceAttributes& attributes) {
  if (display == Display::none) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoGraphics(SDL_GetError());

  // Without a display SDL falls back to a driver whose windows nobody could see or close.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (display == Display::real && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr &&
      (driver == "offscreen" || driver == "dummy")) {
    fail("no display");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);

  constexpr int kSideUntilShown = 64;
  window_ = SDL_CreateWindow(
      title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kSideUntilShown, kSideUntilShown,
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) fail(SDL_GetError());
}

GlWindow::~GlWindow() {
  close();
}

void GlWindow::fail(const char* reason) {
  const std::string kept = reason;
  close();
  throw NoGraphics(kept);
}

void GlWindow::close() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

}  // namespace lumora
