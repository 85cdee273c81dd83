#include "desktop/frame_loop.h"

#include <SDL.h>

#include <random>
#include <thread>

#include "platform/gfx/renderer.h"
#include "platform/runtime.h"
#include "platform/scene/director.h"

namespace lumora::desktop {
namespace {

/// No real finger has this number.
constexpr std::int64_t kMouseFinger = -1;

/// A window system turns a window well within this, if it turns it at all: a window that it has
/// refused to turn, or that the user has made another shape, is drawn as it is after this.
constexpr std::chrono::milliseconds kTurnPatience{250};

/// The window's size is asked for again after any event of the window and while it turns; a change
/// that nothing tells of, such as a turn granted after the loop stopped waiting, is seen within
/// this many frames.
constexpr int kFramesBetweenSizeChecks = 15;

class SteadyClock : public FrameClock {
 public:
  Time now() override { return std::chrono::steady_clock::now(); }
  void sleepUntil(Time due) override { std::this_thread::sleep_until(due); }
};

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

FrameClock& FrameClock::steady() {
  static SteadyClock clock;
  return clock;
}

FrameLoop::FrameLoop(Application& application, Runtime& runtime, PhoneWindow& window,
                     FrameClock& clock)
    : application_(application),
      runtime_(runtime),
      window_(window),
      clock_(clock),
      turnsSeen_(window.turnsAsked()) {
  // Fingers arrive as themselves; as a mouse too, each would tap twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

void FrameLoop::run(const std::function<void(Seconds)>& beforeEachFrame) {
  const auto interval =
      std::chrono::duration_cast<FrameClock::Time::duration>(runtime_.frameInterval());
  auto lastFrame = clock_.now();
  auto due = lastFrame;

  while (!runtime_.isQuitting()) {
    SDL_Event event;
    if (runtime_.isPaused() && SDL_WaitEvent(&event) != 0) handle(event);
    while (SDL_PollEvent(&event) != 0) handle(event);
    if (runtime_.isPaused()) continue;

    const auto now = clock_.now();
    if (beforeEachFrame) beforeEachFrame(now - lastFrame);
    runtime_.tick(now - lastFrame);
    lastFrame = now;
    followFocus();
    // A picture like the last is not drawn again: the window still shows it. Nor is one drawn
    // for the moment that the window takes to turn as it was asked, which would show it small.
    const bool sizeCheckDue = framesSinceSizeCheck_ == 0;
    framesSinceSizeCheck_ = (framesSinceSizeCheck_ + 1) % kFramesBetweenSizeChecks;
    if (sizeCheckDue || turnAskedAt_ || window_.turnsAsked() != turnsSeen_) window_.recheckSize();
    const Size pixels = window_.pixels();
    if (!awaitsTurn(pixels, now) && runtime_.drawToWindow(pixels)) window_.present();

    // A late frame is not made up for with a burst of early ones.
    due = std::max(due + interval, clock_.now());
    clock_.sleepUntil(due);
  }
}

void FrameLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      runtime_.quit();
      break;
    case SDL_WINDOWEVENT:
      window_.recheckSize();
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

bool FrameLoop::awaitsTurn(Size pixels, FrameClock::Time now) {
  // Asks while the window turns do not make it wait longer.
  const std::uint64_t asked = window_.turnsAsked();
  if (asked != turnsSeen_ && !turnAskedAt_) turnAskedAt_ = now;
  turnsSeen_ = asked;
  const bool turned = isWide(pixels) == window_.isAskedToLie();
  if (turned || (turnAskedAt_ && now - *turnAskedAt_ >= kTurnPatience)) turnAskedAt_.reset();
  return turnAskedAt_.has_value();
}

Vec2 FrameLoop::toScreen(float windowX, float windowY) const {
  // Counted in pixels, as the picture is fitted, so that a tap lands on what is drawn there.
  const Size points = window_.size();
  const Size pixels = window_.pixels();
  const Vec2 atPixel{windowX * pixels.width / std::max(points.width, 1.0F),
                     windowY * pixels.height / std::max(points.height, 1.0F)};
  const Size area = runtime_.director().area();
  const Rect shown = letterbox(area, pixels);
  const Vec2 inPicture = Vec2{atPixel.x, pixels.height - atPixel.y} - shown.origin;
  return inPicture * (area.height / std::max(shown.size.height, 1.0F));
}

}  // namespace lumora::desktop
