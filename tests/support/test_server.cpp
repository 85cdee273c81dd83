/*
 * Runs an httplib server on a thread of its own and lets a test script its answers. The test sets
 * bodies, redirects and faults under one mutex, which the handlers take as well. receive() logs a
 * request and draws its fault; get() then picks a redirect, a body that was put or a file of the
 * directory, in that order, and leaves content with a fault to misbehave(). Answers that wait for
 * healing compare a counter with the value it had when their request came in. The thread must be
 * joined before State goes, so the destructor calls stop().
 */
#include "support/test_server.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

namespace lumora::test {
namespace {

using Fault = TestServer::Fault;
using Body = std::shared_ptr<const std::string>;

constexpr const char* kContentType = "application/octet-stream";
constexpr size_t kPieceBytes = 64 * 1024;
constexpr auto kTrickleInterval = std::chrono::milliseconds(100);
/// Well above what the client may run at once, so that a client that runs more is seen to.
constexpr size_t kThreads = 16;

void answerWithErrorPage(httplib::Response& response, int status) {
  response.status = status;
  response.set_content("<html>Something went wrong</html>", "text/html");
}

void answerEndlessly(httplib::Response& response) {
  // Without a call to done(), the answer ends only when a write fails or the server stops.
  response.set_chunked_content_provider(kContentType, [](size_t, httplib::DataSink& sink) {
    const std::string piece(kPieceBytes, 'x');
    return sink.write(piece.data(), piece.size());
  });
}

/// Piece by piece, so that the server adds nothing to a measurement of memory.
void answerWithFile(httplib::Response& response, const std::filesystem::path& path) {
  const size_t size = std::filesystem::file_size(path);
  if (size == 0) return;
  // The provider is kept in a std::function, which must be copyable; a stream is not, hence the
  // shared pointer. The offset goes unused, as the stream keeps its own place. 150000 bytes go out
  // as 65536, 65536 and 18928; a file that turns out shorter fails the read and breaks off the
  // answer.
  response.set_content_provider(size, kContentType,
                                [file = std::make_shared<std::ifstream>(path, std::ios::binary)](
                                    size_t, size_t left, httplib::DataSink& sink) {
                                  std::string piece(std::min(left, kPieceBytes), '\0');
                                  return file->read(piece.data(), std::ssize(piece)) &&
                                         sink.write(piece.data(), piece.size());
                                });
}

}  // namespace

class TestServer::State {
 public:
  explicit State(std::filesystem::path directory) : directory_(std::move(directory)) {
    server_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // An idle connection would hold up stop() until it timed out.
    server_.set_keep_alive_max_count(1);
    server_.set_tcp_nodelay(true);
    server_.Get(".*", [this](const auto& request, auto& response) { get(request, response); });
    // A POST has no content to spoil, so any fault it draws becomes a 500.
    server_.Post(".*", [this](const auto& request, auto& response) {
      if (receive(request)) answerWithErrorPage(response, 500);
    });
    port = server_.bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("The test server found no port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  void heal() {
    const std::scoped_lock lock(mutex);
    faults.clear();
    failingShare = 0;
    ++healings_;
    healed_.notify_all();
  }

  void stop() {
    // Lets the destructor call this again after a test has stopped the server itself.
    if (!thread_.joinable()) return;
    server_.stop();
    // Stalled answers must be released before the join, because the listening thread waits for its
    // handlers to end.
    heal();
    thread_.join();
  }

  int port = 0;

  mutable std::mutex mutex;  // Guards everything below.
  std::map<std::string, Body> bodies;
  std::map<std::string, std::string> redirects;
  std::map<std::string, std::pair<Fault, int>> faults;
  double failingShare = 0;
  std::mt19937 random;
  std::vector<Request> requests;

 private:
  // Holds the healing count at receipt, so that a heal() that comes before the answer starts to
  // wait is noticed too.
  struct Verdict {
    Fault fault;
    int healings;
  };

  /// Records the request and says which fault it meets, if any.
  std::optional<Verdict> receive(const httplib::Request& request) {
    const std::scoped_lock lock(mutex);
    const std::string path = request.path.substr(1);
    requests.push_back({request.method,
                        path,
                        request.target,
                        {request.headers.begin(), request.headers.end()},
                        request.body});

    // After fail(path, fault, 2) two requests meet the fault; the third finds a count of 0 and is
    // left to the random share, as are paths without an entry.
    if (const auto found = faults.find(path); found != faults.end() && found->second.second > 0) {
      --found->second.second;
      return Verdict{found->second.first, healings_};
    }
    // A share of 0 never draws a fault. The handlers share the generator, which is why this runs
    // under the lock.
    if (!std::bernoulli_distribution(failingShare)(random)) return std::nullopt;
    constexpr std::array kRandomFaults{Fault::kNotFound, Fault::kServerError, Fault::kCut};
    return Verdict{kRandomFaults[random() % kRandomFaults.size()], healings_};
  }

  void get(const httplib::Request& request, httplib::Response& response) {
    const std::optional<Verdict> verdict = receive(request);
    const std::string path = request.path.substr(1);
    Body body;
    {
      const std::scoped_lock lock(mutex);
      // A redirect is answered whatever the verdict, though the request has used up one of the
      // fault's times.
      if (redirects.contains(path)) return response.set_redirect(redirects[path]);
      // The copied pointer keeps the body alive after the lock is gone, even if put() replaces it.
      if (bodies.contains(path)) body = bodies[path];
    }

    const std::filesystem::path file = directory_ / path;
    if (!body && !directory_.empty() && std::filesystem::is_regular_file(file)) {
      if (!verdict) return answerWithFile(response, file);
      std::ifstream stream(file, std::ios::binary);
      body = std::make_shared<std::string>(std::istreambuf_iterator<char>(stream),
                                           std::istreambuf_iterator<char>());
    }
    if (!body) return answerWithErrorPage(response, 404);
    if (!verdict) return response.set_content(*body, kContentType);
    misbehave(response, *verdict, body);
  }

  void misbehave(httplib::Response& response, Verdict verdict, const Body& body) {
    switch (verdict.fault) {
      case Fault::kNotFound:
        return answerWithErrorPage(response, 404);
      case Fault::kServerError:
        return answerWithErrorPage(response, 500);
      case Fault::kEndless:
        return answerEndlessly(response);
      case Fault::kLie:
        return response.set_content(std::string(body->size(), '?'), kContentType);
      case Fault::kTrickle:
        return response.set_content_provider(
            body->size(), kContentType, [=, this](size_t offset, size_t, httplib::DataSink& sink) {
              // Each call sends one byte after 100 ms, or all from the offset on once healed: 50
              // bytes take about 5 seconds. The lock is dropped before writing, so that a slow
              // client holds up no other request.
              std::unique_lock lock(mutex);
              const bool healed = healed_.wait_for(lock, kTrickleInterval,
                                                   [&] { return healings_ != verdict.healings; });
              lock.unlock();
              return sink.write(body->data() + offset, healed ? body->size() - offset : 1);
            });
      case Fault::kCut:
      case Fault::kStall:
        return response.set_content_provider(
            body->size(), kContentType, [=, this](size_t, size_t, httplib::DataSink& sink) {
              // Of 9 bytes, 4 go out at once; a cut then returns false, which ends the answer
              // short of the announced 9, while a stall waits and sends the other 5.
              const size_t half = body->size() / 2;
              if (!sink.write(body->data(), half) || verdict.fault == Fault::kCut) return false;
              std::unique_lock lock(mutex);
              healed_.wait(lock, [&] { return healings_ != verdict.healings; });
              lock.unlock();
              return sink.write(body->data() + half, body->size() - half);
            });
    }
  }

  int healings_ = 0;
  std::condition_variable healed_;
  const std::filesystem::path directory_;
  httplib::Server server_;
  std::thread thread_;
};

TestServer::TestServer(std::filesystem::path directory)
    : state_(std::make_unique<State>(std::move(directory))) {}

TestServer::~TestServer() {
  stop();
}

std::string TestServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + "/" + path;
}

void TestServer::put(const std::string& path, std::string body) {
  const std::scoped_lock lock(state_->mutex);
  state_->bodies[path] = std::make_shared<std::string>(std::move(body));
}

void TestServer::redirect(const std::string& path, std::string location) {
  const std::scoped_lock lock(state_->mutex);
  state_->redirects[path] = std::move(location);
}

void TestServer::fail(const std::string& path, Fault fault, int times) {
  const std::scoped_lock lock(state_->mutex);
  state_->faults[path] = {fault, times};
}

void TestServer::failAtRandom(double share, unsigned seed) {
  const std::scoped_lock lock(state_->mutex);
  state_->failingShare = share;
  state_->random.seed(seed);
}

void TestServer::heal() {
  state_->heal();
}

void TestServer::stop() {
  state_->stop();
}

std::vector<TestServer::Request> TestServer::requests() const {
  // The caller gets a copy made under the lock, since handlers may append to the log at any
  // moment.
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

int TestServer::requestsFor(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  return static_cast<int>(std::ranges::count(state_->requests, path, &Request::path));
}

}  // namespace lumora::test
