/*
 * Checks that the event bus copes with listeners that change it during a dispatch and lets go of
 * those whose owner has ended.
 */
#include "platform/core/event_bus.h"

#include <gmock/gmock.h>

namespace lumora {
namespace {

TEST(EventBus, ListenersMayListenDispatchAndEndOthersWhileTheyAreCalled) {
  EventBus events;
  Lifetime closing;
  std::vector<std::string> heard;
  const auto noteAs = [&](const std::string& who) {
    return [&heard, who](const Variant& payload) { heard.push_back(who + payload.asString()); };
  };

  // In the first round this ends "closed" before its turn and adds a "late" that must wait for the
  // next dispatch. The nested dispatch runs at once, so bar100 comes before list1. Round two adds
  // another "late", again unheard.
  events.listen(Owner::process(), "finished", [&](const Variant&) {
    closing.end();
    events.listen(Owner::process(), "finished", noteAs("late"));
    events.dispatch("progress", 100);
  });
  events.listen(closing.owner(), "finished", noteAs("closed"));
  events.listen(Owner::process(), "finished", noteAs("list"));
  events.listen(Owner::process(), "progress", noteAs("bar"));

  events.dispatch("finished", 1);
  events.dispatch("finished", 2);
  EXPECT_THAT(heard, testing::ElementsAre("bar100", "list1", "bar100", "list2", "late2"));
}

TEST(EventBus, ListenersOfClosedScreensDoNotPileUp) {
  EventBus events;
  const auto captured = std::make_shared<int>();
  for (int visit = 0; visit < 100; ++visit) {
    const Lifetime screen;
    // Each name is new and never dispatched, so stale listeners have to be dropped without their
    // event occurring.
    events.listen(screen.owner(), "never" + std::to_string(visit), [captured](const Variant&) {});
  }
  EXPECT_LE(captured.use_count(), 2);
}

}  // namespace
}  // namespace lumora
