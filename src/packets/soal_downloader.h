#pragma once

#include <deque>
#include <map>
#include <set>

#include "packets/packet_manifest.h"
#include "platform/core/lifetime.h"
#include "platform/net/staging_area.h"
#include "platform/storage/variant.h"

namespace lumora {

class EventBus;
class HttpClient;
class SettingsStore;

/// Fetches one packet from the store's server: its manifest, then the files that it lists. They
/// reach the writable directory together, once all are there and the packet file reads as a packet,
/// and in the same moment the owner's record of them changes.
///
/// Its outstanding work keeps it alive, so it goes on when its screen closes and is freed when it
/// has ended. It reports through events, whose names end with its tag.
class SoalDownloader : public std::enable_shared_from_this<SoalDownloader> {
 public:
  /// A map of "index" (the tag), "percent" and "percentByFile".
  static constexpr const char* EVENT_PROGRESS = "SoalDownload_Event_Progress";
  /// A map of "index", "versi" and "plist".
  static constexpr const char* EVENT_FINISHED = "SoalDownload_Event_Finished";
  /// The tag. This is the end unless a listener calls `updateFailedAssets`.
  static constexpr const char* EVENT_FAILED = "SoalDownload_Event_Failed";
  /// The tag.
  static constexpr const char* EVENT_MANIFEST_FAILED = "SoalDownload_Event_Manifest_Failed";

  struct Services {
    HttpClient& http;
    Files& files;
    TaskPool& tasks;
    EventBus& events;
    SettingsStore& settings;
  };

  /// What the owner says of the packet. Both are asked on the worker, where each switch of the
  /// writable directory takes its turn, so they see the record as it stands then.
  struct Registrar {
    /// The rules as they stand.
    std::function<PacketRules()> rules;
    /// What to record of a switch to this packet, which `rules` allow, on the day `today`; nothing
    /// refuses it.
    std::function<std::optional<FileSwitch>(const PacketRules& rules, const PaketManifest& manifest,
                                            const std::string& today)>
        record;
    /// The date to record, asked on the main thread as the switch begins.
    std::function<std::string()> today;
  };

  /// `location` is the manifest's path below `storeAddress`.
  SoalDownloader(Services services, Registrar registrar, std::string storeAddress,
                 std::string location);

  /// No event is sent before the next frame.
  void start();
  void SetTag(int tag) { tag_ = tag; }
  /// Fetches again the files that failed.
  void updateFailedAssets();
  /// False once the packet has been refused, which no new attempt would change.
  bool canRetry() const { return !refused_; }

  /// Hears one of the four events, of this download alone.
  void listen(Owner owner, const char* event, std::function<void(const Variant&)> listener);
  /// Alive until the download has ended.
  Owner owner() const { return lifetime_.owner(); }

  const std::string& location() const { return location_; }
  float percentByFile() const;

 private:
  void fetchManifest();
  void ParseManifest(std::string text);
  void onManifestRead(std::optional<PaketManifest> manifest, uint64_t mostBytes);
  void BatchDownload(const std::vector<std::string>& paths);
  void startWaiting();
  void onProgress(uint64_t expected, uint64_t received, const std::string& path);
  void onSuccess(const std::string& path);
  void onError(const std::string& path);
  void checkEndOfBatch();
  void commit();
  void reportFailure();
  void refuse();

  float percent() const;
  void sendProgress();
  void send(const char* event, const Variant& payload);
  void end(const char* event, const Variant& payload);

  Services services_;
  Registrar registrar_;
  std::string storeAddress_;
  std::string location_;
  StagingArea staging_;
  int tag_ = 0;

  int manifestAttempts_ = 0;
  std::string manifestText_;
  PaketManifest manifest_;
  std::set<std::string> stored_;
  std::vector<std::string> failed_;
  size_t remaining_ = 0;  // Files of the running batch.
  std::deque<std::string> waiting_;
  size_t underWay_ = 0;
  std::map<std::string, uint64_t> received_;
  uint64_t totalReceived_ = 0;
  uint64_t totalExpected_ = 0;
  uint64_t mostBytes_ = 0;
  bool refused_ = false;
  Lifetime transfers_;
  Lifetime lifetime_;
};

}  // namespace lumora
