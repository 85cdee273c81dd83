#include "frame/look.h"

#include "platform/gfx/texture_cache.h"
#include "platform/runtime.h"
#include "platform/scene/view.h"

namespace lumora {

Rect areaUnderHeader(float foot) {
  const Size screen = runtime().view().visibleSize();
  return Rect::between({0, foot}, {screen.width, screen.height - kHeaderHeight});
}

std::string loadablePicture(const std::string& picture) {
  return runtime().textures().find(picture) ? picture : "temp.png";
}

}  // namespace lumora
