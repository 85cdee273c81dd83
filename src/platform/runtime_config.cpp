#include "platform/runtime_config.h"

namespace lumora {

std::filesystem::path programDirectory() {
  return std::filesystem::canonical("/proc/self/exe").parent_path();
}

std::vector<std::filesystem::path> assetRootsIn(const std::filesystem::path& directory) {
  return {directory / "assets", directory / "fonts"};
}

}  // namespace lumora
