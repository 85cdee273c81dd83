#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/host/application.h"
#include "platform/host/headless_surface.h"
#include "platform/host/host.h"
#include "platform/runtime.h"
#include "platform/runtime_config.h"
#include "support/temporary_directory.h"

namespace lumora::test {

/// A shape of screen, and what the names of its pictures end with.
struct Shape {
  Size frame;
  const char* suffix;
};

inline constexpr Shape kDesignShape{{768, 1280}, ""};
inline constexpr Shape kTallShape{{1080, 2400}, ".tall"};
inline constexpr Shape kWideShape{{1536, 2048}, ".wide"};

/// A host that has every method and writes down what it is asked, as "method(first, second)".
class RecordingHost : public Host {
 public:
  std::optional<HostValue> call(const char* method, const char* signature,
                                std::span<const HostValue> arguments) override;
  void openUrl(const std::string& url) override { calls.push_back("openUrl(" + url + ")"); }

  std::vector<std::string> calls;
  /// Set to play a host without any method.
  bool bare = false;
  /// As the app last asked the device to turn.
  bool landscape = false;
};

/// A phone without a display: the real app on a data directory of its own, in simulated time.
/// Its servers' addresses lead nowhere until a test sets them.
class Device {
 public:
  Device();
  ~Device();

  /// Starts the app, as a new process would, and shows the first frame.
  void start();
  void stop();
  bool isRunning() const { return runtime_ != nullptr; }
  /// Stops the app and deletes everything that it has stored.
  void wipe();

  /// One frame: time passes and the picture is worked out, but not drawn unless `watchWindow` is
  /// set.
  void frame(Seconds dt);
  /// Draws the picture as a window would, for what that costs, unless the window shows it already.
  /// Returns whether it drew.
  bool draw();

  Application& application() const { return *application_; }
  void enterBackground() { application_->enterBackground(*runtime_); }
  void enterForeground() { application_->enterForeground(*runtime_); }

  /// The screen's size in pixels, turned as the app asked.
  Size window() const;

  std::filesystem::path writablePath() const { return dataDirectory / "files"; }
  /// Puts a file into the writable directory, where it shadows the asset of that name.
  void install(const std::string& relative, std::string_view content);

  /// Built-in files that were asked for and are not there.
  std::vector<std::string> missingAssets() const;

 private:
  TemporaryDirectory temporary_;

 public:
  // Read when the app starts.
  std::filesystem::path dataDirectory = temporary_.path() / "lumora";
  /// Where the shipped files are, in the order of the search.
  std::vector<std::filesystem::path> assetRoots = assetRootsIn(programDirectory());
  Shape shape = kDesignShape;
  std::uint32_t seed = 2019;
  Audio::Output audioOutput = Audio::Output::none;

  /// The calendar; it moves with the frames. It starts on 3 January 2020 at 09:05:07, local time.
  double now;
  RecordingHost host;
  /// Takes the place of `host`, if set before the app starts.
  Host* otherHost = nullptr;
  /// Every effect that was played.
  std::vector<std::string> sounds;
  /// When set, each frame is drawn into the window as the desktop's frame loop draws it, and this
  /// is told whether it drew.
  std::function<void(bool drawn)> watchWindow;

 private:
  Application* application_ = nullptr;
  std::unique_ptr<HeadlessSurface> surface_;
  std::unique_ptr<Runtime> runtime_;
  mutable std::mutex missingMutex_;
  std::vector<std::string> missing_;
};

}  // namespace lumora::test
