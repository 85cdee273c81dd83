#include "desktop/frame_loop.h"

#include <SDL.h>

#include <random>
#include <thread>

#include "platform/gfx/renderer.h"
#include "platform/runtime.h"
#include "platform/scene/director.h"

namespace lumora::desktop {
namespace {

using Clock = std::chrono::steady_clock;

/// No real finger has this number.
constexpr std::int64_t kMouseFinger = -1;

std::filesystem::path dataHome() {
  const char* configured = std::getenv("XDG_DATA_HOME");
  if (configured != nullptr && configured[0] == '/') return configured;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local/share";
}

std::optional<Key> keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::back;
    case SDLK_BACKSPACE:
      return Key::backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::enter;
    case SDLK_LEFT:
      return Key::left;
    case SDLK_RIGHT:
      return Key::right;
    case SDLK_UP:
      return Key::up;
    case SDLK_SPACE:
      return Key::space;
    default:
      return std::nullopt;
  }
}

/// After these the window may show nothing, or something of another size.
bool losesPicture(Uint8 windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return true;
    default:
      return false;
  }
}

bool isWide(Size size) {
  return size.width > size.height;
}

TouchPhase phaseOf(Uint32 type) {
  if (type == SDL_FINGERDOWN || type == SDL_MOUSEBUTTONDOWN) return TouchPhase::began;
  return type == SDL_FINGERUP || type == SDL_MOUSEBUTTONUP ? TouchPhase::ended : TouchPhase::moved;
}

}  // namespace

RuntimeConfig userConfig(const std::filesystem::path& directory) {
  return {.assetRoots = assetRootsIn(directory),
          .dataDirectory = dataHome() / "lumora",
          .seed = std::random_device()()};
}

FrameLoop::FrameLoop(Application& application, Runtime& runtime, Window& window)
    : application_(application), runtime_(runtime), window_(window) {
  // Fingers arrive as themselves; as a mouse too, each would tap twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

void FrameLoop::run(const std::function<void(Seconds)>& beforeEachFrame) {
  const auto interval = std::chrono::duration_cast<Clock::duration>(runtime_.frameInterval());
  auto lastFrame = Clock::now();
  auto due = lastFrame;

  while (!runtime_.isQuitting()) {
    SDL_Event event;
    if (runtime_.isPaused() && SDL_WaitEvent(&event) != 0) handle(event);
    while (SDL_PollEvent(&event) != 0) handle(event);
    if (runtime_.isPaused()) continue;

    const auto now = Clock::now();
    if (beforeEachFrame) beforeEachFrame(now - lastFrame);
    runtime_.tick(now - lastFrame);
    lastFrame = now;
    followFocus();
    // A picture like the last is not drawn again: the window still shows it. Nor is one drawn
    // while the window has yet to turn as it was asked, which would show it small inside.
    const Size pixels = window_.pixels();
    const bool turning = isWide(runtime_.director().area()) != isWide(pixels);
    if (!turning && runtime_.drawToWindow(pixels)) window_.present();

    // A late frame is not made up for with a burst of early ones.
    due = std::max(due + interval, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

void FrameLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      runtime_.quit();
      break;
    case SDL_WINDOWEVENT:
      if (losesPicture(event.window.event)) runtime_.redrawWindow();
      setMinimised((SDL_GetWindowFlags(SDL_GetWindowFromID(event.window.windowID)) &
                    SDL_WINDOW_MINIMIZED) != 0);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      handleMouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      runtime_.director().touch(event.tfinger.fingerId, phaseOf(event.type),
                                toScreen(event.tfinger.x * window_.size().width,
                                         event.tfinger.y * window_.size().height));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event);
      break;
    case SDL_TEXTINPUT:
      runtime_.director().typeText(event.text.text);
      break;
    default:
      break;
  }
}

void FrameLoop::handleMouse(const SDL_Event& event) {
  const auto pointer = [this](const auto x, const auto y) {
    return toScreen(static_cast<float>(x), static_cast<float>(y));
  };
  Director& director = runtime_.director();
  if (event.type == SDL_MOUSEWHEEL) {
    director.wheel(pointer(event.wheel.mouseX, event.wheel.mouseY),
                   {event.wheel.preciseX, event.wheel.preciseY});
  } else if (event.type == SDL_MOUSEMOTION) {
    if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return;
    director.touch(kMouseFinger, TouchPhase::moved, pointer(event.motion.x, event.motion.y));
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    director.touch(kMouseFinger, phaseOf(event.type), pointer(event.button.x, event.button.y));
  }
}

void FrameLoop::handleKey(const SDL_Event& event) {
  const std::optional<Key> key = keyOf(event.key.keysym.sym);
  if (!key) return;
  if (event.type == SDL_KEYUP) {
    runtime_.director().releaseKey(*key);
  } else if (event.key.repeat == 0 || key == Key::backspace) {
    runtime_.director().pressKey(*key);
  }
}

void FrameLoop::setMinimised(bool minimised) {
  if (minimised == runtime_.isPaused()) return;
  if (minimised) {
    application_.enterBackground(runtime_);
  } else {
    application_.enterForeground(runtime_);
  }
}

void FrameLoop::followFocus() {
  const bool typing = runtime_.director().focus() != nullptr;
  if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (typing) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

Vec2 FrameLoop::toScreen(float windowX, float windowY) const {
  const Size area = runtime_.director().area();
  const Rect shown = letterbox(area, window_.size());
  const Vec2 inPicture = Vec2{windowX, window_.size().height - windowY} - shown.origin;
  return inPicture * (area.height / std::max(shown.size.height, 1.0F));
}

}  // namespace lumora::desktop
