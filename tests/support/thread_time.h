#pragma once

#include <chrono>
#include <ctime>

namespace lumora::test {

/// The processor time that the calling thread has had so far. Other work on the machine stretches
/// the wall clock, but hardly the time that the thread itself is given.
inline std::chrono::nanoseconds threadTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace lumora::test
