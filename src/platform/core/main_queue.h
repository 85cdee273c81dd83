#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/lifetime.h"

namespace lumora {

/// Carries work from any thread to the main thread.
class MainQueue {
 public:
  /// Runs `work` at the start of a coming frame, in the order posted, if `owner` is still alive.
  void post(Owner owner, std::function<void()> work);

  /// Runs what was posted before this call. Main thread only.
  void drain();

 private:
  struct Posted {
    Owner owner;
    std::function<void()> work;
  };

  std::mutex mutex_;
  std::vector<Posted> posted_;
};

}  // namespace lumora
