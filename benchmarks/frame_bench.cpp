#include <ctime>

#include "bench.h"
#include "frame/app.h"
#include "frame/backdrop.h"
#include "frame/my_helper.h"
#include "platform/gfx/renderer.h"

namespace lumora::bench {
namespace {

/// Of all threads, since a software driver draws on several.
double processTimeOfAFrame(Device& device) {
  constexpr int kFrames = 120;
  device.draw();
  const std::clock_t start = std::clock();
  for (int frame = 0; frame < kFrames; ++frame) {
    device.frame(Seconds(1) / 60);
    device.draw();
  }
  return static_cast<double>(std::clock() - start) / kFrames;
}

const Benchmark mainMenu("main menu", [] {
  Device device;
  Pupil pupil(device);
  launch(device, pupil);
  reportFrameBudget("main menu", frameTimes(device, 1000));

  const double whole = processTimeOfAFrame(device);
  pupil.open([] {
    auto scene = std::make_unique<Scene>();
    scene->add<Backdrop>({});
    return scene;
  });
  report("CPU of a frame over that of the background alone", whole / processTimeOfAFrame(device),
         1.6, "x");
});

const Benchmark memory("main menu memory", [] {
  Device device;
  Pupil pupil(device);
  device.audioOutput = Audio::Output::loopback;
  const double bare = measuredApart([&] {
    HeadlessSurface window(device.shape.frame, startUp().surfaceAttributes());
    window.makeCurrent();
    DrawList nothing;
    nothing.reset(device.shape.frame, 1);
    nothing.clear({});
    Renderer().drawToWindow(nothing, device.shape.frame);
    window.present();
    return residentMegabytes();
  });

  device.start();
  for (int step = 0; step < 60; ++step) {
    pupil.wait(0.25s);
    device.draw();
    runtime().audio().listen(Audio::kLoopbackRate / 4);
  }
  report("resident above an empty GL window", residentMegabytes() - bare, 40, "MB");
});

const Benchmark statusLoad("status load", [] {
  const auto measure = [](std::size_t classes) {
    Device device;
    Pupil pupil(device);
    test::installSampleData(device, std::vector(classes, std::vector(10, 1000)));
    device.start();
    pupil.wait(7.95s);
    double longest = 0;
    const double took = wallTime(
        [&] { longest = longestFrameUntil(device, [] { return !MyHelper::data_score.empty(); }); });
    return std::pair{took, longest};
  };
  const auto [half, ignored] = measure(5);
  const auto [whole, longest] = measure(10);
  report("100,000 questions", whole / 1000, 2, "s");
  report("100,000 questions over 50,000 (2 is linear)", whole / half, 2.5, "x");
  report("longest frame meanwhile", longest, 16, "ms");
});

}  // namespace
}  // namespace lumora::bench
