/*
 * Puts packets, the store, pictures and the review under loads far above everyday ones: thousands
 * of files, hundreds of icons, huge or slow pictures and servers that trickle. A benchmark
 * prepares its store or files, brings the app to the screen in question, and then turns frames
 * until a condition holds, keeping the longest frame, the time taken or the memory added. Pictures
 * and faults go into the store before the app can ask for them. Where the expected outcome can
 * fail to come, the code throws before it reports, so that no figure is printed for something that
 * did not happen.
 */
#include <fstream>
#include <limits>
#include <numeric>

#include "bench.h"
#include "driver/sample_store.h"
#include "frame/addresses.h"
#include "frame/catalogue.h"
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/my_helper.h"
#include "frame/routes.h"
#include "minigames/basket.h"
#include "packets/packet_downloads.h"
#include "packets/packet_registry.h"
#include "platform/core/task_pool.h"
#include "platform/gfx/image.h"
#include "platform/gfx/texture.h"
#include "platform/net/http_client.h"
#include "platform/net/sha256.h"
#include "platform/scene/director.h"
#include "platform/scene/outside_picture.h"
#include "platform/scene/sprite.h"
#include "platform/storage/files.h"
#include "practice/resource_manager.h"
#include "support/jpeg_file.h"
#include "support/png_file.h"
#include "support/recorded_packet.h"
#include "tryout/hasil_xml.h"

namespace lumora::bench {
namespace {

constexpr Seconds kFrameTime = Seconds(1) / 60;

using test::SampleStore;

// The longest frame is in wall-clock milliseconds; the memory is the highest reading above the one
// taken just before the installation.
struct Installation {
  double longestFrame = 0;
  double addedMegabytes = 0;
};

Installation install(int fileCount, std::uintmax_t bytesEach) {
  // Declared first, and so removed last, after the store that is given its path.
  const test::TemporaryDirectory stock;
  std::vector<std::string> files;
  for (int file = 0; file < fileCount; ++file) {
    files.push_back(std::to_string(file) + ".png");
    std::ofstream(stock.path() / files.back()).close();
    // Gives the file its length without writing the bytes here; the stream above has to create it
    // first.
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
  // Read with the store and the packet already on screen, so that their memory is not counted.
  const double before = residentMegabytes();
  pupil.tap("Pasang");
  measured.longestFrame = longestFrameUntil(device, [&] {
    // The highest reading is kept, since memory taken during the installation may be given back
    // before its end.
    measured.addedMegabytes = std::max(measured.addedMegabytes, residentMegabytes() - before);
    return downloads::running().empty();
  });
  // An empty list of running downloads does not tell how the installation ended, so the registry
  // is asked.
  if (PacketRegistry(runtime().settings()).paths().empty())
    throw std::runtime_error("not installed");
  return measured;
}

const Benchmark installation("packet installation", [] {
  report("longest frame while 200 files of 50 MB install", install(200, 250'000).longestFrame, 16,
         "ms");
  // The file is 50 times the budget, so an installation that held it in memory would miss by far.
  // The 200 files above, of 250,000 bytes each, try the work per file instead.
  report("memory added while one file of 100 MB installs", install(1, 100'000'000).addedMegabytes,
         2, "MB");
});

/// Packets 0 to `count` - 1, each of `pictures` files, as installations leave them. The store
/// offers each in a newer version, whose manifest lists as many files.
void installLarge(Device& device, SampleStore& store, int count, int pictures) {
  for (int number = 0; number < count; ++number) {
    const std::string packet = SampleStore::packet(number);
    // The slash is kept, so that a folder "paket/0/" and picture 7 give "paket/0/gambar/7.png".
    const std::string folder = packet.substr(0, packet.rfind('/') + 1);
    std::vector<std::string> files{packet};
    for (int picture = 0; picture < pictures; ++picture) {
      files.push_back(folder + "gambar/" + std::to_string(picture) + ".png");
      writeFileAtomically(device.writablePath() / files.back(), "a picture");
    }
    // The packet itself, first in the list, is left out here but is part of the record below.
    // Version 2 here against version 1 there is what makes the check find an update.
    store.publish(number, "2", {files.begin() + 1, files.end()});
    device.install(
        packet, test::toPropertyList(VariantMap{{"nama_mapel", "Paket " + std::to_string(number)},
                                                {"penulis", "Bu Guru"},
                                                {"icon", SampleStore::icon(number)},
                                                {"data_soal", test::sampleQuestions(3)}}));
    test::recordInstall(runtime().settings(), packet, "1", "01/01/2020", files);
  }
}

/// The app with `count` packets of 10,000 files, on the packet list once it has checked them,
/// unless it is to stay on the main menu.
struct LargePackets {
  explicit LargePackets(int count, bool openList = true) {
    store.stock(count, {{0}});
    launch(device, pupil);
    MyHelper::isOnline = true;
    // Installed after the launch, so that the app comes up without these files.
    installLarge(device, store, count, 10'000);
    if (!openList) return;
    pupil.open(routes::packetList);
    pupil.waitForNetwork(0.6s);
  }

  // The order matters: the pupil is built from the device, and destruction runs backwards, so the
  // store goes first and the device last.
  Device device;
  Pupil pupil{device};
  SampleStore store;
};

const Benchmark largePacketList("packet list of large packets", [] {
  LargePackets app(5, false);
  Pupil& pupil = app.pupil;
  // An idle client alone is not enough, as it is idle before the first request too; the five marks
  // show that every packet has been checked.
  const auto checked = [&] {
    return !runtime().http().busy() && pupil.findAll("notif").size() == 5;
  };
  // From the hub, as a pupil comes to it.
  pupil.open(routes::classHub, 1s);
  pupil.tap("paketsoal/b_paket1.png");
  report("longest frame while the packet list opens first and checks five packets of 10,000 files",
         longestFrameUntil(app.device, checked), 16, "ms");
  // Its pictures are loaded now, as on every opening after the first.
  pupil.open(routes::mainMenu);
  // Set directly on the director, so that the frames which build the list are turned, and timed,
  // by longestFrameUntil.
  runtime().director().replaceScene(routes::packetList);
  report("longest frame while the packet list opens again and checks five packets of 10,000 files",
         longestFrameUntil(app.device, checked), 16, "ms");
});

const Benchmark largePacketDeletion("deletion of a large packet", [] {
  LargePackets app(3);
  Pupil& pupil = app.pupil;
  pupil.tap("paketsoal/b_delete.png");
  pupil.wait(0.6s);
  pupil.tap("Paket 0");
  // From here on frames keep the window's pace instead of waiting for background work, which is
  // what the pupil would see during the deletion.
  pupil.waitsForTasks = false;
  // Found beforehand, so that the search for the button is not part of the tap's time.
  const Vec2 button = Pupil::centreOf(pupil.find("paketsoal/b_delete.png"));
  pupil.touch(0, TouchPhase::began, button);
  app.device.frame(Seconds(1) / 60);
  // The tap is handled between frames, as the input of the next one.
  const double tap = wallTime([&] { pupil.touch(0, TouchPhase::ended, button); });
  const auto folder = app.device.writablePath() / "paket/0";
  // Asked after the tap: if the folder had gone by now, the loop below would have no deletion to
  // watch.
  if (!std::filesystem::exists(folder)) throw std::runtime_error("the packet is not there");
  // And a second longer, for what follows on the main thread once the files have gone.
  int framesAfter = 0;
  // The counter is reached only once the folder is gone, because && stops before it until then; 60
  // more frames follow.
  const double frames = longestFrameUntil(
      app.device, [&] { return !std::filesystem::exists(folder) && ++framesAfter > 60; });
  if (PacketRegistry(runtime().settings()).paths().size() != 2) {
    throw std::runtime_error("not deleted");
  }
  // The handling of the tap counts like a frame: 20 ms there miss the budget even if no frame took
  // more than 5.
  report("longest frame while a packet of 10,000 files is deleted beside two others",
         std::max(tap, frames), 16, "ms");
});

const Benchmark largeStore("large store", [] {
  constexpr int kPackets = 500;
  constexpr int kShelves = 20;
  // Shelf 0 holds every packet and the other 20 share them out, 25 each: packet 47 is on shelf 0
  // and on shelf 1 + 47 % 20 = 8.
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
    // Thirty swipes of 20 frames: the finger goes down in frame 0, moves in frames 1 to 18 and
    // lifts in frame 19. With a step of -30 from x = 700 it ends at 700 - 19 * 30 = 130.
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
  // Opened afresh, so that the swipes over the front do not decide where the category is tapped.
  openStore(pupil);
  pupil.tap("paketsoal/lihat_semua.png");
  pupil.wait(1s);
  reportFrameBudget("500 packets: a category", swipes({400, 300}, {0, 30}));
});

/// The app with a store of `count` packets on one shelf, whose icons are to be put in.
struct OneShelf {
  // Does not launch the app: the caller puts the icons into the store first and launches after
  // that.
  explicit OneShelf(int count) {
    std::vector<int> all(count);
    std::iota(all.begin(), all.end(), 0);
    store.stock(count, {all});
  }

  /// Opens the shelf's own list.
  void openList() {
    openStore(pupil);
    pupil.tap("paketsoal/lihat_semua.png");
    pupil.wait(1s);
  }

  /// Swipes down the list, as the cards come and are drawn, until the packet's card can be tapped.
  void scrollTo(int packet) {
    const std::string name = "Paket " + std::to_string(packet);
    // The limit turns a card that never comes within reach into the error below instead of an
    // endless loop.
    for (int swipe = 0; swipe < 2000 && !pupil.canTap(name); ++swipe) {
      pupil.drag({400, 300}, {400, 1100}, 0.3s, 0.1s);
      // Waiting and drawing at every stop lets the icons passed on the way arrive and take up
      // their memory.
      pupil.waitForNetwork(0.1s);
      device.draw();
    }
    if (!pupil.canTap(name)) throw std::runtime_error("the list did not reach " + name);
  }

  Device device;
  Pupil pupil{device};
  SampleStore store;
};

const Benchmark hugeIcons("store of huge icons", [] {
  constexpr int kPackets = 489;
  OneShelf app(kPackets);
  // Encoded once and served under every icon's name. At four bytes a pixel one such picture takes
  // 64 MiB decoded, so three held at once would already break the budget.
  Image huge(4096, 4096);
  std::ranges::fill(huge.pixels, Pixel{200, 60, 40, 255});
  const std::string picture = encodePng(huge);
  for (int packet = 0; packet < kPackets; ++packet) {
    app.store.put(SampleStore::icon(packet), picture);
  }
  launch(app.device, app.pupil);

  // Reset only now, because making and encoding the huge picture in this same process raised the
  // peak.
  const double before = resetPeakMegabytes();
  app.openList();
  app.scrollTo(kPackets - 1);
  report("489 icons of 4096 x 4096 px scrolled through, peak memory above the menu's",
         peakMegabytes() - before, 150, "MB");
});

const Benchmark distinctIcons("store of 1,000 distinct icons", [] {
  constexpr int kPackets = 1000;
  constexpr int kSide = 512;
  OneShelf app(kPackets);
  // Noise, which no encoding makes much smaller than the pixels that a card shows; the first row
  // tells each from the others.
  std::vector<unsigned char> noise(static_cast<std::size_t>(kSide) * kSide * 3);
  // A fixed seed gives the same noise, and so the same load, on every run.
  std::uint32_t seed = 1;
  for (unsigned char& byte : noise) {
    seed = seed * 1664525U + 1013904223U;
    // The top byte is taken because the low bits of such a generator repeat after short periods.
    byte = static_cast<unsigned char>(seed >> 24U);
  }
  for (int packet = 0; packet < kPackets; ++packet) {
    app.store.put(
        SampleStore::icon(packet),
        test::jpegFile(kSide, kSide, test::JpegInks::colour, false, [&](int y, unsigned char* row) {
          std::copy_n(&noise[static_cast<std::size_t>(y) * kSide * 3], kSide * 3, row);
          if (y == 0) std::fill_n(row, packet % kSide * 3, 0);
        }));
  }
  launch(app.device, app.pupil);
  app.openList();
  const auto residentAt = [&](int packet) {
    app.scrollTo(packet);
    // Gives icons still on their way time to settle before the reading.
    app.pupil.wait(2s);
    return residentMegabytes();
  };
  const double after100 = residentAt(99);
  // The first hundred cards fill whatever the app keeps, and the 900 after them may add 24 MB,
  // about 27 KB each, so memory must not grow with the length of the list.
  report("1,000 distinct icons scrolled through, resident above that after 100",
         residentAt(kPackets - 1) - after100, 24, "MB");
});

/// A picture of `side` x `side` px in soft bands, as a PNG small enough to come into memory.
std::string bandedPng(int side) {
  return test::bandedPng(side, side);
}

/// A photo-like picture of `side` x `side` px, as a camera's JPEG, or as one made for the web.
std::string photoJpeg(int side, bool progressive = false) {
  return test::jpegFile(side, side, test::JpegInks::colour, progressive,
                        [&](int y, unsigned char* row) {
                          // Red rises with x and green with y, while x ^ y puts fine detail into
                          // blue. At x = 1024 of 4096 red is 1024 * 255 / 4096 = 63.
                          for (int x = 0; x < side; ++x) {
                            row[x * 3] = static_cast<unsigned char>(x * 255 / side);
                            row[x * 3 + 1] = static_cast<unsigned char>(y * 255 / side);
                            row[x * 3 + 2] = static_cast<unsigned char>((x ^ y) & 0xFF);
                          }
                        });
}

// With refused, an icon that does appear is an error.
enum class Icon { shown, refused };

/// The most memory that fetching and decoding one store card's icon adds to the peak before it.
double peakOfOneIcon(const std::string& picture, Icon expected = Icon::shown) {
  Device device;
  Pupil pupil(device);
  SampleStore store;
  store.stock(1, {{0}});
  store.put(SampleStore::icon(0), picture);
  // Holds the icon back while the rest of the store loads. heal() lets it through after the peak
  // has been reset, so that its fetching and decoding are what raises the peak.
  store.fail(SampleStore::icon(0), test::TestServer::Fault::kStall);
  launch(device, pupil);
  // openStore cannot be used here: it waits until no request is open, which the stalled icon
  // prevents.
  pupil.open(routes::packetStore, 0s);
  pupil.waitUntil([&] { return pupil.sees("Rak 0"); }, "the store");
  pupil.wait(1s);

  const double before = resetPeakMegabytes();
  store.heal();
  const auto shown = [&] {
    // Having a node called "icon" is not enough; it must be an outside picture whose pixels have
    // arrived.
    for (const Node* icon : pupil.findAll("icon")) {
      const auto* decoded = dynamic_cast<const OutsidePicture*>(icon);
      if (decoded != nullptr && decoded->hasPixels()) return true;
    }
    return false;
  };
  if (expected == Icon::shown) {
    pupil.waitUntil(shown, "the icon");
  } else {
    // A refusal shows nothing that could be waited for, so the answer must be in and the decoder
    // idle before a missing picture counts as refused.
    pupil.waitUntil([&] { return !runtime().http().busy(); }, "the icon's answer");
    runtime().decodings().waitUntilIdle();
    if (shown()) throw std::runtime_error("a picture that should be refused was shown");
  }
  return peakMegabytes() - before;
}

// Two installations are kept busy with files that come in a trickle. A third installation and an
// update of the question data are then started, and the time until their first requests reach the
// servers tells whether the slow ones hold them up.
const Benchmark tricklingInstalls("trickling installations", [] {
  Device device;
  Pupil pupil(device);
  SampleStore store;
  store.stock(4, {{0, 1, 2, 3}});
  for (const int packet : {1, 2}) {
    std::vector<std::string> pictures;
    for (int number = 0; number < 6; ++number) {
      pictures.push_back("paket/" + std::to_string(packet) + "/gambar/" + std::to_string(number) +
                         ".png");
      store.put(pictures.back(), std::string(100000, 'p'));
      store.fail(pictures.back(), test::TestServer::Fault::kTrickle);
    }
    store.publish(packet, "1", pictures);
  }
  // The question data's server, offering a catalogue that differs from the device's.
  test::TestServer assets(test::servedDirectory() / "assets");
  const std::string catalogue = readFile(test::servedDirectory() / "assets/datasoal.xml").value();
  std::string offered = readFile(test::servedDirectory() / "assets/project.manifest").value();
  const std::string changed = catalogue + "\n";
  // The manifest names the catalogue by its SHA-256, so the hash has to change with the contents.
  // If the old one were not in it, find would give npos and replace would throw.
  offered.replace(offered.find(Sha256::of(catalogue)), Sha256::of(changed).size(),
                  Sha256::of(changed));
  const std::string size = "\"size\": " + std::to_string(catalogue.size());
  // The added line break makes the catalogue one byte longer, so its listed size changes too.
  offered.replace(offered.find(size), size.size(), "\"size\": " + std::to_string(changed.size()));
  assets.put("datasoal.xml", changed);
  assets.put("project.manifest", offered);
  // Set before the launch, so that the app has this server's address from its start.
  addresses().assetServer = assets.url();
  launch(device, pupil);

  for (const int packet : {1, 2}) downloads::install(SampleStore::manifest(packet));
  const auto trickling = [&] {
    int requests = 0;
    for (const int packet : {1, 2}) {
      for (int number = 0; number < 6; ++number) {
        requests += store.requestsFor("paket/" + std::to_string(packet) + "/gambar/" +
                                      std::to_string(number) + ".png");
      }
    }
    return requests;
  };
  // The clock must not start before the slow downloads are under way; four of their twelve files
  // asked for is taken as the sign.
  pupil.waitUntil([&] { return trickling() >= 4; }, "the trickles");

  const auto start = std::chrono::steady_clock::now();
  const auto since = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  // Minus one means not asked for yet, as 0 would be a possible time.
  double manifest = -1;
  double file = -1;
  downloads::install(SampleStore::manifest(3));
  ResourceManager::getInstance().updateAssets("res/project.manifest", offered);
  pupil.waitUntil(
      [&] {
        // Each time is set at the first sighting and kept, so waiting for the later request does
        // not change the earlier one's figure.
        if (manifest < 0 && store.requestsFor(SampleStore::manifest(3)) > 0) manifest = since();
        if (file < 0 && assets.requestsFor("datasoal.xml") > 0) file = since();
        return manifest >= 0 && file >= 0;
      },
      "the requests");
  report("two installations trickling: a third one's manifest asked for after", manifest, 1000,
         "ms");
  report("two installations trickling: the question data's first file asked for after", file, 1000,
         "ms");
});

const Benchmark oneHugeIcon("one huge icon", [] {
  // Even at three bytes a pixel the decoded picture would take 48 MiB, twice the budget, so there
  // is no room to hold it at full size.
  report("a store card's PNG of 4096 x 4096 px, peak memory above the one before",
         peakOfOneIcon(bandedPng(4096)), 24, "MB");
  report("a store card's JPEG of 4096 x 4096 px, peak memory above the one before",
         peakOfOneIcon(photoJpeg(4096)), 24, "MB");
  // Held whole as coefficients, a progressive one is accepted up to about this size.
  report("a store card's progressive JPEG of 2600 x 2600 px, peak memory above the one before",
         peakOfOneIcon(photoJpeg(2600, true)), 24, "MB");
  report(
      "a store card's progressive JPEG of 4096 x 4096 px, refused, peak memory above the one "
      "before",
      peakOfOneIcon(photoJpeg(4096, true), Icon::refused), 24, "MB");
});

/// A PNG of 2 MB whose notes inflate to 2 GB, before the pixels of `png`.
std::string notedPng(const std::string& png) {
  // 292 times 7 MiB is 2,044 MiB, the 2 GB meant above.
  return test::withNotes(png, 292, 7U << 20U);
}

const Benchmark notedIcon("an icon of 2 GB of notes", [] {
  const std::string honest = bandedPng(512);
  // Both icons show the same 512 px picture, so its own cost cancels out and what the notes add
  // remains.
  report("a store card's PNG of 2 MB with 2 GB of notes, peak memory above an honest one's",
         peakOfOneIcon(notedPng(honest)) - peakOfOneIcon(honest), 32, "MB");

  Device device;
  Pupil pupil(device);
  SampleStore store;
  store.stock(3, {{0, 1, 2}});
  store.put(SampleStore::icon(0), notedPng(honest));
  launch(device, pupil);
  // Lets the pupil leave the store while the icon may still be in work.
  pupil.waitsForTasks = false;
  pupil.open(routes::packetStore, 0s);
  pupil.waitUntil(
      [&] { return store.requestsFor(SampleStore::icon(0)) > 0 && !runtime().http().busy(); },
      "the icon");
  pupil.open(routes::mainMenu, 1.5s);
  pupil.back();
  pupil.wait(1s);
  const double ending = wallTime([&] {
    pupil.tap("Nanti Saja");
    if (!runtime().isQuitting()) throw std::runtime_error("not quitting");
    // Stopping is part of the timed work, so anything that the app waits for as it ends counts.
    device.stop();
  });
  report("from \"Nanti Saja\", after a store with that icon, to the app's end", ending, 1000, "ms");
});

/// A photo-like picture of `side` x `side` px with the grain of a camera's, as a progressive
/// JPEG made for the web, about a third of a byte a pixel.
std::string grainyPhotoJpeg(int side) {
  return test::jpegFile(side, side, test::JpegInks::colour, true, [&](int y, unsigned char* row) {
    for (int x = 0; x < side; ++x) {
      // The grain is a hash of x and y, irregular to the eye but the same on every run. The
      // products are unsigned, so their overflow wraps.
      unsigned grain = (x * 2654435761U) ^ (y * 40503U);
      grain ^= grain >> 13U;
      grain *= 2246822519U;
      grain ^= grain >> 16U;
      const int base[] = {x * 255 / side, y * 255 / side, (x ^ y) & 0xFF};
      for (int channel = 0; channel < 3; ++channel) {
        // Half the base plus 64 lies between 64 and 191, and the grain adds 0 to 15, so the sum is
        // at most 206 and fits a byte. Each channel takes other bits of the hash.
        row[x * 3 + channel] = static_cast<unsigned char>(
            base[channel] / 2 + 64 + static_cast<int>((grain >> (channel * 8U)) & 15U));
      }
    }
  });
}

/// The least of a few decodings' times at a store card's size, in milliseconds of the thread.
double decodingTime(const std::string& bytes) {
  double least = std::numeric_limits<double>::max();
  for (int run = 0; run < 3; ++run) {
    // The least is kept because disturbances only ever make a run longer.
    least = std::min(least, threadTime([&] { decodeImage(bytes, {135, 190}); }));
  }
  return least;
}

const Benchmark costliestJpegs("costliest JPEGs", [] {
  constexpr int kSide = 2560;
  // The yardstick for both figures: if the photo takes 40 ms and the noise 100 ms, the report says
  // 2.5 times, whatever the machine's speed.
  const double honest = decodingTime(grainyPhotoJpeg(kSide));
  report("decoding noise of 2560 x 2560 px refined bit by bit, against an honest progressive photo",
         decodingTime(test::refinedNoiseJpeg(kSide)) / honest, 3, "times");
  report("decoding noise of 2560 x 2560 px in arithmetic coding, against the same photo",
         decodingTime(test::arithmeticNoiseJpeg(kSide)) / honest, 3, "times");

  // While the costliest of 4096 x 4096 px decodes, a small picture beside it comes.
  Device device;
  Pupil pupil(device);
  launch(device, pupil);
  pupil.waitsForTasks = false;
  const std::string slow = test::arithmeticNoiseJpeg(4096);
  const std::string small = bandedPng(64);
  runtime().director().replaceScene([&] {
    auto scene = std::make_unique<Scene>();
    scene->add<OutsidePicture>({.at = Vec2{200, 300}}, PictureFromOutside::held(slow, {4096, 4096}),
                               "slow", "", Size{400, 400});
    return scene;
  });
  // The director puts the new scene up in this frame; scene() is asked only afterwards, so that
  // the small picture joins the slow one.
  device.frame(kFrameTime);
  Scene& scene = *runtime().director().scene();
  const double arrival = wallTime([&] {
    // Added inside the timed part, so the figure runs from the moment the picture is asked for
    // until its pixels are there.
    const auto* other = scene.add<OutsidePicture>(
        {.at = Vec2{500, 300}}, PictureFromOutside::held(small, {64, 64}), "small", "");
    while (!other->hasPixels()) device.frame(kFrameTime);
  });
  report("a picture beside one that takes longest to decode, drawn after", arrival, 500, "ms");
});

const Benchmark reviewOfNoPicture("review naming a file that is no picture", [] {
  constexpr int kQuestions = 200;
  const std::string named = "paket/0/gambar/besar.png";
  Device device;
  Pupil pupil(device);
  launch(device, pupil);
  const auto file = runtime().files().writablePath() / named;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file).close();
  // 128 MiB of zeros, which no picture format begins with. Reading it through, once or for every
  // question, would show in the longest frame.
  std::filesystem::resize_file(file, 128U << 20U);

  const Files& files = runtime().files();
  const SoalPlist questions = readQuestions(files, readClass(files, 0).level(2).questionFile);
  HasilXml result;
  for (int index = 0; index < kQuestions; ++index) {
    // A copy, so that the new picture's name does not go into the shared list, which is used again
    // when the index wraps round.
    Question question = questions.at(index % questions.size());
    question.image = named;
    result.addAnswered(question, question.answers[index % 3 == 0 ? 1 : 0]);
  }
  // The director calls the factory, so building the review falls into the frames timed below.
  runtime().director().replaceScene(
      [document = result.subjectDocument()] { return routes::review(document, ""); });
  const double longest = longestFrameUntil(device, [&] { return pupil.sees("Pembahasan"); });
  report("longest frame while a review of 200 questions naming a 128 MB file opens", longest, 16,
         "ms");
});

const Benchmark reviewOfManyPictures("review of pictures of their own", [] {
  constexpr int kQuestions = 200;
  Device device;
  Pupil pupil(device);
  launch(device, pupil);
  Image small(64, 48);
  std::ranges::fill(small.pixels, Pixel{40, 120, 200, 255});
  const std::string png = encodePng(small);
  int made = 0;
  const auto picture = [&] {
    // The counter runs on across questions and answers, so no two of them share a file and no
    // loaded picture can serve twice.
    std::string named = "paket/0/gambar/" + std::to_string(made++) + ".png";
    const auto file = runtime().files().writablePath() / named;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << png;
    return named;
  };

  const Files& files = runtime().files();
  const SoalPlist questions = readQuestions(files, readClass(files, 0).level(2).questionFile);
  HasilXml result;
  for (int index = 0; index < kQuestions; ++index) {
    Question question = questions.at(index % questions.size());
    question.image = picture();
    for (Answer& answer : question.answers) answer.image = picture();
    result.addAnswered(question, question.answers[index % 3 == 0 ? 1 : 0]);
  }
  // As the result screen leaves, which takes half a second.
  SceneFactory review = routes::reviewOf(result.subjectDocument(), "");
  // The factory exists before this wait and is handed over after it, so work that it does on being
  // made is not in the timed frames.
  pupil.wait(0.5s);
  runtime().director().replaceScene(std::move(review));
  const double longest = longestFrameUntil(device, [&] { return pupil.sees("Pembahasan"); });
  report(
      "longest frame while a review of 200 questions opens, each answer with a picture of its own",
      longest, 16, "ms");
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
  // Has to be in the store before the installation below fetches it.
  store.put(question, encodePng(huge));
  launch(device, pupil);
  downloads::install(SampleStore::manifest(0));
  pupil.waitForNetwork(0.6s);

  // Taken on the menu after the installation, so that what installing left in memory is not put
  // down to the question.
  const double before = residentMegabytes();
  MyHelper::soal = 0;
  runtime().director().replaceScene([] { return routes::practice(SampleStore::packet(0)); });
  const double longest = longestFrameUntil(device, [&] {
    const auto shown = pupil.findAll(question);
    // The sprite may be there before its picture, so the wait ends only when its texture is wider
    // than one pixel.
    return !shown.empty() && dynamic_cast<const Sprite&>(*shown.front()).texture()->width() > 1;
  });
  report("longest frame while a question with a picture of 4096 x 4096 px opens", longest, 50,
         "ms");
  // At four bytes a pixel the full picture would keep 64 MiB; 2048 x 2048 px would just fill the
  // 16 allowed.
  report("memory that the open question keeps above the menu's", residentMegabytes() - before, 16,
         "MB");
});

/// The app with packet 0's icon a JPEG of 60,000 scans over 3200 x 3200 px, each of a few bytes and
/// each as long to decode as the whole picture.
struct SlowIcon {
  SlowIcon() {
    store.stock(3, {{0, 1, 2}});
    store.put(SampleStore::icon(0), test::slowJpeg(3200, 60'000));
    launch(device, pupil);
    MyHelper::isOnline = true;
    // Frames come at the window's pace, whatever the pictures' worker does.
    pupil.waitsForTasks = false;
  }

  /// Opens the store and leaves it for the main menu while the icon is decoded.
  void visitTheStore() {
    pupil.open(routes::packetStore, 0s);
    pupil.waitUntil(
        [&] { return store.requestsFor(SampleStore::icon(0)) > 0 && !runtime().http().busy(); },
        "the icon");
    // Gives the decoding a moment to begin, so that the store is left in the middle of it.
    pupil.wait(0.2s);
    pupil.open(routes::mainMenu, 1.5s);
  }

  Device device;
  Pupil pupil{device};
  SampleStore store;
};

const Benchmark slowIcon("an icon of 60,000 scans", [] {
  {
    // Each block has an app of its own, gone at the block's end, so the next case does not start
    // with the last one's decoding.
    SlowIcon app;
    app.visitTheStore();
    app.pupil.open(routes::gameChooser, 1.5s);
    const double opening = wallTime([&] {
      app.pupil.tap("game/game1.png");
      // Drawn in the frame that builds it, as the fade into it begins.
      longestFrameUntil(app.device, [] {
        return dynamic_cast<Basket*>(runtime().director().scene()) != nullptr;
      });
    });
    report("from the tap on a game, after the store, to its first frame", opening, 1000, "ms");
  }
  {
    SlowIcon app;
    app.visitTheStore();
    app.pupil.back();
    app.pupil.wait(1s);
    const double ending = wallTime([&] {
      app.pupil.tap("Nanti Saja");
      if (!runtime().isQuitting()) throw std::runtime_error("not quitting");
      // The same way out as after the icon with notes, but here with a decoding that was left
      // under way.
      app.device.stop();
    });
    report("from \"Nanti Saja\", after the store, to the app's end", ending, 1000, "ms");
  }
  {
    SlowIcon app;
    // On for the installation and the first opening, which are only preparation, and off again
    // before the opening that is timed.
    app.pupil.waitsForTasks = true;
    downloads::install(SampleStore::manifest(0));
    app.pupil.waitForNetwork(0.6s);
    app.pupil.open(routes::packetList, 2s);
    app.pupil.waitUntil([&] { return app.pupil.sees("temp.png"); }, "the icon's stand-in");
    app.pupil.open(routes::mainMenu, 1.5s);
    app.pupil.waitsForTasks = false;
    runtime().director().replaceScene(routes::packetList);
    int frames = 0;
    const double longest = longestFrameUntil(app.device, [&] { return ++frames > 120; });
    // Had the icon itself been shown, the frames above would not have measured the case in
    // question.
    if (!app.pupil.sees("temp.png")) throw std::runtime_error("the icon is not stood in for");
    report("longest frame as the packet list opens again with it as a packet's icon", longest, 16,
           "ms");
  }
});

}  // namespace
}  // namespace lumora::bench
