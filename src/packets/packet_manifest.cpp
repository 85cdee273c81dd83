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

/// Fifty pages of the grid. Each question costs the grid, the report and the settings store.
constexpr size_t kMostQuestions = 1000;
/// Each answer has a button, and each button a numbered mark of its place.
constexpr size_t kMostAnswers = 6;
/// In bytes. The longest of the app's own questions has some 230 and its answers some 50; a card
/// scrolls, but every question of a try-out is stored again with each attempt.
constexpr size_t kLongestQuestion = 1000;
constexpr size_t kLongestAnswer = 250;
constexpr size_t kMostTextInPacket = 512 << 10;
constexpr size_t kLongestPath = 255;

/// Counts the texts of a packet against the bounds of each and of all together.
class TextBudget {
 public:
  bool takes(const Variant& value, size_t longest) {
    if (!value.isString()) return true;
    const size_t size = value.asString().size();
    taken_ += size;
    return size <= longest && taken_ <= kMostTextInPacket;
  }

  bool takesAnswer(const Variant& answer) {
    if (!answer.isMap()) return takes(answer, kLongestAnswer);
    return takes(answer["teks"], kLongestAnswer) && takes(answer["image"], kLongestPath);
  }

  bool takesQuestion(const Variant& question) {
    const VariantList& wrong = question["jawaban"].asList();
    return wrong.size() < kMostAnswers && takes(question["pertanyaan"], kLongestQuestion) &&
           takes(question["image"], kLongestPath) && takesAnswer(question["jawaban_benar"]) &&
           std::ranges::all_of(wrong, [this](const Variant& each) { return takesAnswer(each); });
  }

 private:
  size_t taken_ = 0;
};

/// Where the app keeps the writable directory's own order, and the pictures that the pupil made.
bool isBookkeeping(const std::string& path) {
  return ("/" + path).find("/.") != std::string::npos || clash(path, "sertifikat") ||
         (path.starts_with("screenshot_") && path.find('/') == std::string::npos);
}

}  // namespace

bool fitsOnCards(const Variant& packet) {
  const VariantList& questions = packet["data_soal"].asList();
  TextBudget budget;
  return questions.size() <= kMostQuestions &&
         budget.takes(packet["nama_mapel"], kLongestPacketText) &&
         budget.takes(packet["penulis"], kLongestPacketText) &&
         budget.takes(packet["icon"], kLongestPath) &&
         std::ranges::all_of(questions,
                             [&](const Variant& each) { return budget.takesQuestion(each); });
}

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

bool PacketRules::allows(const std::string& path) const {
  return isDownloadablePath(path) && !clashesWithAny(path, questionData_);
}

bool PacketRules::belongsToApp(const std::string& path) const {
  return std::ranges::binary_search(updatedFiles_, path) || files_.builtInPath(path);
}

bool PacketRules::mayWrite(const std::string& path, const std::string& packet) const {
  return allows(path) && !belongsToApp(path) && !isBookkeeping(path) && !isTakenFrom(packet, path);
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
  // A class's try-outs are stored under its number, and a packet's under its path.
  const bool isNumber = packet.find_first_not_of("0123456789") == std::string::npos;
  if (manifest.version.size() > kLongestPacketText || !PacketRegistry::canHold(packet) ||
      isNumber || !mayWriteIt(packet) || clashesWithAny(packet, itsOwn) ||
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
    const bool skipped = allows(path) && belongsToApp(path);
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
