// What each part of the app keeps in the writable directory: beside the map of the screens, the
// one other file that knows every part.

#include "frame/writable_owners.h"

#include <algorithm>

#include "packets/packet_registry.h"
#include "platform/net/asset_manifest.h"
#include "platform/storage/file_name.h"
#include "platform/storage/files.h"
#include "practice/screenshot.h"
#include "tryout/sertifikat.h"

namespace lumora::owners {

bool isKeptByTheApp(std::string_view path) {
  return ("/" + std::string(path)).find("/.") != std::string::npos ||
         clashesWithSorted(path, {kCertificateFolder}) ||
         (path.starts_with(screenshot::kFilePrefix) && path.find('/') == std::string_view::npos);
}

std::vector<std::string> appFiles(const Files& files) {
  std::vector<std::string> names = comparableNamesBelow(files.assetRoots());
  const auto updated =
      parseAssetList(readFile(files.writablePath() / kAssetManifestFile).value_or(""));
  for (const auto& asset : updated.value_or(AssetList())) {
    names.push_back(comparableName(asset.first));
  }
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::vector<std::string> filesOfPackets(const Files& files, SettingsStore& settings) {
  std::vector<std::string> owned;
  for (const auto& [packet, itsFiles] : PacketRegistry(settings).owners(files)) {
    owned.insert(owned.end(), itsFiles.begin(), itsFiles.end());
  }
  return owned;
}

}  // namespace lumora::owners
