/*
 * Holds the services in one struct whose order settles their lifetimes, and drives the frames. A
 * tick runs posted work, advances the scheduler, saves requested captures and lets the director
 * end the frame. Drawing is separate: the director records into one reused draw list, which the
 * renderer then puts into the window or an image. Other threads get in only through a queue
 * pointer guarded by a mutex.
 */
#include "platform/runtime.h"

#include <array>
#include <mutex>
#include <utility>

#include "platform/actions/scheduler.h"
#include "platform/core/event_bus.h"
#include "platform/core/memory.h"
#include "platform/core/random.h"
#include "platform/core/task_pool.h"
#include "platform/gfx/renderer.h"
#include "platform/gfx/texture_cache.h"
#include "platform/host/surface.h"
#include "platform/net/http_client.h"
#include "platform/runtime_config.h"
#include "platform/scene/director.h"
#include "platform/scene/view.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "platform/text/fonts.h"

namespace lumora {
namespace {

// Set once the services are built and cleared only after the workers are idle, so constructors of
// services cannot use runtime(), while node destructors and late tasks can.
Runtime* current = nullptr;

std::mutex outsideMutex;
MainQueue* outsideQueue = nullptr;

void letOutsidePostTo(MainQueue* queue) {
  // Posting holds the same lock, so clearing the pointer waits for a post in progress, and none
  // can reach the queue afterwards.
  const std::scoped_lock lock(outsideMutex);
  outsideQueue = queue;
}

}  // namespace

// Each member may use those above it, and so is destroyed before them.
struct Runtime::Services {
  struct Capture {
    Owner owner;
    std::string path;
    std::function<void(bool)> completion;
  };

  Services(const RuntimeConfig& config, Host& host, Surface& surface)
      : host(host),
        surface(surface),
        calendar(config.calendar),
        random(config.seed),
        view(surface.frameSize()),
        files(config.dataDirectory / "files", config.assetRoots),
        settings(config.dataDirectory / "settings.db"),
        audio(files, config.audioOutput) {}

  Host& host;
  Surface& surface;
  std::function<std::time_t()> calendar;
  Random random;
  View view;
  Scheduler scheduler;
  MainQueue mainQueue;
  Files files;
  SettingsStore settings;
  Audio audio;
  EventBus events;
  TextureCache textures{files};
  Fonts fonts{files};
  // Empty until something is first drawn or read, because it needs the surface's context to be
  // current.
  std::optional<Renderer> renderer;
  DrawList frame;
  std::vector<Capture> captures;
  HttpClient http{mainQueue};
  TaskPool tasks{mainQueue};
  TaskPool pictureTasks{mainQueue};
  TaskPool decodings{mainQueue, 2};
  // Last, so that the scene's nodes can use every service above.
  std::unique_ptr<Director> director = std::make_unique<Director>();
};

Runtime& runtime() {
  return *current;
}

Runtime::Runtime(const RuntimeConfig& config, Host& host, Surface& surface)
    : services_([&] {
        // Before any service takes a buffer.
        keepLargeBuffersApart();
        return std::make_unique<Services>(config, host, surface);
      }()) {
  current = this;
  letOutsidePostTo(&mainQueue());
}

Runtime::~Runtime() {
  // Ends first, so that work tied to this lifetime can stop early instead of holding up the waits
  // below.
  running_.end();
  letOutsidePostTo(nullptr);
  // Tasks and the destructors of nodes may still use every service. The nodes go first, so that
  // the pictures being decoded for them end at their next row, and those queued are passed over.
  services_->director.reset();
  tasks().waitUntilIdle();
  pictureTasks().waitUntilIdle();
  decodings().waitUntilIdle();
  current = nullptr;
}

void Runtime::postFromOutside(std::function<void()> work) {
  const std::scoped_lock lock(outsideMutex);
  // Work that arrives without a runtime is dropped, not kept for the next one.
  if (outsideQueue != nullptr) outsideQueue->post(Owner::process(), std::move(work));
}

// clang-format off
Audio& Runtime::audio() { return services_->audio; }
Director& Runtime::director() { return *services_->director; }
EventBus& Runtime::events() { return services_->events; }
Files& Runtime::files() { return services_->files; }
Fonts& Runtime::fonts() { return services_->fonts; }
Host& Runtime::host() { return services_->host; }
HttpClient& Runtime::http() { return services_->http; }
MainQueue& Runtime::mainQueue() { return services_->mainQueue; }
Random& Runtime::random() { return services_->random; }
Scheduler& Runtime::scheduler() { return services_->scheduler; }
SettingsStore& Runtime::settings() { return services_->settings; }
TaskPool& Runtime::tasks() { return services_->tasks; }
TaskPool& Runtime::pictureTasks() { return services_->pictureTasks; }
TaskPool& Runtime::decodings() { return services_->decodings; }
TextureCache& Runtime::textures() { return services_->textures; }
View& Runtime::view() { return services_->view; }
// clang-format on

std::tm Runtime::localTime() const {
  const std::time_t now = services_->calendar();
  std::tm local{};
  // Fills a buffer of the caller's, where plain localtime would share one between threads.
  localtime_r(&now, &local);
  return local;
}

std::string Runtime::formatDate(const char* format) const {
  const std::tm local = localTime();
  std::array<char, 80> text{};
  // The array holds 79 characters and the terminator. For a longer result strftime returns 0, and
  // the string comes out empty.
  return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

void Runtime::captureScreen(Owner owner, std::string path, std::function<void(bool)> completion) {
  services_->captures.push_back({std::move(owner), std::move(path), std::move(completion)});
}

void Runtime::saveCaptures() {
  if (services_->captures.empty()) return;
  // Drawn once and shared, however many captures were asked for in this frame.
  const auto image = std::make_shared<const Image>(drawToImage());
  // The list is emptied as it is taken, so each request is served once and a later one waits for
  // the next frame.
  for (auto& capture : std::exchange(services_->captures, {})) {
    // Carries the worker's verdict to the completion. An empty encoding counts as a failure and
    // leaves the file untouched.
    auto saved = std::make_shared<bool>(false);
    tasks().run(
        capture.owner,
        [image, saved, path = std::move(capture.path)] {
          const std::string png = encodePng(*image);
          *saved = !png.empty() && writeFileAtomically(path, png);
        },
        [saved, completion = std::move(capture.completion)] { completion(*saved); });
  }
}

void Runtime::pause() {
  paused_ = true;
  // Noted here but used up by the first tick after resume, since ticks return early while paused.
  skipsElapsedTime_ = true;
  director().cancelTouches();
}

void Runtime::resume() {
  paused_ = false;
  // A phone gives an app that comes back a new surface.
  redrawWindow();
}

void Runtime::tick(Seconds dt) {
  if (paused_) return;
  // Only the time is dropped; posted work and the end of the frame still take place.
  if (std::exchange(skipsElapsedTime_, false)) dt = {};

  // Posted work comes first, so actions it starts advance in this same frame. Captures follow the
  // advance, to show its result, and precede endFrame, after which another scene may be showing.
  mainQueue().drain();
  scheduler().advance(dt);
  saveCaptures();
  director().endFrame(dt);
}

const DrawList& Runtime::record(float pixelsPerPoint) {
  // The list is reused, so a reference returned earlier shows the new content after the next call.
  services_->frame.reset(director().area(), pixelsPerPoint);
  director().record(services_->frame);
  return services_->frame;
}

Renderer& Runtime::renderer() {
  // Must precede the first use, as creating the renderer already needs the context.
  services_->surface.makeCurrent();
  return services_->renderer ? *services_->renderer : services_->renderer.emplace();
}

bool Runtime::drawToWindow(Size pixels) {
  const Size area = director().area();
  // An area of 300 by 200 in a window of 1200 by 1000 is shown at 1200 by 800, which makes 800 /
  // 200 = 4 pixels a point. An empty result returns false before anything is recorded.
  const Size shown = letterbox(area, pixels).size;
  return !shown.empty() && renderer().drawToWindow(record(shown.height / area.height), pixels);
}

void Runtime::redrawWindow() {
  // Without a renderer nothing has been drawn yet, so there is nothing to forget and no reason to
  // create one.
  if (services_->renderer) services_->renderer->forgetWindow();
}

void Runtime::readWindow(Size pixels, Image& image) {
  renderer().readWindow(pixels, image);
}

Image Runtime::drawToImage() {
  // At one pixel a point, the image does not depend on the size of the window.
  return renderer().drawToImage(record(1));
}

}  // namespace lumora
