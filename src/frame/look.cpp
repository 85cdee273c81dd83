/*
 * Finds the free area under the header, and turns picture names from data files into sprites. Each
 * name is looked up among the downloaded pictures first, and one found there is judged by the size
 * its header claims, while other names go through the texture cache's `find`.
 */
#include "frame/look.h"

#include "platform/core/task_pool.h"
#include "platform/gfx/texture_cache.h"
#include "platform/runtime.h"
#include "platform/scene/outside_picture.h"
#include "platform/scene/view.h"

namespace lumora {

Rect areaUnderHeader(float foot) {
  const Size screen = runtime().view().visibleSize();
  return Rect::between({0, foot}, {screen.width, screen.height - kHeaderHeight});
}

namespace {

constexpr const char* kStandIn = "temp.png";

}  // namespace

bool canLoadPicture(const std::string& picture) {
  if (const auto downloaded = runtime().textures().downloaded(picture)) {
    return downloaded->claimed.has_value();
  }
  return runtime().textures().find(picture) != nullptr;
}

Sprite* addPicture(Node& parent, const Placement& placement, const std::string& picture,
                   std::optional<Size> place) {
  // What came from a server is never decoded whole, nor read whole when it is no picture.
  if (runtime().textures().downloaded(picture)) {
    if (auto downloaded = OutsidePicture::downloaded(picture)) {
      Size size = downloaded->claimed;
      // The factor is capped at 1, so a picture is shrunk but never enlarged: a claim of 352 x 350
      // in a place of 176 x 175 is halved, one of 88 x 80 stays.
      if (place) size = size * std::min(1.0F, size.scaleToFit(*place));
      return parent.add<OutsidePicture>(placement, std::move(*downloaded), picture, kStandIn, size);
    }
    return parent.add<Sprite>(placement, kStandIn);
  }
  return parent.add<Sprite>(placement, runtime().textures().find(picture) ? picture : kStandIn);
}

void readPictureSizesAhead(std::function<std::vector<std::string>()> named) {
  // The finishing callback is empty because the sizes are looked up for their effect on the
  // texture cache alone.
  runtime().pictureTasks().run(
      Owner::process(),
      [named = std::move(named)] {
        for (const std::string& picture : named()) {
          if (!picture.empty()) runtime().textures().claimedSize(picture);
        }
      },
      [] {});
}

}  // namespace lumora
