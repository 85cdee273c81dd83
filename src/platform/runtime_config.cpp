#include "platform/runtime_config.h"

namespace lumora {

std::filesystem::path programDirectory() {
  // Found once: the link may later lead elsewhere, as in a chroot once the mounts are the
  // process's own.
  static const std::filesystem::path directory =
      std::filesystem::canonical("/proc/self/exe").parent_path();
  return directory;
}

std::vector<std::filesystem::path> assetRootsIn(const std::filesystem::path& directory) {
  return {directory / "assets", directory / "fonts"};
}

}  // namespace lumora
