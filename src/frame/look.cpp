#include "frame/look.h"

#include "platform/gfx/texture_cache.h"
#include "platform/runtime.h"
#include "platform/scene/downloaded_picture.h"
#include "platform/scene/view.h"

namespace lumora {

Rect areaUnderHeader(float foot) {
  const Size screen = runtime().view().visibleSize();
  return Rect::between({0, foot}, {screen.width, screen.height - kHeaderHeight});
}

namespace {

constexpr const char* kStandIn = "temp.png";

}  // namespace

std::string loadablePicture(const std::string& picture) {
  return runtime().textures().find(picture) ? picture : kStandIn;
}

bool canLoadPicture(const std::string& picture) {
  return DownloadedPicture::claimedSizeOf(picture) || runtime().textures().find(picture);
}

Sprite* addPicture(Node& parent, const Placement& placement, const std::string& picture) {
  if (const auto claimed = DownloadedPicture::claimedSizeOf(picture)) {
    return parent.add<DownloadedPicture>(placement, picture, *claimed, kStandIn);
  }
  return parent.add<Sprite>(placement, loadablePicture(picture));
}

}  // namespace lumora
