#include "packets/soal_downloader.h"

#include <utility>

#include "frame/data_error.h"
#include "platform/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/core/task_pool.h"
#include "platform/net/http_client.h"
#include "platform/net/url.h"
#include "platform/storage/files.h"
#include "practice/questions.h"

namespace lumora {
namespace {

constexpr int kManifestRetries = 5;
constexpr size_t kFilesUnderWay = 16;
/// As the screens will read it, so that a packet that cannot be played is not installed.
bool readsAsPacket(const std::filesystem::path& file, const std::string& name) {
  try {
    readWholePacket(file, name);
    return true;
  } catch (const DataError& error) {
    debugLog("bad data: %s", error.what());
    return false;
  }
}

}  // namespace

SoalDownloader::SoalDownloader(Services services, Registrar registrar, std::string storeAddress,
                               std::string location)
    : services_(services),
      registrar_(std::move(registrar)),
      storeAddress_(std::move(storeAddress)),
      location_(std::move(location)),
      staging_(services.files, services.tasks) {}

void SoalDownloader::start() {
  debugLog("manifest url: %s", urlOf(storeAddress_, location_).c_str());
  debugLog("create downloader");
  for (const char* what : {"progress", "success", "failed"}) {
    debugLog("create listener on %s", what);
  }
  // The rules are made on the worker, since they grow with the files of the installed packets.
  const auto allowed = std::make_shared<bool>(false);
  services_.tasks.run(
      Owner::process(),
      [this, self = shared_from_this(), allowed] {
        *allowed = registrar_.rules().staysClearOfQuestionData(location_);
      },
      [this, self = shared_from_this(), allowed] {
        *allowed ? fetchManifest() : ParseManifest({});
      });
}

void SoalDownloader::fetchManifest() {
  services_.http.send(
      Owner::process(), {urlOf(storeAddress_, location_)},
      [this, self = shared_from_this()](HttpResponse response) {
        if (response.ok()) {
          debugLog("manifest success");
          ParseManifest(std::move(response.body));
        } else if (manifestAttempts_ < kManifestRetries) {
          debugLog("manifest failed: %d", manifestAttempts_);
          ++manifestAttempts_;
          fetchManifest();
        } else {
          end(EVENT_MANIFEST_FAILED, tag_);
        }
      },
      [](uint64_t received, uint64_t expected) {
        debugLog("manifest progress: %f", percentage(received, expected));
      });
}

void SoalDownloader::ParseManifest(std::string text) {
  manifestText_ = std::move(text);
  const auto manifest = std::make_shared<std::optional<PaketManifest>>();
  const auto mostBytes = std::make_shared<uint64_t>();
  services_.tasks.run(
      Owner::process(),
      [this, self = shared_from_this(), manifest, mostBytes] {
        const PacketRules rules = registrar_.rules();
        *mostBytes = rules.mostBytes;
        if (manifestText_.size() <= kLongestManifest) {
          *manifest = rules.readManifest(manifestText_, location_);
        }
      },
      [this, self = shared_from_this(), manifest, mostBytes] {
        onManifestRead(std::move(*manifest), *mostBytes);
      });
}

void SoalDownloader::onManifestRead(std::optional<PaketManifest> manifest, uint64_t mostBytes) {
  if (!manifest) {
    debugLog("error parsing");
    return end(EVENT_MANIFEST_FAILED, tag_);
  }
  debugLog("berhasil diparsing");
  mostBytes_ = mostBytes;
  manifest_ = std::move(*manifest);
  debugLog("total to download: %d", static_cast<int>(manifest_.files.size()));
  debugLog("mulai download");
  BatchDownload(manifest_.files);
}

void SoalDownloader::updateFailedAssets() {
  if (remaining_ == 0 && canRetry() && !lifetime_.ended()) {
    BatchDownload(std::exchange(failed_, {}));
  }
}

void SoalDownloader::BatchDownload(const std::vector<std::string>& paths) {
  remaining_ = paths.size();
  waiting_.assign(paths.begin(), paths.end());
  startWaiting();
}

void SoalDownloader::startWaiting() {
  // A few at a time, since the client fetches only a few at once, so that no frame starts a
  // request for each of thousands of files.
  for (; underWay_ < kFilesUnderWay && !waiting_.empty(); waiting_.pop_front()) {
    const std::string path = waiting_.front();
    debugLog("download: %s", path.c_str());
    ++underWay_;
    // Under its own owner, so that the client shares the places for files out among packets; and
    // in the background, so that a trickling packet holds up no other packet's manifest nor the
    // question data's update.
    services_.http.download(
        transfers_.owner(),
        {.url = urlOf(storeAddress_, path),
         .destination = staging_.pathOf(path),
         .urgency = Urgency::background},
        [this, self = shared_from_this(), path](const HttpResponse& response) {
          --underWay_;
          --remaining_;
          response.ok() ? onSuccess(path) : onError(path);
          checkEndOfBatch();
          startWaiting();
        },
        [this, path](uint64_t received, uint64_t expected) {
          onProgress(expected, received, path);
        });
  }
}

void SoalDownloader::onProgress(uint64_t expected, uint64_t received, const std::string& path) {
  debugLog("progress: %s", path.c_str());
  if (!received_.contains(path)) {
    totalExpected_ += expected;
    debugLog("size collected: %d", static_cast<int>(received_.size() + 1));
    debugLog("totalToDownload: %i", static_cast<int>(manifest_.files.size()));
  }
  totalReceived_ -= std::exchange(received_[path], received);
  totalReceived_ += received;
  if (std::max(totalReceived_, totalExpected_) > mostBytes_) return refuse();

  if (received_.size() < manifest_.files.size()) return;
  debugLog("percentage: %f", percent());
  sendProgress();
}

void SoalDownloader::onSuccess(const std::string& path) {
  debugLog("success: %s", path.c_str());
  stored_.insert(path);
  sendProgress();
}

void SoalDownloader::onError(const std::string& path) {
  debugLog("catat failed: %s", path.c_str());
  stored_.erase(path);
  failed_.push_back(path);
}

void SoalDownloader::checkEndOfBatch() {
  debugLog("total wait to download: %d", static_cast<int>(remaining_));
  if (remaining_ > 0) return;
  debugLog("total gagal: %i", static_cast<int>(failed_.size()));
  failed_.empty() ? commit() : reportFailure();
}

void SoalDownloader::commit() {
  std::vector<std::filesystem::path> staged;
  for (const std::string& path : manifest_.files) staged.push_back(staging_.pathOf(path));
  const auto tooLarge = std::make_shared<bool>(false);
  const auto refused = std::make_shared<bool>(false);
  const auto decide = [this, self = shared_from_this(), staged, tooLarge, refused,
                       today = registrar_.today()]() -> std::optional<FileSwitch> {
    // What a server announced and what it sent may differ; what is here counts.
    uint64_t bytes = 0;
    for (const auto& file : staged) {
      std::error_code error;
      const uintmax_t size = std::filesystem::file_size(file, error);
      if (!error) bytes += size;
    }
    *tooLarge = bytes > mostBytes_;
    if (*tooLarge || !writeFileAtomically(staging_.pathOf(location_), manifestText_) ||
        !readsAsPacket(staging_.pathOf(manifest_.packet), manifest_.packet)) {
      return std::nullopt;
    }
    // Other packets may have come or gone while this one was on its way.
    const PacketRules rules = registrar_.rules();
    const auto now = rules.readManifest(manifestText_, location_);
    std::optional<FileSwitch> change;
    if (now && now->files == manifest_.files) change = registrar_.record(rules, manifest_, today);
    *refused = !change;
    return change;
  };
  staging_.switchOver(services_.settings, decide,
                      [this, self = shared_from_this(), tooLarge, refused](SwitchResult result) {
                        if (result == SwitchResult::made) {
                          return end(EVENT_FINISHED, VariantMap{{"index", tag_},
                                                                {"versi", manifest_.version},
                                                                {"plist", manifest_.packet}});
                        }
                        if (*tooLarge || *refused) return refuse();
                        onError(manifest_.packet);
                        reportFailure();
                      });
}

void SoalDownloader::refuse() {
  if (refused_) return;
  debugLog("The packet is refused: it is larger than %d MB, or has a file of another",
           static_cast<int>(mostBytes_ >> 20));
  transfers_.end();
  waiting_.clear();
  underWay_ = 0;
  refused_ = true;
  remaining_ = 0;
  reportFailure();
}

void SoalDownloader::reportFailure() {
  send(EVENT_FAILED, tag_);
  debugLog("FAILED CUY!!!");
  if (remaining_ == 0) lifetime_.end();
}

float SoalDownloader::percent() const {
  return percentage(totalReceived_, totalExpected_);
}

float SoalDownloader::percentByFile() const {
  return percentage(stored_.size(), manifest_.files.size());
}

void SoalDownloader::listen(Owner owner, const char* event,
                            std::function<void(const Variant&)> listener) {
  services_.events.listen(std::move(owner), event + std::to_string(tag_), std::move(listener));
}

void SoalDownloader::sendProgress() {
  send(EVENT_PROGRESS,
       VariantMap{{"index", tag_}, {"percent", percent()}, {"percentByFile", percentByFile()}});
}

void SoalDownloader::send(const char* event, const Variant& payload) {
  services_.events.dispatch(event + std::to_string(tag_), payload);
}

void SoalDownloader::end(const char* event, const Variant& payload) {
  send(event, payload);
  lifetime_.end();
}

}  // namespace lumora
