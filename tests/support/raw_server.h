#pragma once

#include <map>
#include <memory>
#include <string>

namespace lumora::test {

/// A loopback server that answers each path with bytes given whole, status line and head
/// included, so that it can say what no well-behaved server library would. It hangs up after
/// each answer.
class RawServer {
 public:
  RawServer();
  ~RawServer();

  /// "http://127.0.0.1:PORT/" followed by `path`.
  std::string url(const std::string& path = "") const;

  /// What a request for `path` gets; a path without one gets a 404.
  void answer(const std::string& path, std::string bytes);

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace lumora::test
