/*
 * Carries out host calls by comparing the method's name with a fixed list and turning each match
 * into a toast, a turn of the window or a link given to SDL. A call that matches returns an empty
 * HostValue even if the link fails to open, which is just logged. An unknown name returns nullopt,
 * so the caller can tell a lacking method from one without a result.
 */
#include "desktop/desktop_host.h"

#include <SDL.h>

#include "desktop/toast.h"
#include "frame/addresses.h"
#include "frame/admob_helper.h"
#include "platform/core/log.h"

namespace lumora::desktop {

std::optional<HostValue> DesktopHost::call(const char* method, const char* /*signature*/,
                                           std::span<const HostValue> arguments) {
  const std::string_view name = method;
  // Read only in the branches that need it, because `front()` on an empty span is undefined and
  // some calls may carry no arguments.
  const auto text = [&] { return std::get<std::string>(arguments.front()); };

  if (name == "trackLayar") {
    // The caller's line in the debug log is all the analytics that a desktop has.
  } else if (name == "ShowToast") {
    showToast(text());
  } else if (name == "ShareImage") {
    showSavedPicture(text());
  } else if (name == "ChangeOrientation") {
    window_.turn(std::get<int>(arguments.front()) == AdmobHelper::kLandscape);
  } else if (name == "OpenIntentURL") {
    openUrl(text());
  } else if (name == "ShowRateReview") {
    openUrl(addresses().appPage);
  } else if (name == "openPublisherPage") {
    openUrl(addresses().publisherPage);
  } else if (name == "showMail") {
    openUrl("mailto:" + addresses().mail);
  } else {
    return std::nullopt;
  }
  return HostValue();
}

void DesktopHost::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) debugLog("cannot open a link: %s", SDL_GetError());
}

}  // namespace lumora::desktop
