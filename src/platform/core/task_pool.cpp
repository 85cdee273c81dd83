/*
 * Workers share one queue: each takes a task under the lock, runs it unlocked and has its
 * completion posted to the main queue. One condition variable wakes both the workers and
 * waitUntilIdle.
 */
#include "platform/core/task_pool.h"

namespace lumora {

TaskPool::TaskPool(MainQueue& mainQueue, int workers) : mainQueue_(mainQueue) {
  for (int count = 0; count < workers; ++count) workers_.emplace_back([this] { work(); });
}

TaskPool::~TaskPool() {
  {
    const std::scoped_lock lock(mutex_);
    // Set under the lock, so no worker can check it and then sleep through the notification.
    closing_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void TaskPool::run(Owner owner, std::function<void()> task, std::function<void()> completion) {
  {
    const std::scoped_lock lock(mutex_);
    tasks_.emplace_back([this, owner = std::move(owner), task = std::move(task),
                         completion = std::move(completion)]() mutable {
      task();
      // Whatever the task held is let go before its owner hears that it is done.
      task = nullptr;
      mainQueue_.post(owner, std::move(completion));
    });
  }
  changed_.notify_all();
}

void TaskPool::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return tasks_.empty() && running_ == 0; });
}

void TaskPool::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
    // Waking with nothing queued means closing, so a worker leaves only once the queue is empty.
    if (tasks_.empty()) return;

    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    ++running_;
    lock.unlock();
    task();
    // Its captures are destroyed unlocked, and before the pool can count as idle.
    task = nullptr;
    lock.lock();
    --running_;
    changed_.notify_all();
  }
}

}  // namespace lumora
