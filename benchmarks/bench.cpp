/*
 * Benchmarks register themselves by name as static objects, and main runs each matching one in a
 * forked child whose exit status says whether it met its budgets. Inside a child, a miss clears
 * one flag that the child turns into that status at its end, so a single missed figure fails the
 * run without stopping the figures after it. Beside this stand the tools that benchmarks share:
 * clocks, a percentile, frames timed back to back or at their real pace, and a measurement in a
 * further fork.
 */
#include "bench.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <thread>

#include "frame/catalogue.h"
#include "frame/main_menu.h"
#include "frame/routes.h"
#include "platform/net/http_client.h"
#include "tryout/hasil_xml.h"

namespace lumora::bench {
namespace {

constexpr Seconds kFrame = Seconds(1) / 60;
constexpr double kFrameBudget = 1;

bool everyBudgetMet = true;

// A static inside a function, since Benchmark objects in other source files may be constructed
// before the globals of this one.
std::map<std::string, void (*)()>& benchmarks() {
  static std::map<std::string, void (*)()> registered;
  return registered;
}

double timeOn(clockid_t clock, const std::function<void()>& work) {
  const auto now = [clock] {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  };
  const double start = now();
  work();
  return now() - start;
}

bool runApart(const std::function<void()>& body) {
  // Text still in the buffer would be copied by fork and printed by both processes.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    body();
    // The flag is the child's own copy, so only the exit status brings the result back to the
    // parent.
    std::exit(everyBudgetMet ? 0 : 1);
  }
  int status = 1;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) std::printf("  CRASHED\n");
  return status == 0;
}

}  // namespace

Benchmark::Benchmark(const char* name, void (*body)()) {
  benchmarks()[name] = body;
}

void report(const std::string& what, double measured, double budget, const char* unit) {
  const bool met = measured <= budget;
  everyBudgetMet = everyBudgetMet && met;
  std::printf("  %-62s %9.3f %-2s  budget %6g %-2s  %s\n", what.c_str(), measured, unit, budget,
              unit, met ? "met" : "MISSED");
}

void launch(Device& device, Pupil& pupil) {
  device.start();
  pupil.waitFor<MainMenu>();
  pupil.wait(1.5s);
}

double wallTime(const std::function<void()>& work) {
  return timeOn(CLOCK_MONOTONIC, work);
}

double threadTime(const std::function<void()>& work) {
  return timeOn(CLOCK_THREAD_CPUTIME_ID, work);
}

double percentile(std::vector<double> values, double percent) {
  std::ranges::sort(values);
  // Nearest rank, without interpolation: for 1,000 values and 99 percent, 999 * 99 / 100 = 989.01
  // gives index 989.
  return values.at(std::lround(static_cast<double>(values.size() - 1) * percent / 100));
}

std::vector<double> frameTimes(Device& device, int count, const std::function<void(int)>& input) {
  std::vector<double> times;
  times.reserve(count);
  for (int frame = 0; frame < count; ++frame) {
    times.push_back(threadTime([&] {
      if (input) input(frame);
      device.frame(kFrame);
    }));
  }
  return times;
}

void reportFrameBudget(const std::string& what, const std::vector<double>& times) {
  report(what + ", 99th percentile of a frame", percentile(times, 99), kFrameBudget, "ms");
}

double longestFrameUntil(Device& device, const std::function<bool()>& done) {
  double longest = 0;
  while (!done()) {
    // Set before the frame, so that a frame of 10 ms is followed by a sleep of about 6.7 ms, and
    // one that overruns by none.
    const auto next = std::chrono::steady_clock::now() + 16667us;
    longest = std::max(longest, wallTime([&] { device.frame(kFrame); }));
    std::this_thread::sleep_until(next);
  }
  return longest;
}

/// A review of `count` shipped questions, pictures included, of which every third went wrong.
SceneFactory reviewOf(int count) {
  const Files& files = runtime().files();
  const SoalPlist questions = readQuestions(files, readClass(files, 0).level(2).questionFile);
  HasilXml result;
  for (int index = 0; index < count; ++index) {
    const Question question = questions.at(index % questions.size());
    result.addAnswered(question, question.answers[index % 3 == 0 ? 1 : 0]);
  }
  return [document = result.subjectDocument()] { return routes::review(document, ""); };
}

void openStore(Pupil& pupil) {
  pupil.open(routes::packetStore, 0s);
  pupil.waitUntil([&] { return pupil.sees("Rak 0") && !runtime().http().busy(); }, "the store");
  pupil.wait(1s);
}

double measuredApart(const std::function<double()>& measure) {
  // A child's writes to ordinary memory stay in its own copy, so the figure comes back through a
  // shared mapping, which starts at zero.
  auto* shared = static_cast<double*>(
      mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  runApart([&] { *shared = measure(); });
  const double figure = *shared;
  munmap(shared, sizeof(double));
  return figure;
}

}  // namespace lumora::bench

/// Runs the benchmarks whose names hold the argument, or all. Fails if a budget is missed.
int main(int count, char** arguments) {
  bool allMet = true;
  for (const auto& [name, body] : lumora::bench::benchmarks()) {
    if (count > 1 && name.find(arguments[1]) == std::string::npos) continue;
    std::printf("%s\n", name.c_str());
    // The body is run first in this expression, so an earlier miss does not skip the benchmarks
    // after it.
    allMet = lumora::bench::runApart(body) && allMet;
  }
  return allMet ? 0 : 1;
}
