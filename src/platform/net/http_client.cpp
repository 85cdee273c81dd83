/*
 * Requests are queued as jobs from the main thread and carried out by one network thread, which
 * drives curl's multi interface. That thread loops: it lets curl move data, ends what is over,
 * fills the free places from two queues, then sleeps until something happens. A mutex guards the
 * queues, while the running transfers belong to the network thread until it is joined. Progress
 * and completions travel back through the main queue, where the caller's callbacks run and the
 * count of outstanding jobs changes.
 */
#include "platform/net/http_client.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <thread>
#include <utility>
#include <variant>

#include "platform/net/transfer.h"

namespace lumora {
namespace {

/// How soon a silent transfer is noticed to have stalled or lost its owner.
constexpr int kWatchMilliseconds = 50;
/// With nothing under way only a new request ends the sleep.
constexpr int kIdleMilliseconds = 24 * 60 * 60 * 1000;

}  // namespace

struct HttpClient::Job {
  Job(Owner owner, std::variant<HttpRequest, FileRequest> request, const HttpLimits& limits,
      Completion onDone, Progress onProgress)
      : owner(std::move(owner)),
        request(std::move(request)),
        limits(limits),
        onDone(std::move(onDone)),
        onProgress(std::move(onProgress)) {}

  // A request with a body outlives its owner, so it is still sent, but its callbacks are skipped
  // because they check the owner itself.
  bool wanted() const {
    const auto* plain = std::get_if<HttpRequest>(&request);
    return owner.alive() || (plain && plain->body);
  }

  const Owner owner;
  const std::variant<HttpRequest, FileRequest> request;
  const HttpLimits limits;
  // Called and released on the main thread, since they may hold what belongs to it.
  Completion onDone;
  Progress onProgress;

  // Written by the network thread and read on the main thread, hence atomic.
  std::atomic<uint64_t> received = 0;
  std::atomic<uint64_t> expected = 0;
  std::atomic<bool> progressPosted = false;
};

/// The network thread and all that it owns.
class HttpClient::Worker {
 public:
  explicit Worker(HttpClient& client) : client_(client), clientOwner_(client.lifetime_.owner()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started last, since the loop uses the multi handle at once.
    thread_ = std::thread([this] { run(); });
  }

  // The flag is set before the wakeup, or the loop could go back to sleep for a day and the join
  // would hang. After the join the transfers are this thread's to touch. Each handle leaves the
  // multi handle before its transfer is destroyed, and the multi handle goes after them all. Jobs
  // still queued or running get no completion.
  ~Worker() {
    closing_ = true;
    curl_multi_wakeup(multi_);
    thread_.join();
    for (const auto& [handle, running] : running_) curl_multi_remove_handle(multi_, handle);
    running_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void add(std::shared_ptr<Job> job) {
    {
      const std::scoped_lock lock(mutex_);
      // The kind is read before the job is moved away.
      auto& queue = isFile(*job) ? files_ : bodies_;
      queue.push_back(std::move(job));
    }
    curl_multi_wakeup(multi_);
  }

 private:
  struct Running {
    std::shared_ptr<Job> job;
    std::unique_ptr<Transfer> transfer;
  };

  void run() {
    while (!closing_) {
      int stillRunning = 0;
      curl_multi_perform(multi_, &stillRunning);
      // Ending comes before starting, so a place that has just become free is filled in the same
      // pass.
      endWhatIsOver();
      startWhatFits();
      // A wakeup sent before the poll begins makes it return at once, so a job queued just after
      // the line above is not left waiting.
      curl_multi_poll(multi_, nullptr, 0, running_.empty() ? kIdleMilliseconds : kWatchMilliseconds,
                      nullptr);
    }
  }

  static bool isFile(const Job& job) { return std::holds_alternative<FileRequest>(job.request); }

  size_t runningFiles(const Owner* owner = nullptr) const {
    return std::ranges::count_if(running_, [&](const auto& entry) {
      const Job& job = *entry.second.job;
      return isFile(job) && (owner == nullptr || job.owner == *owner);
    });
  }

  /// One that nobody wants any more, so that it ends at once; else the first request into memory
  /// that has a place; else the first file that has one.
  std::shared_ptr<Job> nextJob() {
    const std::scoped_lock lock(mutex_);
    for (auto* queue : {&bodies_, &files_}) {
      const auto unwanted =
          std::ranges::find_if(*queue, [](const auto& job) { return !job->wanted(); });
      if (unwanted != queue->end())
        return take(*queue, static_cast<size_t>(unwanted - queue->begin()));
    }
    // With 9 transfers running, 4 of them files, 5 places for requests into memory are taken and a
    // sixth may start.
    const size_t files = runningFiles();
    if (!bodies_.empty() && running_.size() - files < kMaxRequests) return take(bodies_, 0);
    if (files >= kMaxFiles) return nullptr;
    // Looks past files whose owner has its share: if one owner has 3 running and 2 more at the
    // front, another owner's file behind them is taken first.
    for (size_t at = 0; at < files_.size(); ++at) {
      if (runningFiles(&files_[at]->owner) < kMaxFilesOfOneOwner) return take(files_, at);
    }
    return nullptr;
  }

  // The caller holds the mutex. Erasing in place keeps the others in order of arrival.
  static std::shared_ptr<Job> take(std::deque<std::shared_ptr<Job>>& queue, size_t at) {
    auto job = std::move(queue[at]);
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(at));
    return job;
  }

  void startWhatFits() {
    while (auto job = nextJob()) {
      if (!job->wanted()) {
        complete(std::move(job), {});
        continue;
      }
      auto transfer = makeTransfer(job);
      CURL* handle = transfer->handle();
      running_.emplace(handle, Running{std::move(job), std::move(transfer)});
      // The entry is already in the map, so a refused handle can end the usual way and its job
      // still completes.
      if (curl_multi_add_handle(multi_, handle) != CURLM_OK) end(handle, CURLE_FAILED_INIT);
    }
  }

  std::unique_ptr<Transfer> makeTransfer(const std::shared_ptr<Job>& job) {
    const auto onProgress = [this, job](uint64_t received, uint64_t expected) {
      report(job, received, expected);
    };
    return std::visit(
        [&](const auto& request) {
          return std::make_unique<Transfer>(request, job->limits, onProgress);
        },
        job->request);
  }

  // Results are gathered first, because ending a transfer changes the map and invalidates curl's
  // messages. Later findings overwrite earlier ones: a result from curl beats a stall, and a lost
  // owner beats both.
  void endWhatIsOver() {
    std::map<CURL*, CURLcode> over;
    for (const auto& [handle, running] : running_) {
      if (running.transfer->stalled()) over[handle] = CURLE_OPERATION_TIMEDOUT;
    }
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg == CURLMSG_DONE) over[message->easy_handle] = message->data.result;
    }
    for (const auto& [handle, running] : running_) {
      if (!running.job->wanted()) over[handle] = CURLE_ABORTED_BY_CALLBACK;
    }
    for (const auto& [handle, result] : over) end(handle, result);
  }

  void end(CURL* handle, CURLcode result) {
    curl_multi_remove_handle(multi_, handle);
    // A followed redirect puts the same handle back and keeps its entry, and so its place, without
    // completing the job.
    if (running_.at(handle).transfer->follow(result)) {
      if (curl_multi_add_handle(multi_, handle) == CURLM_OK) return;
      result = CURLE_FAILED_INIT;
    }
    auto [job, transfer] = std::move(running_.extract(handle).mapped());
    HttpResponse response = transfer->finish(result);
    // Frees the transfer, and the hold on the job in its progress callback, before the job is
    // handed over.
    transfer.reset();
    complete(std::move(job), std::move(response));
  }

  void report(const std::shared_ptr<Job>& job, uint64_t received, uint64_t expected) {
    job->received = received;
    job->expected = expected;
    // At most one report per job waits in the main queue. If 10, 20 and 30 bytes arrive before it
    // runs, the listener is called once, with 30. The flag is cleared before the numbers are read,
    // so later bytes post a new report.
    if (job->progressPosted.exchange(true)) return;
    client_.mainQueue_.post(clientOwner_, [job] {
      job->progressPosted = false;
      if (job->onProgress && job->owner.alive()) job->onProgress(job->received, job->expected);
    });
  }

  void complete(std::shared_ptr<Job> job, HttpResponse response) {
    client_.mainQueue_.post(clientOwner_, [&client = client_, job = std::move(job),
                                           response = std::move(response)]() mutable {
      // Counted down before the callback, which therefore no longer finds this job in `busy()`.
      --client.outstanding_;
      job->onProgress = nullptr;
      const Completion onDone = std::exchange(job->onDone, nullptr);
      if (onDone && job->owner.alive()) onDone(std::move(response));
    });
  }

  HttpClient& client_;
  const Owner clientOwner_;
  CURLM* multi_ = nullptr;
  std::map<CURL*, Running> running_;

  std::mutex mutex_;  // Guards the two queues.
  std::deque<std::shared_ptr<Job>> bodies_;
  std::deque<std::shared_ptr<Job>> files_;

  std::atomic<bool> closing_ = false;
  std::thread thread_;
};

HttpClient::HttpClient(MainQueue& mainQueue) : mainQueue_(mainQueue) {}

// Defined here, where `Worker` is a complete type. The worker is the last member, so it goes first
// and its thread is joined while the rest of the client still exists.
HttpClient::~HttpClient() = default;

void HttpClient::send(Owner owner, HttpRequest request, Completion onDone, Progress onProgress) {
  start(std::make_shared<Job>(std::move(owner), std::move(request), limits_, std::move(onDone),
                              std::move(onProgress)));
}

void HttpClient::download(Owner owner, FileRequest request, Completion onDone,
                          Progress onProgress) {
  start(std::make_shared<Job>(std::move(owner), std::move(request), limits_, std::move(onDone),
                              std::move(onProgress)));
}

void HttpClient::start(std::shared_ptr<Job> job) {
  if (!worker_) worker_ = std::make_unique<Worker>(*this);
  // A plain integer will do, since it changes only on the main thread.
  ++outstanding_;
  worker_->add(std::move(job));
}

}  // namespace lumora
