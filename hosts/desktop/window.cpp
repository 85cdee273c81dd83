#include "desktop/window.h"

#include <SDL.h>
#include <SDL_syswm.h>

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

std::optional<SDL_SysWMinfo> onX(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  return system;
}

/// As the X server has it. SDL reports a size from the moment that it asks for it, and goes on
/// reporting it while the window manager is slow to grant it, or if it refuses.
std::optional<Size> grantedSize(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> x = onX(window);
  XWindowAttributes attributes;
  if (!x || XGetWindowAttributes(x->info.x11.display, x->info.x11.window, &attributes) == 0) {
    return std::nullopt;
  }
  return sizeOf(attributes.width, attributes.height);
}

/// On X, SDL waits until the window manager has shown the window, for as long as it takes; the
/// frame loop hears of it when it has.
void showWithoutWaiting(SDL_Window* window) {
  if (const std::optional<SDL_SysWMinfo> x = onX(window)) {
    XMapRaised(x->info.x11.display, x->info.x11.window);
    XFlush(x->info.x11.display);
  } else {
    SDL_ShowWindow(window);
  }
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
  showWithoutWaiting(window_.handle());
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

void Window::recheckSize() {
  granted_ = grantedSize(window_.handle());
}

Size Window::size() const {
  return granted_.value_or(sizeFrom(SDL_GetWindowSize, window_.handle()));
}

Size Window::pixels() const {
  // On X a window has as many pixels as the mouse counts.
  return granted_.value_or(sizeFrom(SDL_GL_GetDrawableSize, window_.handle()));
}

}  // namespace lumora::desktop
