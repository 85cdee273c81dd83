#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/audio/audio.h"

namespace lumora {

/// Everything that differs between a real run and a test.
struct RuntimeConfig {
  std::vector<std::filesystem::path> assetRoots;
  /// Holds the writable directory "files/" and, beside it, "settings.db".
  std::filesystem::path dataDirectory;
  Audio::Output audioOutput = Audio::Output::device;
  std::uint32_t seed = 0;
  std::function<std::time_t()> calendar = [] { return std::time(nullptr); };
};

/// The directory of the running program.
std::filesystem::path programDirectory();

/// The assets and fonts that the build has laid out in `directory`.
std::vector<std::filesystem::path> assetRootsIn(const std::filesystem::path& directory);

}  // namespace lumora
