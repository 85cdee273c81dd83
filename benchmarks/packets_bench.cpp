#include <fstream>
#include <numeric>

#include "bench.h"
#include "driver/sample_store.h"
#include "frame/keys.h"
#include "frame/my_helper.h"
#include "frame/routes.h"
#include "packets/packet_downloads.h"
#include "packets/packet_registry.h"
#include "platform/gfx/image.h"
#include "platform/gfx/texture.h"
#include "platform/net/http_client.h"
#include "platform/scene/director.h"
#include "platform/scene/sprite.h"
#include "platform/storage/files.h"

namespace lumora::bench {
namespace {

using test::SampleStore;

void openStore(Pupil& pupil) {
  pupil.open(routes::packetStore, 0s);
  pupil.waitUntil([&] { return pupil.sees("Rak 0") && !runtime().http().busy(); }, "the store");
  pupil.wait(1s);
}

struct Installation {
  double longestFrame = 0;
  double addedMegabytes = 0;
};

Installation install(int fileCount, std::uintmax_t bytesEach) {
  const test::TemporaryDirectory stock;
  std::vector<std::string> files;
  for (int file = 0; file < fileCount; ++file) {
    files.push_back(std::to_string(file) + ".png");
    std::ofstream(stock.path() / files.back()).close();
    std::filesystem::resize_file(stock.path() / files.back(), bytesEach);
  }
  Device device;
  Pupil pupil(device);
  SampleStore store(stock.path());
  store.stock(2, {{1}});
  store.publish(1, "1", files);
  launch(device, pupil);
  openStore(pupil);
  pupil.tap("Paket 1");
  pupil.wait(1s);

  Installation measured;
  const double before = residentMegabytes();
  pupil.tap("Pasang");
  measured.longestFrame = longestFrameUntil(device, [&] {
    measured.addedMegabytes = std::max(measured.addedMegabytes, residentMegabytes() - before);
    return downloads::running().empty();
  });
  if (PacketRegistry(runtime().settings()).paths().empty())
    throw std::runtime_error("not installed");
  return measured;
}

const Benchmark installation("packet installation", [] {
  report("longest frame while 200 files of 50 MB install", install(200, 250'000).longestFrame, 16,
         "ms");
  report("memory added while one file of 100 MB installs", install(1, 100'000'000).addedMegabytes,
         2, "MB");
});

/// Packets 0 to `count` - 1, each of `pictures` files, as installations leave them. The store
/// offers each in a newer version, whose manifest lists as many files.
void installLarge(Device& device, SampleStore& store, int count, int pictures) {
  for (int number = 0; number < count; ++number) {
    const std::string packet = SampleStore::packet(number);
    const std::string folder = packet.substr(0, packet.rfind('/') + 1);
    std::vector<std::string> files{packet};
    for (int picture = 0; picture < pictures; ++picture) {
      files.push_back(folder + "gambar/" + std::to_string(picture) + ".png");
      writeFileAtomically(device.writablePath() / files.back(), "a picture");
    }
    store.publish(number, "2", {files.begin() + 1, files.end()});
    device.install(
        packet, test::toPropertyList(VariantMap{{"nama_mapel", "Paket " + std::to_string(number)},
                                                {"penulis", "Bu Guru"},
                                                {"icon", SampleStore::icon(number)},
                                                {"data_soal", test::sampleQuestions(3)}}));
    PacketRegistry(runtime().settings()).install(packet, "1", "01/01/2020", files);
  }
}

/// The app with `count` packets of 10,000 files, on the packet list once it has checked them.
struct LargePackets {
  explicit LargePackets(int count) {
    store.stock(count, {{0}});
    launch(device, pupil);
    MyHelper::isOnline = true;
    installLarge(device, store, count, 10'000);
    pupil.open(routes::packetList);
    pupil.waitForNetwork(0.6s);
  }

  Device device;
  Pupil pupil{device};
  SampleStore store;
};

const Benchmark largePacketList("packet list of large packets", [] {
  LargePackets app(5);
  Pupil& pupil = app.pupil;
  // Its pictures are loaded, as on every opening after the first.
  pupil.open(routes::mainMenu);
  runtime().director().replaceScene(routes::packetList);
  report("longest frame while the packet list opens again and checks five packets of 10,000 files",
         longestFrameUntil(
             app.device,
             [&] { return !runtime().http().busy() && pupil.findAll("notif").size() == 5; }),
         16, "ms");
});

const Benchmark largePacketDeletion("deletion of a large packet", [] {
  LargePackets app(3);
  Pupil& pupil = app.pupil;
  pupil.tap("paketsoal/b_delete.png");
  pupil.wait(0.6s);
  pupil.tap("Paket 0");
  pupil.waitsForTasks = false;
  const Vec2 button = Pupil::centreOf(pupil.find("paketsoal/b_delete.png"));
  pupil.touch(0, TouchPhase::began, button);
  app.device.frame(Seconds(1) / 60);
  // The tap is handled between frames, as the input of the next one.
  const double tap = wallTime([&] { pupil.touch(0, TouchPhase::ended, button); });
  const auto folder = app.device.writablePath() / "paket/0";
  if (!std::filesystem::exists(folder)) throw std::runtime_error("the packet is not there");
  // And a second longer, for what follows on the main thread once the files have gone.
  int framesAfter = 0;
  const double frames = longestFrameUntil(
      app.device, [&] { return !std::filesystem::exists(folder) && ++framesAfter > 60; });
  if (PacketRegistry(runtime().settings()).paths().size() != 2) {
    throw std::runtime_error("not deleted");
  }
  report("longest frame while a packet of 10,000 files is deleted beside two others",
         std::max(tap, frames), 16, "ms");
});

const Benchmark largeStore("large store", [] {
  constexpr int kPackets = 500;
  constexpr int kShelves = 20;
  std::vector<std::vector<int>> shelves(1 + kShelves);
  for (int packet = 0; packet < kPackets; ++packet) {
    shelves[0].push_back(packet);
    shelves[1 + packet % kShelves].push_back(packet);
  }
  Device device;
  Pupil pupil(device);
  SampleStore store;
  store.stock(kPackets, shelves);
  launch(device, pupil);

  // One swipe after another, of a third of a second each.
  const auto swipes = [&](Vec2 from, Vec2 step) {
    return frameTimes(device, 600, [&](int frame) {
      const int part = frame % 20;
      const TouchPhase phase =
          part == 0 ? TouchPhase::began : (part == 19 ? TouchPhase::ended : TouchPhase::moved);
      pupil.touch(0, phase, from + step * static_cast<float>(part));
    });
  };
  openStore(pupil);
  reportFrameBudget("500 packets: a row", swipes({700, 450}, {-30, 0}));
  reportFrameBudget("500 packets: the front", swipes({400, 300}, {0, 20}));
  openStore(pupil);
  pupil.tap("paketsoal/lihat_semua.png");
  pupil.wait(1s);
  reportFrameBudget("500 packets: a category", swipes({400, 300}, {0, 30}));
});

const Benchmark hugeIcons("store of huge icons", [] {
  constexpr int kPackets = 489;
  std::vector<int> all(kPackets);
  std::iota(all.begin(), all.end(), 0);
  Device device;
  Pupil pupil(device);
  SampleStore store;
  store.stock(kPackets, {all});
  Image huge(4096, 4096);
  std::ranges::fill(huge.pixels, Pixel{200, 60, 40, 255});
  const std::string picture = encodePng(huge);
  for (int packet = 0; packet < kPackets; ++packet) store.put(SampleStore::icon(packet), picture);
  launch(device, pupil);

  const double before = residentMegabytes();
  double most = 0;
  const auto look = [&] {
    pupil.waitForNetwork(0.1s);
    device.draw();
    most = std::max(most, residentMegabytes() - before);
  };
  openStore(pupil);
  pupil.tap("paketsoal/lihat_semua.png");
  pupil.wait(1s);
  const std::string last = "Paket " + std::to_string(kPackets - 1);
  for (int swipe = 0; swipe < 400 && !pupil.canTap(last); ++swipe) {
    pupil.drag({400, 300}, {400, 1100}, 0.3s, 0.1s);
    look();
  }
  if (!pupil.canTap(last)) throw std::runtime_error("the list did not reach its end");
  report("489 icons of 4096 x 4096 px scrolled through, most memory above the menu's", most, 150,
         "MB");
});

const Benchmark hugePictures("packet of huge pictures", [] {
  const std::string question = "paket/0/gambar/soal.png";
  Device device;
  Pupil pupil(device);
  SampleStore store;
  store.stock(1, {{0}});
  store.publish(0, "1", {question},
                {VariantMap{{"pertanyaan", "Soal"},
                            {"image", question},
                            {"jawaban_benar", "Benar"},
                            {"jawaban", VariantList{}}}});
  Image huge(4096, 4096);
  std::ranges::fill(huge.pixels, Pixel{200, 60, 40, 255});
  store.put(question, encodePng(huge));
  launch(device, pupil);
  downloads::install(SampleStore::manifest(0));
  pupil.waitForNetwork(0.6s);

  const double before = residentMegabytes();
  MyHelper::soal = 0;
  runtime().director().replaceScene([] { return routes::practice(SampleStore::packet(0)); });
  const double longest = longestFrameUntil(device, [&] {
    const auto shown = pupil.findAll(question);
    return !shown.empty() && dynamic_cast<const Sprite&>(*shown.front()).texture()->width() > 1;
  });
  report("longest frame while a question with a picture of 4096 x 4096 px opens", longest, 50,
         "ms");
  report("memory that the open question keeps above the menu's", residentMegabytes() - before, 16,
         "MB");
});

}  // namespace
}  // namespace lumora::bench
