#include "packets/packet_downloads.h"

#include <algorithm>
#include <atomic>

#include "frame/addresses.h"
#include "frame/keys.h"
#include "packets/packet_registry.h"
#include "platform/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/core/task_pool.h"
#include "platform/net/http_client.h"
#include "platform/net/url.h"
#include "platform/runtime.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace lumora::downloads {
namespace {

constexpr size_t kMostPackets = 5;
/// Sent on the app's events with the packet's path, once a download has switched it in.
constexpr const char* kArrived = "Packet_Arrived";

struct Started {
  std::weak_ptr<SoalDownloader> download;
  std::shared_ptr<std::atomic<bool>> installs;
};

/// By location. The downloads keep themselves alive.
std::map<std::string, Started> started;
int lastTag = 0;

PacketRegistry registry(SettingsStore& settings = runtime().settings()) {
  return PacketRegistry(settings);
}

bool isIn(const std::vector<std::string>& packets, const std::string& packet) {
  return std::ranges::find(packets, packet) != packets.end();
}

/// As the record stands: to be made on the worker, since it grows with the packets' files.
PacketRules rulesNow(const Files& files, SettingsStore& settings) {
  return PacketRules(files, registry(settings).owners(files));
}

/// Decided against the record as it stands when the packet's files are all there.
std::optional<FileSwitch> switchTo(SettingsStore& settings, const PacketRules& rules,
                                   const PaketManifest& manifest, const std::string& location,
                                   bool installs, const std::string& today) {
  const std::string& packet = manifest.packet;
  FileSwitch change;
  if (!installs && !isIn(registry(settings).legiblePaths(), packet)) {
    // Deleted while it was being updated: nothing comes in, and the version is only noted.
    change.record.set(keys::PacketVersionKey(packet), manifest.version);
    change.bringsFiles = false;
    return change;
  }
  std::vector<std::string> files = manifest.files;
  files.push_back(location);  // The copy of the manifest.
  std::ranges::sort(files);
  files.erase(std::unique(files.begin(), files.end()), files.end());
  registry(settings).recordInstall(change.record, packet, manifest.version, today, files);
  // What the new version no longer lists.
  change.freed = rules.freedBy(packet, files);
  return change;
}

/// Takes the packets that leave `listed` off the registry, and frees their files.
void changeList(
    std::function<std::optional<std::vector<std::string>>(const PacketRegistry& registry)> listed,
    std::function<void(bool changed)> onDone) {
  Runtime& app = runtime();
  FileSwitches::make(
      app.files(), app.tasks(), app.settings(), {},
      [&files = app.files(), &settings = app.settings(),
       listed = std::move(listed)]() -> std::optional<FileSwitch> {
        const PacketRegistry registry(settings);
        const auto packets = listed(registry);
        if (!packets || *packets == registry.legiblePaths()) return std::nullopt;
        FileSwitch change;
        const auto gone = registry.recordList(change.record, *packets);
        if (gone.empty()) return change;
        // As the record stands until `change` is stored, with the packets that leave it.
        const PacketRules rules = rulesNow(files, settings);
        for (const std::string& packet : gone) {
          const std::vector<std::string> freed = rules.freedBy(packet);
          change.freed.insert(change.freed.end(), freed.begin(), freed.end());
        }
        return change;
      },
      [onDone = std::move(onDone)](SwitchResult result) {
        onDone(result == SwitchResult::made || result == SwitchResult::unchanged);
      });
}

bool isListed(const std::string& location) {
  const std::vector<std::string> packets = registry().legiblePaths();
  return std::ranges::find(packets, location, manifestNameOf) != packets.end();
}

Download startUnlessRunning(const std::string& location) {
  if (Download download = runningFor(location)) return download;

  Runtime& app = runtime();
  // Set on the main thread; an installation may join an update that is under way.
  const auto installs = std::make_shared<std::atomic<bool>>(false);
  SoalDownloader::Registrar registrar{
      .rules = [&files = app.files(),
                &settings = app.settings()] { return rulesNow(files, settings); },
      .record =
          [&settings = app.settings(), location, installs](
              const PacketRules& rules, const PaketManifest& manifest, const std::string& today) {
            return switchTo(settings, rules, manifest, location, *installs, today);
          },
      .today = [] { return runtime().formatDate("%d/%m/%Y"); }};
  auto download = std::make_shared<SoalDownloader>(
      SoalDownloader::Services{app.http(), app.files(), app.tasks(), app.events(), app.settings()},
      std::move(registrar), addresses().store, location);
  download->SetTag(++lastTag);
  download->listen(download->owner(), SoalDownloader::EVENT_FINISHED, [](const Variant& result) {
    runtime().events().dispatch(kArrived, result["plist"]);
  });
  download->start();

  std::erase_if(started, [](const auto& entry) { return entry.second.download.expired(); });
  started[location] = {download, installs};
  return download;
}

}  // namespace

std::vector<Download> running() {
  std::vector<Download> all;
  for (const auto& entry : started) {
    if (Download download = runningFor(entry.first)) all.push_back(std::move(download));
  }
  return all;
}

Download runningFor(const std::string& location) {
  const auto entry = started.find(location);
  Download download = entry == started.end() ? nullptr : entry->second.download.lock();
  return download && download->owner().alive() ? download : nullptr;
}

Download arrivingFor(const std::string& location) {
  Download download = runningFor(location);
  return download && (*started[location].installs || isListed(location)) ? download : nullptr;
}

bool quotaIsFull() {
  const auto newcomers = std::ranges::count_if(running(), [](const Download& download) {
    return *started[download->location()].installs && !isListed(download->location());
  });
  return registry().legiblePaths().size() + newcomers >= kMostPackets;
}

void whenArrived(Owner owner, std::function<void(const std::string& packet)> onArrival) {
  runtime().events().listen(
      std::move(owner), kArrived,
      [onArrival = std::move(onArrival)](const Variant& packet) { onArrival(packet.asString()); });
}

Download install(const std::string& location) {
  Download download = startUnlessRunning(location);
  *started[location].installs = true;
  return download;
}

Download update(const std::string& packet) {
  return startUnlessRunning(manifestNameOf(packet));
}

void uninstall(const std::vector<std::string>& packets, std::function<void(bool deleted)> onDone) {
  if (packets.empty()) return;
  changeList(
      [packets](const PacketRegistry& registry) -> std::optional<std::vector<std::string>> {
        std::vector<std::string> kept = registry.legiblePaths();
        for (const std::string& packet : packets) {
          // One entry each: a packet that is listed twice has two rows, and one may be meant to
          // stay.
          const auto entry = std::ranges::find(kept, packet);
          if (entry != kept.end()) kept.erase(entry);
        }
        return kept;
      },
      onDone ? std::move(onDone) : [](bool) {});
}

void arrange() {
  changeList([&files = runtime().files()](
                 const PacketRegistry& registry) { return registry.arranged(files); },
             [](bool) {});
}

void checkVersion(Owner owner, const std::string& packet, int index,
                  std::function<void(const std::string&)> onVersion) {
  const std::string name = manifestNameOf(packet);
  debugLog("manifest: %s", name.c_str());
  const auto onAnswer = [=, onVersion = std::move(onVersion)](HttpResponse response) mutable {
    if (!response.ok()) return debugLog("%i error: %i", index, response.status);
    debugLog("%i success", index);
    debugLog("%i path: %s", index, name.c_str());
    // Only an offer: what is installed stays as the record has it. Read on the worker, since a
    // manifest may list thousands of files.
    const auto offered = std::make_shared<std::optional<std::string>>();
    runtime().tasks().run(
        owner,
        [&files = runtime().files(), &settings = runtime().settings(), packet, offered,
         text = std::move(response.body)] {
          // A packet installed before its names were held to the rules may have one of the app's.
          if (text.size() > kLongestManifest ||
              !rulesNow(files, settings).mayKeepManifestOf(packet)) {
            return;
          }
          const Variant manifest = parseJson(text).value_or(Variant());
          if (manifest["version"].isString()) *offered = manifest["version"].asString();
        },
        [offered, onVersion = std::move(onVersion)] {
          if (*offered) onVersion(**offered);
        });
  };
  runtime().http().send(std::move(owner), {urlOf(addresses().store, name)}, onAnswer,
                        [index](uint64_t received, uint64_t expected) {
                          debugLog("%i progress: %f", index, percentage(received, expected));
                        });
  debugLog("didownload");
}

}  // namespace lumora::downloads
