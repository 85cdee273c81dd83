#include "packets/packet_registry.h"

#include <algorithm>

#include "frame/keys.h"
#include "frame/my_helper.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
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
  const stored_xml::Document document(stored_xml::wrapped(text));
  if (!document.isReadable()) return std::nullopt;

  Paths packets;
  for (const stored_xml::Element entry : document.root().children("soal")) {
    if (std::string packet = entry.text(); !packet.empty()) packets.push_back(std::move(packet));
  }
  return packets;
}

Paths salvage(const std::string& text) {
  Paths packets;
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
  const size_t stem = packet.size() < kExtension ? packet.size() : packet.size() - kExtension;
  return packet.substr(0, stem) + ".manifest";
}

bool PacketRegistry::canHold(const std::string& packet) {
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
  const auto parsed = parse(text());
  return parsed ? *parsed : salvage(text());
}

bool PacketRegistry::compareDiunduh(const std::string& a, const std::string& b) const {
  const int dateOfA = MyHelper::DateToInt(settings_.getString(keys::PacketDateKey(a)));
  const int dateOfB = MyHelper::DateToInt(settings_.getString(keys::PacketDateKey(b)));
  debugLog("a:%d, b:%d", dateOfA, dateOfB);
  return dateOfA > dateOfB;
}

std::vector<InstalledPacket> PacketRegistry::validate(const Files& files) {
  auto listed = parse(text());
  if (!listed || text().empty()) return {};
  std::ranges::stable_sort(*listed, [this](auto& a, auto& b) { return compareDiunduh(a, b); });

  std::vector<InstalledPacket> packets;
  Paths kept;
  for (const std::string& path : *listed) {
    const auto file = packetIn(files.propertyList(path), path);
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
    kept.push_back(path);
  }
  settings_.set(keys::kPacketRegistry, toText(kept));
  return packets;
}

void PacketRegistry::install(const std::string& packet, const std::string& version,
                             const std::string& today) {
  SettingsStore::Batch batch;
  batch.set(keys::PacketVersionKey(packet), version);
  Paths packets = legiblePaths();
  if (std::ranges::find(packets, packet) == packets.end()) {
    packets.push_back(packet);
    batch.set(keys::PacketDateKey(packet), today);
  }
  batch.set(keys::kPacketRegistry, toText(packets));
  settings_.commit(batch);
}

void PacketRegistry::remove(const Paths& packets) {
  if (packets.empty()) return;
  Paths kept = legiblePaths();
  for (const std::string& packet : packets) {
    // One entry each: a packet that is listed twice has two rows, and one may be meant to stay.
    const auto entry = std::ranges::find(kept, packet);
    if (entry != kept.end()) kept.erase(entry);
  }
  settings_.set(keys::kPacketRegistry, toText(kept));
}

std::string PacketRegistry::version(const std::string& packet) const {
  return settings_.getString(keys::PacketVersionKey(packet));
}

void PacketRegistry::setVersion(const std::string& packet, const std::string& version) {
  settings_.set(keys::PacketVersionKey(packet), version);
}

}  // namespace lumora
