#pragma once

#include "platform/storage/variant.h"
#include "support/test_server.h"

namespace lumora::test {

/// The project's server/ directory.
std::filesystem::path servedDirectory();

/// A store of made-up packets on a real server. The app's store address leads to it.
///
/// Packet n, from 0, is "Paket n", lies in `packet(n)` and has the icon `icon(n)`.
class SampleStore : public TestServer {
 public:
  explicit SampleStore(std::filesystem::path directory = {});

  static std::string packet(int number) { return folder(number) + "soal.xml"; }
  static std::string manifest(int number) { return folder(number) + "soal.manifest"; }
  static std::string icon(int number) { return folder(number) + "sampul.png"; }

  /// Serves the list and that many packets of three sample questions, all in one version.
  /// Category c is "Rak c". The spotlight is on packet 0.
  void stock(int packets, const std::vector<std::vector<int>>& categories,
             const std::string& version = "1");

  /// Serves packet `number` with further files, which the caller provides, and with the three
  /// sample questions unless it is given others.
  void publish(int number, const std::string& version, const std::vector<std::string>& files = {},
               const VariantList& questions = {});

 private:
  static std::string folder(int number) { return "paket/" + std::to_string(number) + "/"; }

  std::string picture_;
};

}  // namespace lumora::test
