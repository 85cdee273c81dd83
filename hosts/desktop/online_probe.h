#pragma once

#include "platform/core/lifetime.h"
#include "platform/core/time.h"

namespace lumora {
class HttpClient;
}

namespace lumora::desktop {

/// A phone's host tells the app when it is online. Here that means that the store's server answers.
class OnlineProbe {
 public:
  explicit OnlineProbe(HttpClient& http) : http_(http) {}

  /// Asks the server the first time, and again whenever the last answer has grown old.
  void advance(Seconds dt);

 private:
  HttpClient& http_;
  Seconds untilNext_{};
  bool asking_ = false;
  Lifetime lifetime_;
};

}  // namespace lumora::desktop
