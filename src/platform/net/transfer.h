#pragma once

#include <curl/curl.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "platform/net/http.h"
#include "platform/net/sha256.h"
#include "platform/net/url.h"

namespace lumora {

/// One running request: its libcurl handle, the place its answer goes to, and the verdict on it.
/// Lives on the network thread.
class Transfer {
 public:
  /// `expected` is 0 while the server has not said how much will come.
  using Progress = std::function<void(uint64_t received, uint64_t expected)>;

  Transfer(const HttpRequest& request, const HttpLimits& limits, Progress onProgress);
  Transfer(FileRequest request, const HttpLimits& limits, Progress onProgress);
  /// Leaves no partial file behind.
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* handle() const { return handle_.get(); }
  bool stalled() const { return Clock::now() - lastHeard_ > stall_; }

  /// When the ended transfer was a redirect that may be followed, points the handle where it
  /// leads, and the handle is to be added again; otherwise false, and it is to be finished.
  bool follow(CURLcode result);

  /// Judges the ended transfer and, if it was good, puts its file in place.
  HttpResponse finish(CURLcode result);

 private:
  using Clock = std::chrono::steady_clock;

  void configure(const std::string& url, std::chrono::milliseconds timeLimit);
  int status() const;
  /// The time that the request has left, for all its redirects together.
  void limitTime();
  bool receive(std::string_view bytes);
  bool fail(std::string reason);
  bool openPartialFile();
  void keepFile();

  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
  /// Where the request was sent first, and so where a redirect may lead.
  std::optional<Server> server_;
  int redirects_ = 0;
  Clock::time_point deadline_;
  std::chrono::milliseconds stall_;
  Clock::time_point lastHeard_ = Clock::now();
  /// Of the answer that counts, which is the last one after any redirects.
  uint64_t byteLimit_;
  uint64_t received_ = 0;
  uint64_t redirectPage_ = 0;
  HttpResponse response_;
  Progress onProgress_;

  std::optional<FileRequest> file_;
  Sha256 digest_;
  std::string partialPath_;
  std::unique_ptr<FILE, int (*)(FILE*)> partial_{nullptr, fclose};
};

}  // namespace lumora
