/*
 * Opens SDL video, a window and an OpenGL ES 2 context, and closes them together. The constructor
 * sets hints before video starts and context attributes before the window is made, because SDL
 * reads them at those steps. A failure to make the window or context goes through fail, which
 * shares its cleanup with the destructor.
 */
#include "platform/host/gl_window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <string>

namespace lumora {

GlWindow::GlWindow(Display display, const char* title, Size size,
                   const SurfaceAttributes& attributes)
    : display_(display) {
  if (display == Display::none) {
    // The override is needed because SDL ignores a hint of normal priority when the environment
    // variable of that name is set.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself, SDL falls back to drivers whose windows nobody could see or close.
    SDL_SetHint(SDL_HINT_VIDEODRIVER,
                SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoGraphics(SDL_GetError());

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

  window_ = SDL_CreateWindow(
      title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
      static_cast<int>(size.height),
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // Without a window the context stays null, so the one check below catches both failures.
  if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) fail(SDL_GetError());
}

GlWindow::~GlWindow() {
  close();
}

void GlWindow::present() const {
  if (display_ == Display::real) {
    SDL_GL_SwapWindow(window_);
  } else {
    glFinish();
  }
}

void GlWindow::fail(const char* reason) {
  // SDL owns the text and may overwrite it during cleanup, so it is copied first.
  const std::string kept = reason;
  // The destructor does not run for a constructor that throws, so cleanup happens here.
  close();
  throw NoGraphics(kept);
}

void GlWindow::close() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

}  // namespace lumora
