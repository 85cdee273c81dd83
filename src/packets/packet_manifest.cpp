/*
 * Decides which paths a packet may write, and applies the same test when a manifest is read and
 * when files are freed. The constructor takes a snapshot of the app's files, the question data and
 * the files of the installed packets. Every later answer rests on it, so an object made before the
 * record changed judges by the old record.
 */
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
#include "platform/storage/file_name.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace lumora {
namespace {

/// Whether the two cannot both be files: they are the same, or one is a directory of the other.
bool clash(std::string_view a, std::string_view b) {
  const std::string first = comparableName(a);
  const std::string second = comparableName(b);
  return clashesWithSorted(first, {second});
}

bool clashesWithAny(const std::string& path, const std::vector<std::string>& others) {
  return std::ranges::any_of(others, [&](const std::string& other) { return clash(path, other); });
}

}  // namespace

PacketRules::PacketRules(const Files& files, OwnedFiles installed)
    : files_(files),
      installed_(std::move(installed)),
      questionData_(questionDataNames(files)),
      appFiles_(owners::appFiles(files)) {
  // A manifest that is missing or cannot be parsed counts as an empty list.
  const std::string manifest = readFile(files.writablePath() / kAssetManifestFile).value_or("");
  for (const auto& asset : parseAssetList(manifest).value_or(AssetList())) {
    updatedFiles_.push_back(asset.first);
  }
  // belongsToApp() searches this list by halves, which needs it sorted.
  std::ranges::sort(updatedFiles_);
  for (const auto& [packet, owned] : installed_) {
    // Several packets may list the same file, hence one entry for each pair of file and packet.
    for (const std::string& file : owned) owners_.emplace(comparableName(file), packet);
  }
}

bool PacketRules::isTakenFrom(const std::string& packet, const std::string& path) const {
  const std::string name = comparableName(path);
  const auto takenBy = [&](const std::string& file) {
    const auto [first, last] = owners_.equal_range(file);
    return std::any_of(first, last, [&](const auto& owner) { return owner.second != packet; });
  };
  // The file itself or one of its directories.
  for (size_t end = name.find('/'); end != std::string::npos; end = name.find('/', end + 1)) {
    // For "a/b/c.png" this asks about "a" and "a/b"; the whole name follows after the loop.
    if (takenBy(name.substr(0, end))) return true;
  }
  if (takenBy(name)) return true;
  // A file below it, were it a directory.
  const std::string below = name + "/";
  // The names are sorted, so all that start with "a/b/" stand together from here. The closing
  // slash keeps "a/bc" out.
  for (auto entry = owners_.lower_bound(below);
       entry != owners_.end() && entry->first.starts_with(below); ++entry) {
    if (entry->second != packet) return true;
  }
  return false;
}

bool PacketRules::staysClearOfQuestionData(const std::string& path) const {
  return isDownloadablePath(path) && !clashesWithSorted(comparableName(path), questionData_);
}

bool PacketRules::belongsToApp(const std::string& path) const {
  // Compared by exact spelling. Another spelling of an updated file does not count as the app's
  // here, but obstructsApp() compares the comparable names and so refuses it.
  return std::ranges::binary_search(updatedFiles_, path) || files_.builtInPath(path);
}

bool PacketRules::obstructsApp(const std::string& path) const {
  return clashesWithSorted(comparableName(path), appFiles_);
}

bool PacketRules::mayWrite(const std::string& path, const std::string& packet) const {
  return staysClearOfQuestionData(path) && !belongsToApp(path) && !obstructsApp(path) &&
         !owners::isKeptByTheApp(comparableName(path)) && !isTakenFrom(packet, path);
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
  // The packet file and both places of its manifest are settled before the list is looked at. The
  // packet file must also be able to exist beside those manifests, so neither may be the other or
  // a directory of it.
  if (manifest.version.size() > kLongestPacketText || !PacketRegistry::canHold(packet) ||
      !keys::ownsItsKeys(packet) || !mayWriteIt(packet) || clashesWithAny(packet, itsOwn) ||
      !std::ranges::all_of(itsOwn, mayWriteIt)) {
    debugLog("A packet may not be kept at %s", location.c_str());
    return {};
  }

  // The packet file goes first, and so also comes first in `files`.
  VariantList listed{root["plist"], root["icon"]};
  listed.insert(listed.end(), root["assets"].asList().begin(), root["assets"].asList().end());
  // Each file by its comparable name: two spellings of one would be one file on some storage.
  std::map<std::string, std::string> seen;
  for (const Variant& entry : listed) {
    // A manifest without an icon gives an entry here that is no string.
    if (!entry.isString()) continue;
    const std::string path = entry.asString();
    // A file of the app's is left out quietly, while one that touches question data is not skipped
    // and fails the test below.
    const bool skipped = staysClearOfQuestionData(path) && belongsToApp(path);
    if (skipped) continue;
    const auto [spelling, isNew] = seen.emplace(comparableName(path), path);
    // One bad entry refuses the whole manifest. The same path listed twice is kept once; two
    // spellings with one comparable name are refused, since the second differs from the one in
    // `seen`.
    if (!mayWrite(path, packet) || (path != packet && clashesWithAny(path, itsOwn)) ||
        spelling->second != path) {
      debugLog("A packet may not have the file %s", path.c_str());
      return {};
    }
    if (isNew) manifest.files.push_back(path);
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
  std::set<std::string> staying;
  for (const std::string& path : kept) staying.insert(comparableName(path));
  std::vector<std::string> freed = entry->second;
  std::erase_if(freed, [&](const std::string& path) {
    // The writing test is repeated for deletion: a file that another packet lists, or that is the
    // app's by now, stays on the device.
    return staying.contains(comparableName(path)) || !mayWrite(path, packet);
  });
  return freed;
}

}  // namespace lumora
