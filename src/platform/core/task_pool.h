#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/main_queue.h"

namespace lumora {

/// Runs tasks in the order given. With one worker, as by default, they run one after another, so
/// two tasks never race for the same data; with more, that many run side by side, which suits
/// tasks that share nothing, so that one long task holds none of the others back.
class TaskPool {
 public:
  explicit TaskPool(MainQueue& mainQueue, int workers = 1);
  /// Lets the queued tasks finish: they may be storing something that the pupil asked for.
  ~TaskPool();

  /// `task` always runs; `completion` follows on the main thread if `owner` is still alive.
  void run(Owner owner, std::function<void()> task, std::function<void()> completion);

  /// Blocks until no task is queued or running.
  void waitUntilIdle();

 private:
  void work();

  MainQueue& mainQueue_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> tasks_;
  int running_ = 0;
  bool closing_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace lumora
