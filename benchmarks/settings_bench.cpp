/*
 * Measures a reset of the progress in 100,000 questions, both its whole duration and the longest
 * frame meanwhile.
 */
#include "bench.h"
#include "frame/keys.h"
#include "frame/routes.h"
#include "platform/storage/settings_store.h"

namespace lumora::bench {
namespace {

const Benchmark reset("progress reset", [] {
  constexpr int kSide = 10;
  constexpr int kQuestions = 1000;
  Device device;
  Pupil pupil(device);
  test::installSampleData(device, std::vector(kSide, std::vector(kSide, kQuestions)));
  launch(device, pupil);

  SettingsStore::Batch everythingDone;
  // Splits one number into class, level and question: 12345 gives k5, level 4, question 123. Each
  // combination comes up once.
  for (int index = 0; index < kSide * kSide * kQuestions; ++index) {
    const std::string key = "k" + std::to_string(index % kSide);
    const int level = index / kSide % kSide;
    everythingDone.set(keys::DoneKey(key, level, index / kSide / kSide), true);
    everythingDone.set(keys::OpenedKey(key, level, index / kSide / kSide), true);
  }
  runtime().settings().commit(everythingDone);

  pupil.open(routes::settings);
  pupil.tap("setting/b_reset.png");
  pupil.wait(0.5s);
  pupil.waitsForTasks = false;
  // Cleared before the tap, because the first new call to the host is taken as the end of the
  // reset.
  device.host.calls.clear();
  double longest = 0;
  const double took = wallTime([&] {
    // Timed by itself, or work done within the tap would escape the longest frame.
    const double tap = wallTime([&] { pupil.tap("Ya"); });
    longest = std::max(tap, longestFrameUntil(device, [&] { return !device.host.calls.empty(); }));
  });
  report("100,000 questions, all answered", took / 1000, 2, "s");
  report("longest frame meanwhile", longest, 16, "ms");
});

}  // namespace
}  // namespace lumora::bench
