#pragma once

#include <string>

namespace lumora::test {

/// A loopback port that this process holds and never listens on, so that whatever else runs on
/// the machine, a connection to it is refused at once.
class ClosedPort {
 public:
  ClosedPort();
  ~ClosedPort();
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;

  /// "http://127.0.0.1:PORT/".
  std::string url() const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace lumora::test
