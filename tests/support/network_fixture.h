#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <thread>

#include "platform/net/http_client.h"
#include "support/temporary_directory.h"
#include "support/test_server.h"

namespace lumora::test {

/// Every file below `directory`, by relative path, with its content.
inline std::map<std::string, std::string> filesBelow(const std::filesystem::path& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    files[entry.path().lexically_relative(directory)].assign(std::istreambuf_iterator(file), {});
  }
  return files;
}

/// A client, a server and a main thread that does nothing but take completions.
class NetworkFixture : public testing::Test {
 protected:
  using Fault = TestServer::Fault;

  void runUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (queue.drain(); !done(); queue.drain()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  TemporaryDirectory directory;
  TestServer server;
  MainQueue queue;
  HttpClient http{queue};
};

}  // namespace lumora::test
