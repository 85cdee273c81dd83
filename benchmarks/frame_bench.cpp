/*
 * Measures what the app costs at rest, at launch and after long use: processor time and memory of
 * still screens, the search through many installed files, the loading of a large question status,
 * and what games, store and review leave in memory. Several figures are differences from, or
 * ratios to, a baseline taken in the same benchmark, so that the budget covers the app's own
 * share.
 */
#include <ctime>

#include "bench.h"
#include "driver/sample_store.h"
#include "frame/app.h"
#include "frame/backdrop.h"
#include "frame/my_helper.h"
#include "frame/routes.h"
#include "platform/gfx/renderer.h"
#include "platform/storage/files.h"

namespace lumora::bench {
namespace {

struct Cost {
  double cpu;          ///< Seconds of all threads, since a software driver draws on several.
  double framesDrawn;  ///< Those that reached GL.
};

/// Of a second of frames turned as the desktop's frame loop turns them. The background's is that of
/// a program that draws it alone, every frame.
Cost costOfASecond(Device& device, bool drawsEveryFrame) {
  // The frames stand for ten seconds but are turned as fast as they go, so both results are
  // divided by ten: 0.5 s of processor time comes out as 0.05.
  constexpr int kFrames = 600;
  constexpr double kSeconds = kFrames / 60.0;
  int drawn = 0;
  device.watchWindow = [&](bool wasDrawn) { drawn += wasDrawn ? 1 : 0; };
  const std::clock_t start = std::clock();
  for (int frame = 0; frame < kFrames; ++frame) {
    if (drawsEveryFrame) runtime().redrawWindow();
    device.frame(Seconds(1) / 60);
  }
  const double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kSeconds;
  // The callback refers to a local counter, so it must be gone before this function returns.
  device.watchWindow = nullptr;
  return {cpu, drawn / kSeconds};
}

const Benchmark atRest("screens at rest", [] {
  Device device;
  Pupil pupil(device);
  launch(device, pupil);
  reportFrameBudget("main menu", frameTimes(device, 1000));

  const Cost menu = costOfASecond(device, false);
  pupil.open([] { return routes::practice(""); }, 3s);
  const Cost question = costOfASecond(device, false);
  pupil.open([] {
    auto scene = std::make_unique<Scene>();
    scene->add<Backdrop>({});
    return scene;
  });
  // The baseline is a scene with nothing but the backdrop, redrawn on every frame.
  const Cost background = costOfASecond(device, true);

  for (const auto& [what, cost] : {std::pair{"main menu", menu}, {"question screen", question}}) {
    char figure[64];
    std::snprintf(figure, sizeof figure, "%s at rest, CPU over background's (%.1f drawn/s)", what,
                  cost.framesDrawn);
    // As a ratio, the figure does not hang on the machine's speed: 0.8 asks that a resting screen
    // cost at least a fifth less than drawing the backdrop all the time.
    report(figure, cost.cpu / background.cpu, 0.8, "x");
  }
});

const Benchmark memory("main menu memory", [] {
  Device device;
  Pupil pupil(device);
  device.audioOutput = Audio::Output::loopback;
  // Measured before the app starts and in a fork, so that neither the window nor its GL context
  // stays in this process and lowers the difference below.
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
  // Sixty steps of a quarter second, each drawn and with its share of sound taken, let the menu
  // run for 15 s before the reading.
  for (int step = 0; step < 60; ++step) {
    pupil.wait(0.25s);
    device.draw();
    runtime().audio().listen(Audio::kLoopbackRate / 4);
  }
  report("resident above an empty GL window", residentMegabytes() - bare, 40, "MB");
});

const Benchmark launchSweep("launch sweep", [] {
  // Five packets of 2,000 files each, in folders of 100, as the launch finds them.
  Device device;
  for (int packet = 0; packet < 5; ++packet) {
    for (int file = 0; file < 2000; ++file) {
      // File 1234 of packet 2, for example, goes to paket/2/gambar/12/1234.png.
      device.install("paket/" + std::to_string(packet) + "/gambar/" + std::to_string(file / 100) +
                         "/" + std::to_string(file) + ".png",
                     "x");
    }
  }
  const double took = wallTime([&] { removePartialFiles(device.writablePath()); });
  report("looking through 10,000 files for what a kill left half written", took, 30, "ms");
});

const Benchmark dayOfUse("main menu after a day of use", [] {
  Device device;
  Pupil pupil(device);
  test::SampleStore store;
  store.stock(20, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}});
  // Both readings come from this same path, the menu run for three seconds, so that their
  // difference is what the use in between left behind.
  const auto atTheMenu = [&] {
    pupil.open(routes::mainMenu, 0s);
    for (int step = 0; step < 12; ++step) {
      pupil.wait(0.25s);
      device.draw();
    }
    return residentMegabytesAsHeld();
  };
  launch(device, pupil);
  const double fresh = atTheMenu();

  const SceneFactory games[] = {routes::basketball, routes::soccer, routes::beeGame,
                                routes::squirrelGame};
  for (int opening = 0; opening < 20; ++opening) {
    pupil.open(games[opening % 4], 2s);
    device.draw();
    // Called for the way back to the menu between games; the reading itself is not used.
    atTheMenu();
  }
  openStore(pupil);
  for (int swipe = 0; swipe < 6; ++swipe) {
    pupil.drag({400, 1000}, {400, 300}, 0.3s, 0.2s);
    device.draw();
  }
  atTheMenu();
  pupil.open(reviewOf(40), 1s);
  for (int swipe = 0; swipe < 10; ++swipe) {
    pupil.drag({384, 1000}, {384, 300}, 0.3s, 0.2s);
    device.draw();
  }
  report("resident after 20 games, the store and a review, above a fresh launch's",
         atTheMenu() - fresh, 30, "MB");
});

const Benchmark statusLoad("status load", [] {
  const auto measure = [](std::size_t classes) {
    Device device;
    Pupil pupil(device);
    test::installSampleData(device, std::vector(classes, std::vector(10, 1000)));
    device.start();
    // The start-up before this point is kept out of the timed part.
    pupil.wait(7.95s);
    double longest = 0;
    const double took = wallTime(
        [&] { longest = longestFrameUntil(device, [] { return !MyHelper::data_score.empty(); }); });
    return std::pair{took, longest};
  };
  const auto [half, ignored] = measure(5);
  const auto [whole, longest] = measure(10);
  report("100,000 questions", whole / 1000, 2, "s");
  // The second run has twice the questions: 600 ms and 1,200 ms give 2, while a load that grows
  // with the square would give about 4 and miss the budget.
  report("100,000 questions over 50,000 (2 is linear)", whole / half, 2.5, "x");
  report("longest frame meanwhile", longest, 16, "ms");
});

}  // namespace
}  // namespace lumora::bench
