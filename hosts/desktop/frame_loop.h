#pragma once

#include <functional>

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

/// Feeds the window's events and the real time to the app, and sleeps in between.
class FrameLoop {
 public:
  FrameLoop(Application& application, Runtime& runtime, Window& window);

  /// Returns when the app ends or its window is closed. `beforeEachFrame` is given the time that
  /// the frame will take.
  void run(const std::function<void(Seconds)>& beforeEachFrame = {});

 private:
  void handle(const SDL_Event& event);
  void handleMouse(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  void setMinimised(bool minimised);
  void followFocus();
  Vec2 toScreen(float windowX, float windowY) const;

  Application& application_;
  Runtime& runtime_;
  Window& window_;
};

}  // namespace lumora::desktop
