#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/http.h"

namespace lumora {

/// Its name on the asset server and, after an update, in the writable directory.
inline constexpr const char* kAssetManifestFile = "project.manifest";

/// No manifest of any kind may list more files.
inline constexpr size_t kMostFilesInManifest = 10'000;

/// The files of one version of the data, by relative path.
using AssetList = std::map<std::string, Fingerprint>;

/// The "assets" of a manifest. Nothing unless every entry is complete and has a downloadable path.
std::optional<AssetList> parseAssetList(std::string_view manifest);

}  // namespace lumora
