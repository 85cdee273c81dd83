#include "packets/packet_manifest.h"

#include <algorithm>
#include <set>

#include "frame/catalogue.h"
#include "packets/packet_registry.h"
#include "platform/core/log.h"
#include "platform/net/asset_manifest.h"
#include "platform/net/staging_area.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace lumora {
namespace {

/// Whether the two cannot both be files: they are the same, or one is a directory of the other.
bool clash(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  return b.starts_with(a) && (a.size() == b.size() || b[a.size()] == '/');
}

bool clashesWithAny(const std::string& path, const std::vector<std::string>& others) {
  return std::ranges::any_of(others, [&](const std::string& other) { return clash(path, other); });
}

/// Taken from the file as it stands, so that a flaw in one class does not expose the others.
void addQuestionFiles(const std::shared_ptr<const Variant>& catalogue,
                      std::vector<std::string>& paths) {
  if (!catalogue) return;
  for (const Variant& entry : catalogue->asList()) {
    for (const Variant& level : entry["soal"].asList()) paths.push_back(level["plist"].asString());
    for (const Variant& level : entry["kelas"].asList()) paths.push_back(level["soal"].asString());
  }
}

}  // namespace

PacketRules::PacketRules(const Files& files, std::vector<std::string> installedPackets)
    : files_(files),
      installedPackets_(std::move(installedPackets)),
      questionData_{kCatalogueFile, kAssetManifestFile} {
  addQuestionFiles(files.builtInPropertyList(kCatalogueFile), questionData_);
  addQuestionFiles(files.propertyList(kCatalogueFile), questionData_);

  const std::string manifest = readFile(files.writablePath() / kAssetManifestFile).value_or("");
  for (const auto& asset : parseAssetList(manifest).value_or(AssetList())) {
    updatedFiles_.push_back(asset.first);
  }
}

bool PacketRules::allows(const std::string& path) const {
  return isDownloadablePath(path) && !clashesWithAny(path, questionData_);
}

bool PacketRules::belongsToApp(const std::string& path) const {
  return std::ranges::binary_search(updatedFiles_, path) || files_.builtInPath(path);
}

std::optional<PaketManifest> PacketRules::readManifest(std::string_view text) const {
  const Variant root = parseJson(text).value_or(Variant());
  if (!root["plist"].isString() || root["assets"].size() > kMostFilesInManifest) return {};

  PaketManifest manifest{root["plist"].asString(), root["version"].asString(), {}};
  if (manifest.version.size() > kLongestPacketText || !PacketRegistry::canHold(manifest.packet) ||
      belongsToApp(manifest.packet) || !allows(manifestNameOf(manifest.packet))) {
    return {};
  }

  VariantList listed{root["plist"], root["icon"]};
  listed.insert(listed.end(), root["assets"].asList().begin(), root["assets"].asList().end());
  std::vector<std::string> otherPackets = installedPackets_;
  std::erase(otherPackets, manifest.packet);

  std::set<std::string> seen;
  for (const Variant& entry : listed) {
    if (!entry.isString()) continue;
    const std::string path = entry.asString();
    if (!allows(path) || clashesWithAny(path, otherPackets)) {
      debugLog("A packet may not have the file %s", path.c_str());
      return {};
    }
    if (!belongsToApp(path) && seen.insert(path).second) manifest.files.push_back(path);
  }
  return manifest;
}

}  // namespace lumora
