#include "frame/look.h"

#include "platform/gfx/texture_cache.h"
#include "platform/runtime.h"

namespace lumora {

std::string loadablePicture(const std::string& picture) {
  return runtime().textures().find(picture) ? picture : "temp.png";
}

}  // namespace lumora
