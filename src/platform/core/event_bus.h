#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/lifetime.h"
#include "platform/storage/variant.h"

namespace lumora {

/// Named events, by which work that outlives a screen reports to whichever screen cares.
/// Main thread only.
class EventBus {
 public:
  using Listener = std::function<void(const Variant& payload)>;

  /// Calls `listener` for every later event of this name, as long as `owner` is alive.
  void listen(Owner owner, std::string_view name, Listener listener);

  /// Calls the listeners at once, in the order they were added. They may listen and dispatch in
  /// turn; a listener added meanwhile does not hear this event.
  void dispatch(std::string_view name, const Variant& payload = {});

 private:
  struct Subscription {
    Owner owner;
    std::string name;
    Listener listener;
  };

  void dropDeadListeners();

  std::vector<std::shared_ptr<const Subscription>> subscriptions_;
};

}  // namespace lumora
