#include "frame/entry_points.h"

#include "frame/my_helper.h"
#include "platform/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/runtime.h"

namespace lumora::entry {

// A host may report its connection before the first frame, so these two need no runtime.

void callDapetAds() {
  MyHelper::isOnline = true;
}

void callGakDapetAds() {
  MyHelper::isOnline = false;
}

void callHintBox() {
  Runtime::postFromOutside([] {
    debugLog("Before Call Hint Box");
    runtime().events().dispatch(kHintBoxEvent);
    debugLog("After Call Hint Box");
  });
}

void callAddHintAmount() {
  Runtime::postFromOutside([] { runtime().events().dispatch(kAddHintAmountEvent); });
}

void callFailedDialogHint() {
  // A hint that the host could not grant leaves the screen as it is.
}

void callResumeGame() {
  Runtime::postFromOutside([] { runtime().events().dispatch(kResumeGameEvent); });
}

}  // namespace lumora::entry
