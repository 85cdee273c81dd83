/*
 * Keeps the list of installed packets as a run of soal elements in one setting, with version, date
 * and files under keys of their own for each packet. Nothing is cached: each call reads the
 * settings again. The record methods only fill the caller's batch, so the list and its keys change
 * when the caller stores that batch. Strict readers give up on text that does not parse, while
 * legiblePaths() rescues what it can, and changes to the list start from it.
 */
#include "packets/packet_registry.h"

#include <algorithm>

#include "frame/keys.h"
#include "frame/my_helper.h"
#include "platform/core/log.h"
#include "platform/net/staging_area.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "practice/questions.h"
#include "tryout/stored_xml.h"

namespace lumora {
namespace {

using Paths = std::vector<std::string>;

constexpr std::string_view kOpen = "<soal>";
constexpr std::string_view kClose = "</soal>";

std::string toText(const Paths& packets) {
  std::string text;
  for (const std::string& packet : packets) text += stored_xml::element("soal", packet);
  return text;
}

std::optional<Paths> parse(const std::string& text) {
  // The stored text has no single root element, so it is wrapped in one first. Nothing is returned
  // for unreadable text, an empty list for text without packets.
  const stored_xml::Document document(stored_xml::wrapped(text));
  if (!document.isReadable()) return std::nullopt;

  Paths packets;
  for (const stored_xml::Element entry : document.root().children("soal")) {
    if (std::string packet = entry.text(); !packet.empty()) packets.push_back(std::move(packet));
  }
  return packets;
}

std::string joined(const Paths& files) {
  std::string text;
  for (const std::string& file : files) text += (text.empty() ? "" : "\n") + file;
  return text;
}

Paths split(const std::string& text) {
  Paths files;
  for (size_t start = 0; start < text.size();) {
    // The last name has no line break after it, so its end is the end of the text.
    const size_t end = std::min(text.find('\n', start), text.size());
    files.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return files;
}

/// What a packet installed before its files were recorded has: what the copy of its manifest
/// lists, kept under the manifest's own name.
Paths filesOfEarlyInstall(const Files& files, const std::string& packet) {
  // These two are listed even when the manifest cannot be read.
  Paths listed{packet, manifestNameOf(packet)};
  const auto stored = readFile(files.writablePath() / manifestNameOf(packet), kLongestManifest);
  const Variant root = parseJson(stored.value_or("")).value_or(Variant());
  VariantList entries{root["plist"], root["icon"]};
  entries.insert(entries.end(), root["assets"].asList().begin(), root["assets"].asList().end());
  for (const Variant& entry : entries) {
    if (entry.isString() && isDownloadablePath(entry.asString())) {
      listed.push_back(entry.asString());
    }
  }
  // The packet usually appears again as the manifest's plist, and unique() drops only neighbours,
  // so the list is sorted first.
  std::ranges::sort(listed);
  listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
  return listed;
}

Paths salvage(const std::string& text) {
  Paths packets;
  // The search goes on from just after the opening tag, not after the closing one. In
  // "<soal>a<soal>b</soal>" the first try yields "a<soal>b", which canHold() refuses, and the
  // second finds "b".
  for (size_t open = text.find(kOpen); open != std::string::npos; open = text.find(kOpen, open)) {
    open += kOpen.size();
    const size_t close = text.find(kClose, open);
    if (close == std::string::npos) break;
    std::string packet = text.substr(open, close - open);
    if (PacketRegistry::canHold(packet)) packets.push_back(std::move(packet));
  }
  return packets;
}

}  // namespace

std::string manifestNameOf(const std::string& packet) {
  constexpr size_t kExtension = 4;
  // The last four characters go, whatever they are: "x/a.abc" gives "x/a.manifest". A shorter name
  // is kept whole.
  const size_t stem = packet.size() < kExtension ? packet.size() : packet.size() - kExtension;
  return packet.substr(0, stem) + ".manifest";
}

bool PacketRegistry::canHold(const std::string& packet) {
  // A name must come back from the stored form unchanged. An empty one does not, because parse()
  // drops it. "<" and "&" are refused outright, since salvage() takes the raw text between the
  // tags without undoing any escapes.
  return packet.find_first_of("<&") == std::string::npos &&
         parse(toText({packet})) == Paths{packet};
}

std::string PacketRegistry::text() const {
  return settings_.getString(keys::kPacketRegistry);
}

Paths PacketRegistry::paths() const {
  return parse(text()).value_or(Paths());
}

Paths PacketRegistry::legiblePaths() const {
  auto parsed = parse(text());
  if (!parsed) return salvage(text());
  // An entry whose name no installation accepts would make the list unreadable once it is written
  // back, and every packet would then be gone from it.
  std::erase_if(*parsed, [](const std::string& packet) { return !canHold(packet); });
  return std::move(*parsed);
}

bool PacketRegistry::compareDiunduh(const std::string& a, const std::string& b, bool logged) const {
  const int dateOfA = MyHelper::DateToInt(settings_.getString(keys::PacketDateKey(a)));
  const int dateOfB = MyHelper::DateToInt(settings_.getString(keys::PacketDateKey(b)));
  if (logged) debugLog("a:%d, b:%d", dateOfA, dateOfB);
  // Newest first. Equal dates count as neither before the other, and the stable sort then keeps
  // their order in the list.
  return dateOfA > dateOfB;
}

std::optional<Paths> PacketRegistry::ordered(bool logged) const {
  auto listed = parse(text());
  // An empty registry gives nothing, just like an unreadable one, so arranged() passes on that
  // there is no list to store.
  if (!listed || text().empty()) return std::nullopt;
  std::ranges::stable_sort(*listed, [&](auto& a, auto& b) { return compareDiunduh(a, b, logged); });
  return listed;
}

std::vector<InstalledPacket> PacketRegistry::validate(const Files& files) const {
  std::vector<InstalledPacket> packets;
  for (const std::string& path : ordered(true).value_or(Paths())) {
    const auto file = packetIn(files.propertyList(path), path);
    // A packet whose file does not read as one is only left out of the result; the registry keeps
    // it.
    if (!file) continue;

    InstalledPacket packet{.path = path,
                           .subject = file->subject.substr(0, kLongestPacketText),
                           .author = file->author.substr(0, kLongestPacketText),
                           .icon = file->icon,
                           .downloadDate = settings_.getString(keys::PacketDateKey(path)),
                           .questions = file->questions.size()};
    for (int question = 0; question < packet.questions; ++question) {
      packet.done += settings_.getBool(keys::PacketDoneKey(path, question)) ? 1 : 0;
    }
    packets.push_back(std::move(packet));
  }
  return packets;
}

std::optional<Paths> PacketRegistry::arranged(const Files& files) const {
  auto listed = ordered(false);
  if (listed) {
    // Only the returned list shrinks here. recordList() is what takes the missing packets off the
    // registry.
    std::erase_if(*listed, [&](const std::string& path) {
      return !packetIn(files.propertyList(path), path);
    });
  }
  return listed;
}

OwnedFiles PacketRegistry::owners(const Files& files) const {
  OwnedFiles owned;
  for (const std::string& packet : legiblePaths()) {
    // A recorded packet has at least its question file, and a switch that is undone leaves the
    // key empty where it was not stored.
    const std::string recorded = settings_.getString(keys::PacketFilesKey(packet));
    owned[packet] = recorded.empty() ? filesOfEarlyInstall(files, packet) : split(recorded);
  }
  return owned;
}

void PacketRegistry::recordInstall(SettingsStore::Batch& batch, const std::string& packet,
                                   const std::string& version, const std::string& today,
                                   const Paths& files) const {
  batch.set(keys::PacketVersionKey(packet), version);
  batch.set(keys::PacketFilesKey(packet), joined(files));
  Paths packets = legiblePaths();
  // An update keeps its place and its date. A packet that was deleted is no longer listed, so
  // installing it again gives it a new date.
  if (std::ranges::find(packets, packet) == packets.end()) {
    packets.push_back(packet);
    batch.set(keys::PacketDateKey(packet), today);
  }
  batch.set(keys::kPacketRegistry, toText(packets));
}

Paths PacketRegistry::recordList(SettingsStore::Batch& batch, const Paths& packets) const {
  Paths gone;
  for (const std::string& packet : legiblePaths()) {
    // A packet listed twice that loses one entry is still found in `packets`, so it does not count
    // as gone and keeps its files.
    const bool stays = std::ranges::find(packets, packet) != packets.end();
    if (!stays && std::ranges::find(gone, packet) == gone.end()) {
      gone.push_back(packet);
      // Only the list of files is emptied; the version and the date are left as they are.
      batch.set(keys::PacketFilesKey(packet), "");
    }
  }
  batch.set(keys::kPacketRegistry, toText(packets));
  return gone;
}

std::string PacketRegistry::version(const std::string& packet) const {
  return settings_.getString(keys::PacketVersionKey(packet));
}

}  // namespace lumora
