#pragma once

#include <functional>
#include <memory>

#include "platform/core/main_queue.h"
#include "platform/net/http.h"

namespace lumora {

/// Sends http and https requests from a thread of its own. It is called on the main thread, and
/// its callbacks run there, never from inside the call that started them.
///
/// When the owner of a request goes, the request is dropped and its callbacks never run. Only a
/// POST is still delivered: the pupil who sent something need not wait on that screen.
class HttpClient {
 public:
  using Completion = std::function<void(HttpResponse response)>;
  /// Called at most once a frame. `expected` is 0 when the server has not said how much will come.
  using Progress = std::function<void(uint64_t received, uint64_t expected)>;

  /// Requests into memory have places of their own, since a screen waits on them: they go out at
  /// once, whatever the downloads into files are doing. Further ones wait their turn.
  static constexpr size_t kMaxRequests = 6;
  static constexpr size_t kMaxFiles = 6;
  /// What nobody waits for leaves places to what somebody does, which also goes first.
  static constexpr size_t kMaxBackgroundRequests = 4;
  static constexpr size_t kMaxBackgroundFiles = 4;
  /// A download may trickle in until it is found too slow, so the files of one owner leave a place
  /// to the others.
  static constexpr size_t kMaxFilesOfOneOwner = 3;

  explicit HttpClient(MainQueue& mainQueue);
  /// Drops whatever is under way, at once.
  ~HttpClient();

  /// Fetches the answer into memory.
  void send(Owner owner, HttpRequest request, Completion onDone, Progress onProgress = {});
  /// Streams the answer into a file.
  void download(Owner owner, FileRequest request, Completion onDone, Progress onProgress = {});

  /// Whether a transfer or its completion is outstanding.
  bool busy() const { return outstanding_ > 0; }

  /// For the requests that follow.
  void setLimits(const HttpLimits& limits) { limits_ = limits; }

 private:
  struct Job;
  class Worker;

  void start(std::shared_ptr<Job> job);

  MainQueue& mainQueue_;
  HttpLimits limits_;
  int outstanding_ = 0;
  Lifetime lifetime_;
  std::unique_ptr<Worker> worker_;  // Started by the first request.
};

}  // namespace lumora
