#include "desktop/window.h"

#include <SDL.h>

namespace lumora::desktop {
namespace {

/// Both sides of the design are whole multiples of this share of it, so the shape stays exact.
constexpr float kSizeSteps = 256;
constexpr float kTitleBarHeight = 40;

Size sizeOf(int width, int height) {
  return {static_cast<float>(width), static_cast<float>(height)};
}

Size sizeFrom(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
  int width = 0;
  int height = 0;
  query(window, &width, &height);
  return sizeOf(width, height);
}

}  // namespace

bool isWide(Size size) {
  return size.width > size.height;
}

void PhoneWindow::turn(bool landscape) {
  if (landscape == landscape_) return;
  landscape_ = landscape;
  ++turnsAsked_;
  askFor(landscape);
}

Window::Window(const Application& application, Size phone)
    : PhoneWindow(isWide(phone)),
      phone_(phone),
      window_(GlWindow::Display::real, application.windowTitle(), phone_,
              application.surfaceAttributes()) {
  fitToDisplay(isWide(phone));
  SDL_ShowWindow(window_.handle());
  SDL_GL_SetSwapInterval(1);
}

void Window::askFor(bool landscape) {
  fitToDisplay(landscape);
}

void Window::fitToDisplay(bool landscape) {
  Size wanted = isWide(phone_) == landscape ? phone_ : Size{phone_.height, phone_.width};
  const int display = std::max(SDL_GetWindowDisplayIndex(window_.handle()), 0);
  if (SDL_Rect usable; SDL_GetDisplayUsableBounds(display, &usable) == 0) {
    Size room = sizeOf(usable.w, usable.h);
    room.height -= kTitleBarHeight;
    const float steps = std::floor(wanted.scaleToFit(room) * kSizeSteps);
    wanted = wanted * (std::clamp(steps, 1.0F, kSizeSteps) / kSizeSteps);
  }
  SDL_SetWindowSize(window_.handle(), static_cast<int>(wanted.width),
                    static_cast<int>(wanted.height));
  const auto centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  SDL_SetWindowPosition(window_.handle(), centred, centred);
}

Size Window::size() const {
  return sizeFrom(SDL_GetWindowSize, window_.handle());
}

Size Window::pixels() const {
  return sizeFrom(SDL_GL_GetDrawableSize, window_.handle());
}

}  // namespace lumora::desktop
