#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "desktop/window.h"
#include "platform/core/time.h"
#include "platform/runtime_config.h"
#include "platform/scene/input.h"

union SDL_Event;

namespace lumora {
class Runtime;
}

namespace lumora::desktop {

/// The assets that lie in `directory`, the user's data directory, the sound card and a fresh seed.
RuntimeConfig userConfig(const std::filesystem::path& directory);

/// Where the frame loop reads the time, and how it waits for the next frame.
class FrameClock {
 public:
  using Time = std::chrono::steady_clock::time_point;

  virtual ~FrameClock() = default;
  virtual Time now() = 0;
  virtual void sleepUntil(Time due) = 0;

  /// The machine's own.
  static FrameClock& steady();
};

/// Feeds the window's events and the time to the app, and sleeps in between.
class FrameLoop {
 public:
  FrameLoop(Application& application, Runtime& runtime, PhoneWindow& window,
            FrameClock& clock = FrameClock::steady());

  /// Returns when the app ends or its window is closed. `beforeEachFrame` is given the time that
  /// the frame will take.
  void run(const std::function<void(Seconds)>& beforeEachFrame = {});

 private:
  void handle(const SDL_Event& event);
  void handleMouse(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  void setMinimised(bool minimised);
  void followFocus();
  /// Whether the window is still to take the shape that the app asked for, and may yet.
  bool awaitsTurn(Size pixels, FrameClock::Time now);
  Vec2 toScreen(float windowX, float windowY) const;

  Application& application_;
  Runtime& runtime_;
  PhoneWindow& window_;
  FrameClock& clock_;
  std::uint64_t turnsSeen_ = 0;
  /// Counts round; the frame that finds it at 0 asks the window for its size.
  int framesSinceSizeCheck_ = 0;
  /// While the window has yet to turn.
  std::optional<FrameClock::Time> turnAskedAt_;
};

}  // namespace lumora::desktop
