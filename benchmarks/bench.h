#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/pupil.h"
#include "driver/sample_data.h"
#include "support/memory_use.h"

namespace lumora::bench {

using test::Device;
using test::Pupil;

/// Registers a benchmark. Each runs in a process of its own, so that its memory is its own.
struct Benchmark {
  Benchmark(const char* name, void (*body)());
};

/// Prints a figure beside the most that it may be.
void report(const std::string& what, double measured, double budget, const char* unit);

/// Starts the app and waits until the main menu has come in.
void launch(Device& device, Pupil& pupil);

/// Milliseconds on the wall clock.
double wallTime(const std::function<void()>& work);
/// Milliseconds for which this thread ran; what else the machine is doing does not count.
double threadTime(const std::function<void()>& work);

double percentile(std::vector<double> values, double percent);

/// The main thread's work in each of `count` frames, in milliseconds and apart from the GL
/// driver's. `input` runs at the start of each, and counts.
std::vector<double> frameTimes(Device& device, int count,
                               const std::function<void(int frame)>& input = {});

/// Reports the 99th percentile of such times against the budget that every screen has.
void reportFrameBudget(const std::string& what, const std::vector<double>& times);

/// Turns frames at their real pace until `done`, and gives the longest in wall-clock milliseconds.
double longestFrameUntil(Device& device, const std::function<bool()>& done);

using test::peakMegabytes;
using test::resetPeakMegabytes;
using test::residentMegabytes;
using test::residentMegabytesAsHeld;

/// A review of `count` shipped questions, pictures included, of which every third went wrong.
SceneFactory reviewOf(int count);

/// Opens the store of a sample store, and waits until its icons have come.
void openStore(Pupil& pupil);

/// What `measure` gives in a copy of this process, of which nothing stays behind here.
double measuredApart(const std::function<double()>& measure);

}  // namespace lumora::bench
