/*
 * Measures scrolling through long reviews and the accuracy of the timed test's clock.
 */
#include "bench.h"
#include "frame/routes.h"
#include "frame/screen.h"
#include "platform/core/random.h"
#include "platform/storage/settings_store.h"

namespace lumora::bench {
namespace {

const Benchmark review("review", [] {
  Device device;
  Pupil pupil(device);
  launch(device, pupil);
  const SceneFactory forty = reviewOf(40);
  report("40 questions open in", threadTime([&] { pupil.open(forty, 0s); }), 50, "ms");

  // Both show the same first cards, so that only the length differs.
  const auto scrollingFrame = [&](int count) {
    pupil.open(reviewOf(count));
    pupil.touch(0, TouchPhase::began, {384, 150});
    const std::vector<double> times = frameTimes(device, 2000, [&](int frame) {
      // Moves the finger between 20 and 980 above its start, once up and down in about 126 frames.
      const float lifted = 500 - 480 * std::cos(static_cast<float>(frame) / 20);
      pupil.touch(0, TouchPhase::moved, {384, 150 + lifted});
    });
    // Lets go of the finger, so that the next count starts without a touch.
    pupil.touch(0, TouchPhase::cancelled, {});
    return percentile(times, 50);
  };
  const double ten = scrollingFrame(10);
  report("a frame of scrolling 1,000 over one of 10", scrollingFrame(1000) / ten, 2, "x");
});

const Benchmark testClock("test clock", [] {
  Device device;
  Pupil pupil(device);
  launch(device, pupil);
  pupil.open([] { return routes::timedTest(""); });
  pupil.tap("mainmenu/btn_mulai.png");
  pupil.waitUntil([&] { return pupil.sees("00:59:59"); }, "the first tick");

  Random random(1);
  // Starts at 1, as the clock already shows 00:59:59.
  double played = 1;
  // The test is over once its score is stored under this key.
  for (int frame = 1; !runtime().settings().contains("nilai_0_ujian_0"); ++frame) {
    if (frame % 10000 == 0) {
      device.enterBackground();
      // Neither this minute nor the one after the return is added to `played`, so a clock that
      // counted them would end too early.
      device.frame(60s);
      device.enterForeground();
      device.frame(60s);
    }
    const Seconds dt(frame % 500 == 0 ? random.real(0.5F, 3) : random.real(0.004F, 0.05F));
    // The last frames are even, or their length would count as the clock's error.
    const Seconds step = played < 3590 ? dt : pupil.frameTime;
    device.frame(step);
    played += step.count();
  }
  report("off after an hour of uneven frames and pauses", std::abs(played - 3600), 1, "s");
});

}  // namespace
}  // namespace lumora::bench
