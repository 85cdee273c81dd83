#include "frame/addresses.h"
#include "frame/keys.h"
#include "packets/store_list.h"
#include "platform/storage/files.h"
#include "play/packets/packets_test.h"

namespace lumora::test {
namespace {

/// The store as `./run` serves it.
class ServedStock : public PacketsTest {
 protected:
  void SetUp() override { addresses().store = served.url("store/"); }

  StoreList offer() const {
    return parseStoreList(readFile(servedDirectory() / "store" / kStoreListFile).value(),
                          PacketRegistry(settings()))
        .value();
  }

  TestServer served{servedDirectory()};
};

TEST_F(ServedStock, EveryPacketInstallsInTheVersionThatTheListNames) {
  launch();
  for (const StoreCategory& category : offer().categories) {
    for (const StoreItem& item : category.items) downloads::install(item.location);
  }
  settle();
  for (const StoreCategory& category : offer().categories) {
    for (const StoreItem& item : category.items) {
      EXPECT_TRUE(item.installed && !item.needsUpdate) << item.location;
    }
  }
}

TEST_F(ServedStock, Pictures) {
  atEveryShape([&] {
    served.heal();
    launch();
    MyHelper::isOnline = true;
    open(routes::packetList);
    pupil.picture("packets/list-empty");

    const StoreCategory shelf = offer().categories.at(0);
    open(routes::packetStore);
    pupil.picture("packets/store");
    pupil.tap(StoreItemJson(shelf.items.at(0)));
    pupil.wait(0.6s);
    pupil.picture("packets/store-popup");
    served.fail("store/" + shelf.items[0].icon, Fault::kStall);
    pupil.tap("Pasang");
    pupil.waitUntil([&] { return downloads::running().at(0)->percentByFile() >= 50; }, "progress");
    pupil.picture("packets/store-installing");
    served.heal();
    settle();
    tapAndWait(kClose);
    tapAndWait("paketsoal/lihat_semua.png");
    settle();
    pupil.picture("packets/store-category");
    served.fail("store/list.manifest", Fault::kNotFound);
    open(routes::packetStore);
    pupil.picture("packets/store-failed");

    for (const StoreCategory& category : offer().categories) {
      downloads::install(category.items.back().location);
    }
    settle();
    const std::string packet = installed().at(0);
    settings().set(keys::PacketVersionKey(packet), "0.9");
    open(routes::packetList);
    tapAndWait(kDelete);
    pupil.tap(packet);
    pupil.picture("packets/list-deleting");
    pupil.tap(packet);
    tapAndWait(kDelete);
    tapAndWait(packet);
    pupil.picture("packets/list-modes");
    pupil.back();
    pupil.wait(0.6s);
    MyHelper::isOnline = false;
    tapAndWait(packet);
    pupil.picture("packets/list-offline");
  });
}

}  // namespace
}  // namespace lumora::test
