#include "packets/packet_downloads.h"

#include <algorithm>

#include "frame/addresses.h"
#include "packets/packet_registry.h"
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

struct Started {
  std::weak_ptr<SoalDownloader> download;
  bool installs = false;
};

/// By location. The downloads keep themselves alive.
std::map<std::string, Started> started;
int lastTag = 0;

PacketRegistry registry() {
  return PacketRegistry(runtime().settings());
}

bool isIn(const std::vector<std::string>& packets, const std::string& packet) {
  return std::ranges::find(packets, packet) != packets.end();
}

/// Those of the packet's files that none of the installed packets lists.
void freeFilesOf(const std::string& packet) {
  const std::vector<std::string> installed = registry().legiblePaths();
  if (isIn(installed, packet)) return;

  Files& files = runtime().files();
  for (const std::string& file : PacketRules(files, installed).freedBy(packet)) {
    debugLog("delete: %s", file.c_str());
    std::error_code error;
    std::filesystem::remove(files.writablePath() / file, error);
    files.invalidate(file);
    // Directories that held nothing else go too; the first that is not empty stays.
    for (auto directory = std::filesystem::path(file).parent_path();
         !directory.empty() && std::filesystem::remove(files.writablePath() / directory, error);
         directory = directory.parent_path()) {
    }
  }
}

void onFinished(const std::string& location, const Variant& result) {
  const std::string packet = result["plist"].asString();
  const std::string version = result["versi"].asString();
  if (started[location].installs) {
    registry().install(packet, version, runtime().formatDate("%d/%m/%Y"));
  } else {
    registry().setVersion(packet, version);
    // Deleted while it was being updated: what the update brought goes as the rest went.
    freeFilesOf(packet);
  }
}

bool isListed(const std::string& location) {
  const std::vector<std::string> packets = registry().legiblePaths();
  return std::ranges::find(packets, location, manifestNameOf) != packets.end();
}

Download startUnlessRunning(const std::string& location) {
  if (Download download = runningFor(location)) return download;

  Runtime& app = runtime();
  auto download = std::make_shared<SoalDownloader>(
      SoalDownloader::Services{app.http(), app.files(), app.tasks(), app.events()},
      PacketRules(app.files(), registry().legiblePaths()), addresses().store, location);
  download->SetTag(++lastTag);
  download->listen(download->owner(), SoalDownloader::EVENT_FINISHED,
                   [location](const Variant& result) { onFinished(location, result); });
  download->start();

  std::erase_if(started, [](const auto& entry) { return entry.second.download.expired(); });
  started[location] = {download};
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
  return download && (started[location].installs || isListed(location)) ? download : nullptr;
}

bool quotaIsFull() {
  const auto newcomers = std::ranges::count_if(running(), [](const Download& download) {
    return started[download->location()].installs && !isListed(download->location());
  });
  return registry().legiblePaths().size() + newcomers >= kMostPackets;
}

Download install(const std::string& location) {
  Download download = startUnlessRunning(location);
  started[location].installs = true;
  return download;
}

Download update(const std::string& packet) {
  return startUnlessRunning(manifestNameOf(packet));
}

void uninstall(const std::vector<std::string>& packets) {
  registry().remove(packets);
  for (const std::string& packet : packets) freeFilesOf(packet);
}

void checkVersion(Owner owner, const std::string& packet, int index,
                  std::function<void(const std::string&)> onVersion) {
  const std::string name = manifestNameOf(packet);
  debugLog("manifest: %s", name.c_str());
  // A packet installed before its names were held to the rules may have one of the app's.
  if (!PacketRules(runtime().files(), registry().legiblePaths()).mayKeepManifestOf(packet)) return;

  const auto onAnswer = [=, onVersion = std::move(onVersion)](const HttpResponse& response) {
    if (!response.ok()) return debugLog("%i error: %i", index, response.status);
    const auto copy = runtime().files().writablePath() / name;
    debugLog("%i success", index);
    debugLog("%i path: %s", index, copy.c_str());
    runtime().tasks().run(
        Owner::process(), [copy, text = response.body] { writeFileAtomically(copy, text); }, [] {});

    const Variant manifest = parseJson(response.body).value_or(Variant());
    if (manifest["version"].isString()) onVersion(manifest["version"].asString());
  };
  runtime().http().send(std::move(owner), {urlOf(addresses().store, name)}, onAnswer,
                        [index](uint64_t received, uint64_t expected) {
                          debugLog("%i progress: %f", index, percentage(received, expected));
                        });
  debugLog("didownload");
}

}  // namespace lumora::downloads
