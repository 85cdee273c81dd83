#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/lifetime.h"
#include "platform/core/time.h"

namespace lumora {

class Audio;
class Director;
class DrawList;
class EventBus;
class Files;
class Fonts;
class Host;
class HttpClient;
class MainQueue;
class Random;
class Renderer;
class Scheduler;
class SettingsStore;
class Surface;
class TaskPool;
class TextureCache;
class View;
struct Image;
struct RuntimeConfig;

/// Owns the platform's services and turns the frames. It has no loop and no clock of its own: a
/// host hands it the time that has passed and the input, and a test does the same.
///
/// One exists at a time. Nodes and screens reach it through `runtime()`; rules are handed the
/// service that they need.
class Runtime {
 public:
  Runtime(const RuntimeConfig& config, Host& host, Surface& surface);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Posts to the main thread from any thread, at any time; without a runtime it does nothing.
  static void postFromOutside(std::function<void()> work);

  Audio& audio();
  Director& director();
  EventBus& events();
  Files& files();
  Fonts& fonts();
  Host& host();
  HttpClient& http();
  MainQueue& mainQueue();
  Random& random();
  Scheduler& scheduler();
  SettingsStore& settings();
  TaskPool& tasks();
  /// A worker of its own for the pictures that ship with the app and the headers of downloaded
  /// ones, so that no work that the pupil waits for waits behind them.
  TaskPool& pictureTasks();
  /// Workers of their own for decoding pictures from outside, two side by side, so that one slow
  /// picture, however slow its bounds let it be, holds none of the others back, and at most two
  /// large pictures are decoded at a time.
  TaskPool& decodings();
  TextureCache& textures();
  View& view();

  std::tm localTime() const;
  /// Today, as strftime writes it with `format`.
  std::string formatDate(const char* format) const;

  /// Saves the screen, as it looks at the end of this frame, as a PNG file.
  void captureScreen(Owner owner, std::string path, std::function<void(bool saved)> completion);

  // --- The frame loop.

  Seconds frameInterval() const { return frameInterval_; }
  void setFrameInterval(Seconds interval) { frameInterval_ = interval; }

  /// Stops time. The first frame after `resume` takes none, so no clock counts the pause.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

  void quit() { quitting_ = true; }
  bool isQuitting() const { return quitting_; }
  /// Alive until the runtime begins to end, which waits for its workers: for work on a worker that
  /// the app's end is to cut short. Asked for on the main thread.
  Owner running() const { return running_.owner(); }

  /// Runs posted work, advances actions and timers, and changes the scene if that was asked for.
  void tick(Seconds dt);

  /// Works out what the screen shows now, without calling GL.
  const DrawList& record(float pixelsPerPoint);
  /// Draws what the screen shows now into a window of that size, unless the window shows that
  /// already. Returns whether it drew: only then has the window anything new to show.
  bool drawToWindow(Size pixels);
  /// Has the next frame drawn in any case, for a window that was exposed, resized or turned.
  void redrawWindow();
  /// Copies what the window holds into `image`, bottom row first.
  void readWindow(Size pixels, Image& image);
  Image drawToImage();

 private:
  struct Services;

  Renderer& renderer();
  void saveCaptures();

  std::unique_ptr<Services> services_;
  Seconds frameInterval_{};
  bool paused_ = false;
  bool skipsElapsedTime_ = false;
  bool quitting_ = false;
  Lifetime running_;
};

Runtime& runtime();

}  // namespace lumora
