#include "desktop/online_probe.h"

#include <utility>

#include "frame/addresses.h"
#include "frame/entry_points.h"
#include "platform/net/http_client.h"

namespace lumora::desktop {
namespace {

constexpr Seconds kPauseWhileOnline = 30s;
/// Shorter, because the packets are locked meanwhile.
constexpr Seconds kPauseWhileOffline = 5s;
constexpr int kFirstServerError = 500;

}  // namespace

void OnlineProbe::advance(Seconds dt) {
  untilNext_ -= dt;
  if (untilNext_ > 0s || std::exchange(asking_, true)) return;

  http_.send(lifetime_.owner(), {addresses().store}, [this](const HttpResponse& response) {
    // A server that will not list its directory has answered all the same.
    const bool online = response.status > 0 && response.status < kFirstServerError;
    online ? entry::callDapetAds() : entry::callGakDapetAds();
    untilNext_ = online ? kPauseWhileOnline : kPauseWhileOffline;
    asking_ = false;
  });
}

}  // namespace lumora::desktop
