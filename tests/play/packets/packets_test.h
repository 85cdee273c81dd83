/*
 * Gives packet tests an app that is online and a sample store to install from. Opening a screen or
 * installing a packet waits for the network, so the next step starts once those requests are done.
 */
#pragma once

#include "driver/sample_store.h"
#include "frame/my_helper.h"
#include "frame/routes.h"
#include "packets/packet_downloads.h"
#include "packets/paket_soal.h"
#include "packets/store_soal.h"
#include "play/app_test.h"

namespace lumora::test {

/// The app, online, with a store of seven packets on two shelves.
class PacketsTest : public AppTest {
 protected:
  using Fault = TestServer::Fault;

  static constexpr const char* kStoreButton = "paketsoal/b_unduhPaket.png";
  static constexpr const char* kDelete = "paketsoal/b_delete.png";
  static constexpr const char* kUpdate = "paketsoal/b_update.png";
  static constexpr const char* kTick = "paketsoal/centang.png";
  static constexpr const char* kClose = "hint/b_exit.png";

  void SetUp() override {
    stock("1");
    launch();
    MyHelper::isOnline = true;
  }

  void stock(const std::string& version) {
    // Numbers 0 to 6 stand on the first shelf; 1 and 0 stand on the second as well, so those two
    // have two cards.
    store.stock(7, {{0, 1, 2, 3, 4, 5, 6}, {1, 0}}, version);
  }

  void settle() { pupil.waitForNetwork(0.6s); }

  void open(SceneFactory route) {
    pupil.open(std::move(route), 0s);
    settle();
  }

  /// Installs packets 0 to `count` - 1 behind the pupil's back.
  void preinstall(int count) {
    for (int number = 0; number < count; ++number) {
      downloads::install(SampleStore::manifest(number));
      // Settling inside the loop ends one install before the next starts.
      settle();
    }
  }

  static std::vector<std::string> installed() { return PacketRegistry(settings()).paths(); }

  SampleStore store;
};

}  // namespace lumora::test
