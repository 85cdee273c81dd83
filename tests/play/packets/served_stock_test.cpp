/*
 * Installs packets from the stock in the served directory instead of the generated sample store.
 * Expectations are read from the same files that the server hands out, so they follow the stock
 * when its packets change, apart from the few that are asked for by name. The tests compare the
 * list with what gets installed, watch an install arrive in an open packet list, and take pictures
 * of the screens in their various states.
 */
#include "frame/addresses.h"
#include "frame/keys.h"
#include "packets/store_list.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "play/packets/packets_test.h"

namespace lumora::test {
namespace {

/// The store as `./run` serves it.
class ServedStock : public PacketsTest {
 protected:
  // Takes the place of the base class's set-up, so the sample store is not stocked and nothing is
  // launched. Each test launches for itself, once the address is set, and goes online where it
  // needs to.
  void SetUp() override { addresses().store = served.url("store/"); }

  // Reads the list against the registry as it is at the moment of the call. A result taken before
  // an install still has the old installed flags, so tests ask again after one.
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

TEST_F(ServedStock, AnInstallThatEndsWhileTheListIsOpenShowsThereInItsPlaceAndAFailedOneNothing) {
  launch();
  MyHelper::isOnline = true;
  const auto item = [&](const std::string& name) {
    for (const StoreCategory& category : offer().categories) {
      for (const StoreItem& item : category.items) {
        if (item.name == name) return item;
      }
    }
    // Stops the test with the name that was not found, rather than going on with an empty item.
    throw std::runtime_error("the store has no " + name);
  };
  // The path of the packet's data, read from its manifest. The registry and the rows of the packet
  // list go by it, not by the name or the manifest's location.
  const auto packetOf = [](const StoreItem& item) {
    return parseJson(readFile(servedDirectory() / "store" / item.location).value())
        .value()["plist"]
        .asString();
  };
  // Installed earlier: one on another day, one today. The newcomer of today comes between them.
  const StoreItem older = item("Bangun Ruang");
  const StoreItem sameDay = item("Tubuh Manusia");
  downloads::install(older.location);
  settle();
  // Day, month, year: the install just made is moved to an earlier day, so the rows have two dates
  // to be ordered by.
  settings().set(keys::PacketDateKey(packetOf(older)), "20/12/2019");
  downloads::install(sameDay.location);
  settle();

  const StoreItem fractions = item("Pecahan dan Persen");
  open(routes::packetStore);
  tapAndWait(StoreItemJson(fractions));
  // Holds the install open at its icon while the pupil walks back to the list, so that it ends
  // there once the server is healed.
  served.fail("store/" + fractions.icon, Fault::kStall);
  pupil.tap("Pasang");
  // The popup, then the store.
  pupil.back();
  pupil.wait(0.6s);
  pupil.back();
  arriveAt<PaketSoal>();
  EXPECT_FALSE(pupil.sees(packetOf(fractions)));
  // Scrolled a little, as a pupil who waits may do.
  pupil.drag({384, 500}, {384, 540}, 0.3s, 1.5s);
  const auto heightOf = [&](const StoreItem& item) {
    return Pupil::centreOf(pupil.find(packetOf(item))).y;
  };
  const float sameDayAt = heightOf(sameDay);
  const float olderAt = heightOf(older);

  served.heal();
  settle();
  pupil.wait(1s);
  EXPECT_EQ(heightOf(sameDay), sameDayAt) << "the list jumped";
  EXPECT_EQ(heightOf(fractions), olderAt);
  // The rows are evenly spaced. With the upper at 700 and the lower at 500, the newcomer takes 500
  // and the older one moves down by the same 200, to 300.
  EXPECT_EQ(heightOf(older), olderAt - (sameDayAt - olderAt));
  pupil.picture("packets/list-after-an-install");

  // As the next opening shows it, from the top down.
  const auto shown = [&] {
    std::vector<std::string> rows;
    for (const StoreItem& item : {sameDay, fractions, older}) rows.push_back(packetOf(item));
    std::ranges::sort(rows, std::greater(),
                      [&](const std::string& row) { return Pupil::centreOf(pupil.find(row)).y; });
    std::vector<std::string> texts = pupil.texts();
    // Sorted, because the order in which texts are found may differ between a list that was added
    // to and one built afresh.
    std::ranges::sort(texts);
    return std::pair(rows, texts);
  };
  const auto seen = shown();
  EXPECT_EQ(seen.first, (std::vector{packetOf(sameDay), packetOf(fractions), packetOf(older)}));

  // One that fails brings nothing.
  const StoreItem magnets = item("Listrik dan Magnet");
  served.fail("store/" + magnets.icon, Fault::kNotFound);
  downloads::install(magnets.location);
  settle();
  pupil.wait(1s);
  EXPECT_EQ(shown(), seen);
  EXPECT_FALSE(pupil.sees(packetOf(magnets)));

  open(routes::packetList);
  pupil.wait(1s);
  EXPECT_EQ(shown(), seen);
}

TEST_F(ServedStock, Pictures) {
  atEveryShape([&] {
    // The round for the shape before ends with the store's list still failing.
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
    // With the icon stalled the bar cannot go on, so the picture shows the same progress on each
    // run.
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
    // The second tap takes the choice back, so the delete button removes nothing and the packet is
    // still there to be opened.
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
