/*
 * Checks that pooled tasks run whatever becomes of their owner, while completions wait for the
 * main queue's drain and skip ended owners.
 */
#include <gmock/gmock.h>

#include "platform/core/task_pool.h"

namespace lumora {
namespace {

TEST(LateWork, TasksAlwaysRunButOnlyLivingOwnersHearOfThem) {
  MainQueue queue;
  TaskPool tasks(queue);
  Lifetime open;
  Lifetime closed;
  std::vector<int> ran;
  std::vector<int> completed;

  int number = 0;
  for (const Owner& owner : {open.owner(), closed.owner(), Owner::process()}) {
    ++number;
    // `number` is copied because the loop changes it before a task may run.
    tasks.run(
        owner, [&, number] { ran.push_back(number); },
        [&, number] { completed.push_back(number); });
  }
  tasks.waitUntilIdle();
  EXPECT_THAT(completed, testing::IsEmpty());

  // Ended between run and drain, so 2 is in `ran` but not `completed`.
  closed.end();
  queue.drain();
  EXPECT_THAT(ran, testing::ElementsAre(1, 2, 3));
  EXPECT_THAT(completed, testing::ElementsAre(1, 3));
  EXPECT_FALSE(closed.owner().alive());
}

}  // namespace
}  // namespace lumora
