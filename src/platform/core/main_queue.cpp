/*
 * The whole queue is swapped out under the lock and run unlocked, so work may itself post more for
 * the next drain.
 */
#include "platform/core/main_queue.h"

namespace lumora {

void MainQueue::post(Owner owner, std::function<void()> work) {
  const std::scoped_lock lock(mutex_);
  posted_.push_back({std::move(owner), std::move(work)});
}

void MainQueue::drain() {
  std::vector<Posted> due;
  {
    const std::scoped_lock lock(mutex_);
    due.swap(posted_);
  }
  for (const auto& [owner, work] : due) {
    if (owner.alive()) work();
  }
}

}  // namespace lumora
