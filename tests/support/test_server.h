#pragma once

#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lumora::test {

/// A real HTTP server on a free loopback port, which misbehaves on request. Paths are given
/// without the leading "/" and without percent-encoding. A POST is answered with 200.
class TestServer {
 public:
  enum class Fault {
    kNotFound,     ///< 404 with an error page.
    kServerError,  ///< 500 with an error page.
    kCut,          ///< Announces the whole body, sends half and hangs up.
    kStall,        ///< Sends half of the body and the rest only after `heal`.
    kTrickle,      ///< Sends a byte every tenth of a second, and the rest after `heal`.
    kEndless,      ///< A body of no announced length that never ends.
    kLie,          ///< 200 with as many bytes, but other ones.
  };

  struct Request {
    std::string method;
    std::string path;
    /// As it stood in the request line.
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
  };

  static constexpr int kAlways = std::numeric_limits<int>::max();

  /// Serves the files below `directory`, if one is given.
  explicit TestServer(std::filesystem::path directory = {});
  ~TestServer();

  /// "http://127.0.0.1:PORT/" followed by `path`.
  std::string url(const std::string& path = "") const;

  /// Serves `body` under `path`, ahead of the directory.
  void put(const std::string& path, std::string body);
  void redirect(const std::string& path, std::string location);

  /// The next `times` requests for `path` meet the fault.
  void fail(const std::string& path, Fault fault, int times = kAlways);
  /// That share of all requests meets a 404, a 500 or a cut.
  void failAtRandom(double share, unsigned seed);
  /// Ends every fault and lets the stalled answers go on.
  void heal();
  /// From now on connections are refused.
  void stop();

  std::vector<Request> requests() const;
  int requestsFor(const std::string& path) const;

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace lumora::test
