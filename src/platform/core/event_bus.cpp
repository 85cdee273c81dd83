#include "platform/core/event_bus.h"

namespace lumora {

void EventBus::listen(Owner owner, std::string_view name, Listener listener) {
  dropDeadListeners();
  subscriptions_.push_back(std::make_shared<const Subscription>(
      Subscription{std::move(owner), std::string(name), std::move(listener)}));
}

void EventBus::dispatch(std::string_view name, const Variant& payload) {
  dropDeadListeners();

  std::vector<std::shared_ptr<const Subscription>> due;
  for (const auto& subscription : subscriptions_) {
    if (subscription->name == name) due.push_back(subscription);
  }
  for (const auto& subscription : due) {
    if (subscription->owner.alive()) subscription->listener(payload);
  }
}

void EventBus::dropDeadListeners() {
  // The old list keeps the dead until the new one stands: what they captured may use the bus as
  // it is destroyed.
  const auto before = subscriptions_;
  std::erase_if(subscriptions_, [](const auto& each) { return !each->owner.alive(); });
}

}  // namespace lumora
