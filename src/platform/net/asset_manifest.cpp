/*
 * Reads manifest JSON into a list of fingerprints by path, and gives up the whole list at the
 * first entry it cannot accept.
 */
#include "platform/net/asset_manifest.h"

#include "platform/net/staging_area.h"
#include "platform/storage/json.h"

namespace lumora {

std::optional<AssetList> parseAssetList(std::string_view manifest) {
  const Variant root = parseJson(manifest).value_or(Variant());
  if (!root["assets"].isMap() || root["assets"].size() > kMostFilesInManifest) return std::nullopt;

  AssetList assets;
  for (const auto& [path, entry] : root["assets"].asMap()) {
    const Variant& size = entry["size"];
    // The manifest may not list itself, because an update stages it under that name and moves it
    // last.
    if (!isDownloadablePath(path) || path == kAssetManifestFile || !entry["sha256"].isString() ||
        !size.isInt() || size.asInt() < 0) {
      return std::nullopt;
    }
    assets[path] = {entry["sha256"].asString(), static_cast<uint64_t>(size.asInt())};
  }
  return assets;
}

}  // namespace lumora
