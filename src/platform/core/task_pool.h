#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/core/main_queue.h"

namespace lumora {

/// Runs tasks one after another on a single worker, so two tasks never race for the same data.
class TaskPool {
 public:
  explicit TaskPool(MainQueue& mainQueue);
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
  std::deque<std::function<void()>> tasks_;  // The front one stays here while it runs.
  bool closing_ = false;
  std::thread worker_;
};

}  // namespace lumora
