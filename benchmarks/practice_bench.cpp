#include "bench.h"
#include "frame/keys.h"
#include "frame/routes.h"
#include "frame/screen.h"
#include "platform/storage/settings_store.h"

namespace lumora::bench {
namespace {

constexpr Seconds kFrame = Seconds(1) / 60;

void openQuestions(Device& device, Pupil& pupil, int count) {
  test::installSampleData(device, {{count}});
  launch(device, pupil);
  pupil.open([] { return routes::practice(""); });
}

/// Answers right, and gives the milliseconds of the frame that brings the next question.
double goToNextQuestion(Device& device, Pupil& pupil) {
  const int answered = MyHelper::soal;
  pupil.tap("Benar");
  double took = 0;
  while (MyHelper::soal == answered) took = threadTime([&] { device.frame(kFrame); });
  return took;
}

const Benchmark nextQuestion("next question", [] {
  const auto measure = [](int count) {
    Device device;
    Pupil pupil(device);
    openQuestions(device, pupil, count);
    std::vector<double> times(39);
    for (double& time : times) time = goToNextQuestion(device, pupil);
    return times;
  };
  const std::vector<double> few = measure(40);
  const std::vector<double> many = measure(4000);
  report("slowest in a file of 4,000", percentile(many, 100), 8, "ms");
  report("median in a file of 4,000 over one of 40", percentile(many, 50) / percentile(few, 50), 2,
         "x");
});

const Benchmark grid("question grid", [] {
  constexpr int kQuestions = 1000;
  Device device;
  Pupil pupil(device);
  test::installSampleData(device, {{kQuestions}});
  launch(device, pupil);
  SettingsStore::Batch opened;
  for (int question = 0; question < kQuestions; ++question) {
    opened.set(keys::OpenedKey("k0", 0, question), true);
  }
  runtime().settings().commit(opened);

  pupil.open(routes::questionGrid, 0s);
  const Vec2 rightArrow{626, 1065};
  reportFrameBudget("1,000 questions popping in while the pages turn",
                    frameTimes(device, 1500, [&](int frame) {
                      if (frame % 60 == 58) pupil.touch(0, TouchPhase::began, rightArrow);
                      if (frame % 60 == 59) pupil.touch(0, TouchPhase::ended, rightArrow);
                    }));
});

const Benchmark scribble("scratch pad", [] {
  Device device;
  Pupil pupil(device);
  openQuestions(device, pupil, 1);
  pupil.tap("bermain/b_help.png");
  pupil.wait(0.6s);
  pupil.tap("bermain/b_coretan");

  // From edge to edge and back about four times a second.
  pupil.touch(0, TouchPhase::began, {384, 700});
  reportFrameBudget("a fast scribble", frameTimes(device, 1000, [&](int frame) {
                      const auto step = static_cast<float>(frame);
                      pupil.touch(
                          0, TouchPhase::moved,
                          {384 + 350 * std::sin(step * 0.4F), 700 + 300 * std::sin(step * 0.03F)});
                    }));
});

const Benchmark memory("practice memory", [] {
  Device device;
  Pupil pupil(device);
  openQuestions(device, pupil, 1001);
  const auto memoryAfter = [&](int questions) {
    while (MyHelper::soal < questions) {
      goToNextQuestion(device, pupil);
      device.draw();
      // The driver's own notes would count too.
      device.sounds.clear();
      device.host.calls.clear();
    }
    return residentMegabytes();
  };
  const double early = memoryAfter(100);
  report("after 1,000 questions, above that after 100", memoryAfter(1000) - early, 2, "MB");
});

}  // namespace
}  // namespace lumora::bench
