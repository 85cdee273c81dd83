/*
 * Answers HTTP requests on a loopback port with bytes set beforehand. One thread takes the
 * connections one after another, reads the head of the request, looks its path up in a map and
 * sends what it finds there, or a 404, then closes the connection. The map is shared with the
 * threads that set answers, so both sides lock the mutex.
 */
#include "support/raw_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace lumora::test {
namespace {

constexpr const char* kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
// How long the serving thread waits for a connection before it looks at `closing_` again.
constexpr int kPollMilliseconds = 20;

/// The head of the request on `connection`, up to its empty line.
std::string readHead(int connection) {
  std::string head;
  char piece[1024];
  // The empty line may arrive split between two pieces, so the whole head is searched each time.
  // If the client closes early, what has come so far is returned.
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t got = recv(connection, piece, sizeof piece, 0);
    if (got <= 0) break;
    head.append(piece, static_cast<size_t>(got));
  }
  return head;
}

/// "GET /a/b HTTP/1.1" gives "a/b".
std::string pathOf(const std::string& head) {
  const size_t start = head.find(" /");
  if (start == std::string::npos) return {};
  // Starts past the space and the slash, and stops at a query too: "GET /a?b=1 HTTP/1.1" gives
  // "a".
  const size_t end = head.find_first_of(" ?", start + 2);
  return head.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2);
}

}  // namespace

class RawServer::State {
 public:
  State() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the kernel picks a free one, which getsockname then reports.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("The raw test server found no port");
    }
    port = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  ~State() {
    // The thread must have ended before the listener is closed, since it polls that descriptor
    // until then.
    closing_ = true;
    thread_.join();
    close(listener_);
  }

  int port = 0;
  std::mutex mutex;  // Guards the answers.
  std::map<std::string, std::string> answers;

 private:
  void serve() {
    while (!closing_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
      const int connection = accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      const std::string path = pathOf(readHead(connection));
      std::string bytes = kNotFound;
      {
        // The answer is copied under the lock and sent without it, so a slow client does not hold
        // up answer().
        const std::scoped_lock lock(mutex);
        if (const auto found = answers.find(path); found != answers.end()) bytes = found->second;
      }
      for (size_t sent = 0; sent < bytes.size();) {
        // One call may take just part of the bytes. MSG_NOSIGNAL turns a client that has hung up
        // into an error here instead of a SIGPIPE, which would end the process.
        const ssize_t wrote =
            send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) break;
        sent += static_cast<size_t>(wrote);
      }
      shutdown(connection, SHUT_RDWR);
      close(connection);
    }
  }

  int listener_ = -1;
  std::atomic<bool> closing_ = false;
  std::thread thread_;
};

RawServer::RawServer() : state_(std::make_unique<State>()) {}

RawServer::~RawServer() = default;

std::string RawServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + "/" + path;
}

// `bytes` is the whole response, status line and headers included, as nothing is added to it. The
// path has no leading slash, and a second answer for it replaces the first.
void RawServer::answer(const std::string& path, std::string bytes) {
  const std::scoped_lock lock(state_->mutex);
  state_->answers[path] = std::move(bytes);
}

}  // namespace lumora::test
