#include "packets/packet_manifest.h"

#include <algorithm>
#include <set>

#include "frame/catalogue.h"
#include "frame/keys.h"
#include "frame/writable_owners.h"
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

/// The question files, and the folders that hold them, taken from the file as it stands, so that a
/// flaw in one class does not expose the others.
void addQuestionFiles(const std::shared_ptr<const Variant>& catalogue,
                      std::vector<std::string>& paths) {
  if (!catalogue) return;
  const auto add = [&](std::string file) {
    for (size_t end = file.find('/'); end != std::string::npos; end = file.find('/', end + 1)) {
      paths.push_back(file.substr(0, end));
    }
    paths.push_back(std::move(file));
  };
  for (const Variant& entry : catalogue->asList()) {
    for (const Variant& level : entry["soal"].asList()) add(level["plist"].asString());
    for (const Variant& level : entry["kelas"].asList()) add(level["soal"].asString());
  }
}

}  // namespace

PacketRules::PacketRules(const Files& files, OwnedFiles installed)
    : files_(files),
      installed_(std::move(installed)),
      questionData_{kCatalogueFile, kAssetManifestFile} {
  addQuestionFiles(files.builtInPropertyList(kCatalogueFile), questionData_);
  addQuestionFiles(files.propertyList(kCatalogueFile), questionData_);

  const std::string manifest = readFile(files.writablePath() / kAssetManifestFile).value_or("");
  for (const auto& asset : parseAssetList(manifest).value_or(AssetList())) {
    updatedFiles_.push_back(asset.first);
  }
  for (auto* sorted : {&questionData_, &updatedFiles_}) {
    std::ranges::sort(*sorted);
    sorted->erase(std::unique(sorted->begin(), sorted->end()), sorted->end());
  }
  for (const auto& [packet, owned] : installed_) {
    for (const std::string& file : owned) owners_.emplace(file, packet);
  }
}

bool PacketRules::isTakenFrom(const std::string& packet, const std::string& path) const {
  const auto takenBy = [&](const std::string& file) {
    const auto [first, last] = owners_.equal_range(file);
    return std::any_of(first, last, [&](const auto& owner) { return owner.second != packet; });
  };
  // The file itself or one of its directories.
  for (size_t end = path.find('/'); end != std::string::npos; end = path.find('/', end + 1)) {
    if (takenBy(path.substr(0, end))) return true;
  }
  if (takenBy(path)) return true;
  // A file below it, were it a directory.
  const std::string below = path + "/";
  for (auto entry = owners_.lower_bound(below);
       entry != owners_.end() && entry->first.starts_with(below); ++entry) {
    if (entry->second != packet) return true;
  }
  return false;
}

bool PacketRules::staysClearOfQuestionData(const std::string& path) const {
  return isDownloadablePath(path) && !clashesWithSorted(path, questionData_);
}

bool PacketRules::belongsToApp(const std::string& path) const {
  return std::ranges::binary_search(updatedFiles_, path) || files_.builtInPath(path);
}

bool PacketRules::obstructsApp(const std::string& path) const {
  if (clashesWithSorted(path, updatedFiles_)) return true;
  for (const std::filesystem::path& root : files_.assetRoots()) {
    std::error_code error;
    if (std::filesystem::is_directory(root / path, error)) return true;
    for (size_t end = path.find('/'); end != std::string::npos; end = path.find('/', end + 1)) {
      if (std::filesystem::is_regular_file(root / path.substr(0, end), error)) return true;
    }
  }
  return false;
}

bool PacketRules::mayWrite(const std::string& path, const std::string& packet) const {
  return staysClearOfQuestionData(path) && !belongsToApp(path) && !obstructsApp(path) &&
         !owners::isKeptByTheApp(path) && !isTakenFrom(packet, path);
}

std::optional<PaketManifest> PacketRules::readManifest(std::string_view text,
                                                       const std::string& location) const {
  const Variant root = parseJson(text).value_or(Variant());
  if (!root["plist"].isString() || root["assets"].size() > kMostFilesInManifest) return {};

  PaketManifest manifest{root["plist"].asString(), root["version"].asString(), {}};
  const std::string& packet = manifest.packet;
  // The manifest is kept at `location`, and the packet list fetches it again under its own name.
  const std::vector<std::string> itsOwn{location, manifestNameOf(packet)};
  const auto mayWriteIt = [&](const std::string& path) { return mayWrite(path, packet); };
  if (manifest.version.size() > kLongestPacketText || !PacketRegistry::canHold(packet) ||
      !keys::ownsItsKeys(packet) || !mayWriteIt(packet) || clashesWithAny(packet, itsOwn) ||
      !std::ranges::all_of(itsOwn, mayWriteIt)) {
    debugLog("A packet may not be kept at %s", location.c_str());
    return {};
  }

  VariantList listed{root["plist"], root["icon"]};
  listed.insert(listed.end(), root["assets"].asList().begin(), root["assets"].asList().end());
  std::set<std::string> seen;
  for (const Variant& entry : listed) {
    if (!entry.isString()) continue;
    const std::string path = entry.asString();
    const bool skipped = staysClearOfQuestionData(path) && belongsToApp(path);
    if (!skipped && (!mayWrite(path, packet) || (path != packet && clashesWithAny(path, itsOwn)))) {
      debugLog("A packet may not have the file %s", path.c_str());
      return {};
    }
    if (!skipped && seen.insert(path).second) manifest.files.push_back(path);
  }
  return manifest;
}

bool PacketRules::mayKeepManifestOf(const std::string& packet) const {
  return mayWrite(manifestNameOf(packet), packet);
}

std::vector<std::string> PacketRules::freedBy(const std::string& packet,
                                              const std::vector<std::string>& kept) const {
  const auto entry = installed_.find(packet);
  if (entry == installed_.end()) return {};
  const std::set<std::string> staying(kept.begin(), kept.end());
  std::vector<std::string> freed = entry->second;
  std::erase_if(freed, [&](const std::string& path) {
    return staying.contains(path) || !mayWrite(path, packet);
  });
  return freed;
}

}  // namespace lumora
