/*
 * Runs the app inside a test process, on simulated time and with a host that records its calls.
 * start ends an earlier run, resets the process-wide statics, then builds the surface and the
 * runtime and launches the app on them. Each frame moves the calendar and ticks the runtime.
 * Stored files survive stop, so stop and start play a relaunch, while wipe deletes them as well.
 */
#include "driver/device.h"

#include "frame/addresses.h"
#include "frame/admob_helper.h"
#include "frame/app.h"
#include "frame/my_helper.h"
#include "platform/runtime_config.h"
#include "platform/storage/files.h"
#include "support/closed_port.h"

namespace lumora::test {
namespace {

/// Where the servers are until a test starts its own: a port that refuses whatever else runs.
std::string nowhere() {
  // Static, so that the port stays taken for the whole process and each Device gets the same
  // address.
  static const ClosedPort port;
  return port.url();
}

double firstMorning() {
  std::tm local{};
  strptime("2020-01-03 09:05:07", "%F %T", &local);
  // A negative value lets mktime find out whether summer time applies, so the clock shows 09:05:07
  // in any time zone.
  local.tm_isdst = -1;
  return static_cast<double>(std::mktime(&local));
}

// Statics outlive the runtime, so without this a second start in one test would see what the first
// left behind. Seed 1 is also the state in which a C program begins.
void forgetWhatAProcessHolds() {
  MyHelper::stage = MyHelper::level = MyHelper::soal = 0;
  MyHelper::prevScene = kFromLaunch;
  MyHelper::nama_ujian = MyHelper::title_piagam_ujian = "";
  MyHelper::tx = MyHelper::ty = 0;
  MyHelper::isOnline = false;
  MyHelper::data_score.clear();
  std::srand(1);
}

}  // namespace

std::optional<HostValue> RecordingHost::call(const char* method, const char* /*signature*/,
                                             std::span<const HostValue> arguments) {
  if (bare) return std::nullopt;
  std::string list;
  for (const HostValue& argument : arguments) {
    const auto* text = std::get_if<std::string>(&argument);
    list += list.empty() ? "" : ", ";
    // An argument that is not text must be an int, or std::get throws. A method show with "a" and
    // 3 is noted as show(a, 3).
    list += text != nullptr ? *text : std::to_string(std::get<int>(argument));
  }
  calls.push_back(method + ("(" + list + ")"));
  if (std::string_view(method) == "ChangeOrientation") {
    landscape = std::get<int>(arguments.front()) == AdmobHelper::kLandscape;
  }
  return HostValue();
}

Device::Device() : now(firstMorning()) {
  addresses().assetServer = addresses().store = addresses().submissions = nowhere();
}

Device::~Device() = default;

void Device::start() {
  stop();
  forgetWhatAProcessHolds();
  application_ = &startUp();
  surface_ = std::make_unique<HeadlessSurface>(shape.frame, application_->surfaceAttributes());
  const RuntimeConfig config{.assetRoots = assetRoots,
                             .dataDirectory = dataDirectory,
                             .audioOutput = audioOutput,
                             .seed = seed,
                             .calendar = [this] { return static_cast<std::time_t>(now); }};
  runtime_ = std::make_unique<Runtime>(config, otherHost != nullptr ? *otherHost : host, *surface_);

  // Both listeners are set before the launch, so that the first screen's sounds and missing files
  // are caught too.
  runtime_->audio().onEffect([this](const std::string& path) { sounds.push_back(path); });
  runtime_->files().onMissingAsset([this](const std::string& path) {
    const std::scoped_lock lock(missingMutex_);
    missing_.push_back(path);
  });
  application_->launch(*runtime_);
  frame(0s);
}

void Device::stop() {
  // The runtime was built on a reference to the surface, so it has to go first.
  runtime_.reset();
  surface_.reset();
}

void Device::wipe() {
  stop();
  std::filesystem::remove_all(dataDirectory);
}

void Device::frame(Seconds dt) {
  // The clock moves before the tick, so code run by the tick already sees the new time.
  now += dt.count();
  runtime_->tick(dt);
  if (watchWindow) {
    watchWindow(draw());
  } else {
    runtime_->record(1);
  }
}

Size Device::window() const {
  // Turning is known from the recording host alone; with another host the frame keeps its shape. A
  // turned 768 by 1280 becomes 1280 by 768.
  const bool turned = otherHost == nullptr && host.landscape;
  return turned ? Size{shape.frame.height, shape.frame.width} : shape.frame;
}

bool Device::draw() {
  if (!runtime_->drawToWindow(window())) return false;
  surface_->present();
  return true;
}

void Device::install(const std::string& relative, std::string_view content) {
  if (!writeFileAtomically(writablePath() / relative, content)) {
    throw std::runtime_error("cannot write " + relative);
  }
  if (isRunning()) runtime_->files().invalidate(relative);
}

std::vector<std::string> Device::missingAssets() const {
  const std::scoped_lock lock(missingMutex_);
  return missing_;
}

}  // namespace lumora::test
