/*
 * Drives the store's screens against a test server that can stall, cut, redirect or falsify single
 * files. A typical test stocks or changes the store, opens it, taps a packet and its install
 * button, lets the network settle, and then compares the message shown, the registry and the files
 * on the device. Refused packets must leave the last two as they were. Further tests measure what
 * icons cost in pixels, memory and requests, and check that slow downloads or decoding hold up
 * nothing else.
 */
#include <numeric>

#include "frame/addresses.h"
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "minigames/basket.h"
#include "packets/store_list.h"
#include "packets/store_pictures.h"
#include "platform/core/task_pool.h"
#include "platform/gfx/image.h"
#include "platform/scene/outside_picture.h"
#include "play/packets/packets_test.h"
#include "support/jpeg_file.h"
#include "support/memory_use.h"
#include "support/network_fixture.h"
#include "support/png_file.h"

namespace lumora::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Store : public PacketsTest {
 protected:
  // Returns as soon as the button is tapped, so a test can look at a running install; those that
  // want its end call settle().
  void startInstalling(const std::string& name) {
    tapAndWait(name);
    pupil.tap("Pasang");
  }

  /// A list of one packet, packet 5, whose manifest the list says lies at `location`.
  void offer(const std::string& location, const std::string& name = "Paket Asing",
             const std::string& author = "Bu Guru", const std::string& shelf = "Rak 0",
             const std::string& version = "1") {
    store.put(location, R"({"version":"1","plist":")" + SampleStore::packet(5) + R"(","icon":")" +
                            SampleStore::icon(5) + R"("})");
    // The JSON of a shelf without packets ends in an empty list and a brace. Its last three
    // characters are exchanged for a list holding 0, which points to the first and only entry of
    // "datasoal".
    std::string category = StoreCategoryJson({shelf, {}});
    category.replace(category.size() - 3, 3, "[0]}");
    store.put(kStoreListFile,
              R"({"spotlight":{"bg":"banner.png"},"datasoal":[)" +
                  StoreItemJson({location, name, author, version, SampleStore::icon(5)}) +
                  R"(],"list":[)" + category + "]}");
  }

  /// Says why, and leaves the popup open again.
  void expectMessage(const std::string& message) {
    // The message comes with the end of the download, so the network is awaited first. Going back
    // closes the message alone.
    settle();
    EXPECT_EQ(pupil.message(), "Perhatian: " + message);
    pupil.back();
    pupil.wait(0.6s);
  }

  std::map<std::string, std::string> stored() const { return filesBelow(device.writablePath()); }

  /// Swipes a category's list by `by` until the packet's card can be tapped.
  void swipeUntil(const std::string& name, Vec2 by) {
    // Only the card becoming tappable ends the loop, so the name has to be one in the list and the
    // direction has to lead to it. With a step of {0, 800} the finger goes from (400, 300) to
    // (400, 1100).
    while (!pupil.canTap(name)) {
      pupil.drag(Vec2{400, 700} - by * 0.5F, Vec2{400, 700} + by * 0.5F, 0.3s, 0.1s);
      // Lets the icons that came into view arrive before the next swipe.
      settle();
    }
    pupil.wait(1.5s);
  }

  /// Whether the packet's card shows the pixels of its icon.
  bool showsIcon(const std::string& name) {
    // The icon's place is a sibling of the label with the packet's name, so it is reached through
    // their common parent.
    for (const auto& child : pupil.find(name).parent()->children()) {
      if (const auto* place = dynamic_cast<const StoreIcon*>(child.get())) {
        return place->texture() != nullptr;
      }
    }
    return false;
  }

  /// Whether any card shows the pixels of its icon.
  bool anIconHasPixels() const {
    return std::ranges::any_of(pupil.findAll("icon"), [](const Node* icon) {
      const auto* picture = dynamic_cast<const OutsidePicture*>(icon);
      // A node named "icon" may be something other than an outside picture, which counts as having
      // no pixels.
      return picture != nullptr && picture->hasPixels();
    });
  }
};

TEST_F(Store, AManifestMayTakeNoFileOfTheAppsOrOfAnotherPacket) {
  preinstall(1);
  const auto before = stored();
  // The manifest itself is kept on the device under its location, so that path is held to the same
  // rules as the files it lists: here it names files of the app, files of packet 0, a hidden file
  // and one in a folder the app uses.
  for (const std::string& location : std::vector<std::string>{
           "stage/header.png", "font/po.ttf", SampleStore::packet(0), SampleStore::icon(0),
           ".daftar.manifest", "sertifikat/a.manifest"}) {
    offer(location);
    open(routes::packetStore);
    startInstalling("Paket Asing");
    expectMessage("Manifest soal gagal diunduh!");
    // Contents are compared along with the paths, so a file of packet 0 that was overwritten would
    // show as well as one that was added.
    EXPECT_EQ(stored(), before) << location;
  }
  // Nor a file where the app has a folder, or in one of the app's files.
  for (const std::string asset : {"soal/gambar", "rumus.plist/a.png", "stage/header.png/a.png"}) {
    offer(SampleStore::manifest(5));
    store.put(SampleStore::manifest(5), R"({"version":"1","plist":")" + SampleStore::packet(5) +
                                            R"(","assets":[")" + asset + R"("]})");
    open(routes::packetStore);
    startInstalling("Paket Asing");
    expectMessage("Manifest soal gagal diunduh!");
    EXPECT_EQ(stored(), before) << asset;
  }
  EXPECT_THAT(installed(), ElementsAre(SampleStore::packet(0)));
  open(routes::packetList);
  EXPECT_TRUE(pupil.sees("Paket 0"));
}

TEST_F(Store, ANameThatStorageMayTakeForOneOfTheDatasOrAnotherPacketsIsRefused) {
  // Storage that ignores case or keeps one normal form finds one file under either spelling.
  const std::string book = "\u00c9buku/peta.png";  // Composed, as NFC has it.
  store.publish(0, "1", {book});
  store.put(book, "packet 0's map");
  preinstall(1);
  ASSERT_THAT(installed(), ElementsAre(SampleStore::packet(0)));
  const auto before = stored();
  // The clashes below only mean something if packet 0 really holds the file under its composed
  // spelling.
  ASSERT_EQ(before.at(book), "packet 0's map");
  const std::vector<std::vector<std::string>> clashing{
      // The question data's, the app's, or what the app keeps for itself.
      {"Datasoal.xml"},
      {"Soal/gambar/peta.png"},
      {"SOAL/paket1"},
      {"Rumus.plist"},
      {"Stage/Header.png"},
      {"Sertifikat/a.png"},
      {"\u017fertifikat/a.png"},
      // Packet 0's, or a folder of it, in other cases and in the decomposed form.
      {"\u00e9buku/peta.png"},
      {"\u00c9BUKU/PETA.PNG"},
      {"E\u0301buku/peta.png"},
      {"\u00c9BUKU"},
      // Its own file twice.
      {"paket/5/a.png", "paket/5/A.png"}};
  for (const auto& assets : clashing) {
    offer(SampleStore::manifest(5));
    std::string listed;
    for (const std::string& asset : assets) {
      listed += (listed.empty() ? "\"" : ",\"") + asset + "\"";
      // The store can deliver each listed file, so the refusal is owed to the names and not to a
      // failed download.
      store.put(asset, "packet 5's");
    }
    store.put(SampleStore::manifest(5), R"({"version":"1","plist":")" + SampleStore::packet(5) +
                                            R"(","assets":[)" + listed + "]}");
    open(routes::packetStore);
    startInstalling("Paket Asing");
    expectMessage("Manifest soal gagal diunduh!");
    EXPECT_EQ(stored(), before) << assets.front();
  }
  EXPECT_THAT(installed(), ElementsAre(SampleStore::packet(0)));
}

TEST_F(Store, APacketWhoseKeysCouldBeAnothersIsRefused) {
  const std::string history = "<hasil><tanggal>01-02-2020</tanggal><nilai>80</nilai></hasil>";
  // A packet's version is kept under its path with "_versi" added. One named
  // "riwayat_tryout_k/a.xml" would therefore write to "riwayat_tryout_k/a.xml_versi", and one
  // named "3" reads like the number that the second history is kept by.
  settings().set(keys::ExamHistoryKey("k/a.xml_versi"), history);
  settings().set(keys::ExamHistoryKey(3), history);
  for (const std::string packet : {"riwayat_tryout_k/a.xml", "k/a.xml_versi", "3"}) {
    offer(SampleStore::manifest(5));
    store.put(SampleStore::manifest(5), R"({"version":"1","plist":")" + packet + R"("})");
    store.put(packet, toPropertyList(
                          VariantMap{{"nama_mapel", "Paket Asing"}, {"data_soal", VariantList()}}));
    open(routes::packetStore);
    startInstalling("Paket Asing");
    expectMessage("Manifest soal gagal diunduh!");
  }
  // The histories must come through unchanged: a refusal that had first written or cleared a
  // setting would show here.
  EXPECT_EQ(settings().getString(keys::ExamHistoryKey("k/a.xml_versi")), history);
  EXPECT_EQ(settings().getString(keys::ExamHistoryKey(3)), history);
  EXPECT_THAT(installed(), IsEmpty());
}

TEST_F(Store, APacketThatCannotBePlayedOrIsTooLargeForItsCardsIsRefused) {
  // The number counts wrong answers, and the right one comes on top. The default of 3 gives four
  // answers; the bound tested with 5 and 6 is thus six answers in all, with seven refused.
  const auto question = [](std::string text, int wrong = 3, std::string right = "a") {
    return VariantMap{{"pertanyaan", std::move(text)},
                      {"jawaban", VariantList(wrong, VariantMap{{"teks", "b"}})},
                      {"jawaban_benar", std::move(right)}};
  };
  // Questions of 1000 bytes, and one shorter, whose texts and the packet's name "Paket 1" (7
  // bytes) come to `bytes` in all. Each question's four answers take 4 bytes of it.
  const auto textOf = [&](size_t bytes) {
    VariantList questions;
    // 512 KiB is 524288 bytes; less the name's 7 that leaves 524281, which makes 524 questions of
    // 1000 bytes and one of 281. The last share must be at least 4 bytes, as the answers' 4 are
    // taken off before the text is made.
    for (bytes -= 7; bytes > 0; bytes -= std::min<size_t>(bytes, 1000)) {
      questions.emplace_back(question(std::string(std::min<size_t>(bytes, 1000) - 4, 'a')));
    }
    return questions;
  };
  const auto with = [&](const std::string& key, Variant value) {
    // Starts from a question that is accepted and changes or adds one entry, so a refusal can be
    // put down to that entry.
    VariantMap changed = question("?");
    changed[key] = std::move(value);
    return changed;
  };
  const auto fileOf = [](const VariantList& questions) {
    return toPropertyList(VariantMap{{"nama_mapel", "Paket 1"}, {"data_soal", questions}});
  };
  // 1000 questions, the last with a list that no screen reads, to make `tags` in all, or one
  // fewer: every value takes two.
  constexpr size_t kMostTags = 1000 * 128 + 1024;
  const auto withTags = [&](size_t tags) {
    VariantList questions(999, question(""));
    questions.emplace_back(with("catatan", VariantList()));
    const auto count = [&] {
      // Each tag has one opening bracket, and the texts used here contain none, so counting
      // brackets counts tags.
      return static_cast<size_t>(std::ranges::count(fileOf(questions), '<'));
    };
    questions.back() = with("catatan", VariantList((tags - count()) / 2, ""));
    // Adding values moves the count in twos, so it can fall one short of the number asked for.
    // That is why the case past the bound asks for two more: 129026 yields at least 129025, which
    // is still over 129024.
    EXPECT_LE(tags - count(), 1);
    return questions;
  };
  // One question with a text that no screen reads, to make a file of `bytes`.
  constexpr size_t kMostBytes = 4064 << 10;
  const auto withBytes = [&](size_t bytes) {
    VariantList questions{with("catatan", "")};
    // The file is measured with an empty text first, and the difference is filled up. Each "x"
    // adds one byte, which the check below confirms.
    questions.back() = with("catatan", std::string(bytes - fileOf(questions).size(), 'x'));
    EXPECT_EQ(fileOf(questions).size(), bytes);
    return questions;
  };
  // A pair of question lists on either side of one limit: "past" has to be refused and "inside"
  // installed. An empty "inside" means that the case has no accepted counterpart.
  struct Bound {
    const char* what;
    VariantList inside;
    VariantList past;
  };
  const Bound bounds[] = {
      {"questions", VariantList(1000, question("")), VariantList(1001, question(""))},
      {"answers to a question", {question("?", 5)}, {question("?", 6)}},
      {"bytes in a question",
       {question(std::string(1000, 'a'))},
       {question(std::string(1001, 'a'))}},
      {"bytes in an answer",
       {question("?", 3, std::string(250, 'a'))},
       {question("?", 3, std::string(251, 'a'))}},
      {"text in all", textOf(512 << 10), textOf((512 << 10) + 1)},
      {"text to escape", {}, {question(std::string(2 << 20, '<'))}},
      // Tiny texts, but past the tags and the bytes that parsing the file would take.
      {"tags", withTags(kMostTags), withTags(kMostTags + 2)},
      {"bytes", withBytes(kMostBytes), withBytes(kMostBytes + 1)},
      // Questions that a card cannot show.
      {"answers that are no maps", {}, {question("?"), with("jawaban", VariantList{"b", "c"})}},
      {"answers that are no list", {}, {with("jawaban", "b")}},
  };
  const auto tryToInstall = [&](const VariantList& questions) {
    store.put(SampleStore::packet(1), fileOf(questions));
    open(routes::packetStore);
    startInstalling("Paket 1");
    settle();
  };
  for (const Bound& bound : bounds) {
    SCOPED_TRACE(bound.what);
    // The refused list goes first because it must leave nothing behind, so the accepted one starts
    // from the same empty device.
    tryToInstall(bound.past);
    expectMessage("Soal gagal diunduh!");
    EXPECT_THAT(installed(), IsEmpty());
    EXPECT_THAT(stored(), IsEmpty());
    if (bound.inside.empty()) continue;

    tryToInstall(bound.inside);
    EXPECT_EQ(pupil.message(), "");
    EXPECT_THAT(installed(), ElementsAre(SampleStore::packet(1)));
    // An accepted packet stays installed and would spoil the next bound's check for an empty
    // device.
    device.wipe();
    launch();
    MyHelper::isOnline = true;
  }
}

TEST_F(Store, AStoreTextShownOnOneLineHasNoLineBreaks) {
  // Any run of white space becomes one space: 250 line breaks shrink to one, as do the three
  // characters in the author's name. In the version, a line feed and a Unicode line separator
  // together give "1 .0".
  offer(SampleStore::manifest(5), "Paket" + std::string(250, '\n') + "Baru", "Bu\r\n\tGuru",
        "Rak \n Baru", "1\n\u2028.0");
  store.publish(5, "1\n\u2028.0");
  open(routes::packetStore);
  EXPECT_THAT(pupil.texts(), testing::IsSupersetOf({"Paket Baru", "Bu Guru", "Rak Baru"}));
  tapAndWait("Paket Baru");
  EXPECT_THAT(pupil.texts(), testing::IsSupersetOf({"Penulis: Bu Guru", "Versi: 1 .0"}));
  for (const std::string& text : pupil.texts()) EXPECT_THAT(text, Not(HasSubstr("\n")));
  pupil.picture("store_one_line");
}

TEST_F(Store, APacketIsInstalledMarkedEverywhereAndListed) {
  open(routes::packetList);
  pupil.tap(kStoreButton);
  pupil.waitFor<StoreSoal>();
  settle();
  // Packet 1 stands on both shelves, and the two cards share a single request.
  EXPECT_EQ(store.requestsFor(SampleStore::icon(1)), 1);  // On two cards.
  EXPECT_EQ(store.requestsFor(SampleStore::icon(6)), 0);  // Out of view.

  startInstalling("Paket 1");
  // The popup keeps taps from the cards behind it while the install runs.
  EXPECT_FALSE(pupil.canTap("Paket 0"));
  settle();
  EXPECT_TRUE(pupil.sees("Terpasang"));
  EXPECT_FALSE(pupil.canTap("Terpasang"));
  // One tick on each shelf; the page of a single category, opened below, has the packet once.
  EXPECT_EQ(pupil.findAll(kTick).size(), 2);
  EXPECT_THAT(device.host.calls, Contains("showAdInterstitial()").Times(1));

  pupil.back();
  pupil.wait(0.6s);
  tapAndWait("paketsoal/lihat_semua.png");
  EXPECT_EQ(pupil.findAll("TERPASANG").size(), 1);
  pupil.press(Key::backspace);
  settle();
  // The mark is still on both cards when the pupil returns from the category.
  EXPECT_EQ(pupil.findAll(kTick).size(), 2);

  pupil.tap("home");
  pupil.waitFor<PaketSoal>();
  settle();
  EXPECT_THAT(pupil.texts(), testing::IsSupersetOf({"Paket 1", "Diunduh: 03/01/2020",
                                                    "Dikerjakan: 0/3", "Versi: 1"}));
  EXPECT_FALSE(pupil.sees(kUpdate));
}

TEST_F(Store, ADownloadOutlivesItsPopupItsListAndItsScreen) {
  // The icon gets through while the packet's data waits. One file of two is in, which shows as
  // 50%.
  store.fail(SampleStore::packet(2), Fault::kStall);
  open(routes::packetStore);
  startInstalling("Paket 2");
  pupil.waitUntil([&] { return pupil.sees("50%"); }, "the icon");

  // The fixture's open() would wait for the network to fall quiet, which a stalled download
  // prevents, so the screen is opened directly and its list is waited for.
  pupil.open(routes::packetStore);
  pupil.waitUntil([&] { return pupil.sees("Rak 0"); }, "the list");
  tapAndWait("paketsoal/lihat_semua.png");
  tapAndWait("Paket 2");
  EXPECT_TRUE(pupil.sees("50%"));
  EXPECT_FALSE(pupil.sees("Pasang"));
  tapAndWait(kClose);
  tapAndWait("Paket 3");

  store.heal();
  settle();
  EXPECT_TRUE(pupil.canTap("Pasang"));  // This popup is another packet's.
  EXPECT_EQ(pupil.findAll("TERPASANG").size(), 1);
  EXPECT_THAT(installed(), ElementsAre(SampleStore::packet(2)));
  // The popup that was opened later joined the running download; a second install would have asked
  // for the manifest again.
  EXPECT_EQ(store.requestsFor(SampleStore::manifest(2)), 1);
  EXPECT_THAT(downloads::running(), IsEmpty());
}

TEST_F(Store, RunningInstallationsCountTowardsTheFive) {
  // Four installed and one under way make five, so the next is turned down although the registry
  // still has four.
  preinstall(4);
  store.fail(SampleStore::packet(4), Fault::kStall);
  open(routes::packetStore);
  startInstalling("Paket 4");
  tapAndWait(kClose);
  startInstalling("Paket 5");

  EXPECT_THAT(pupil.message(), HasSubstr("kuota maksimal"));
  store.heal();
  settle();
  EXPECT_EQ(installed().size(), 5);
}

TEST_F(Store, AFailedInstallationSaysSoAndCanBeTriedAgain) {
  open(routes::packetStore);
  store.fail(SampleStore::manifest(1), Fault::kNotFound);
  startInstalling("Paket 1");
  settle();
  EXPECT_EQ(pupil.message(), "Perhatian: Manifest soal gagal diunduh!");
  pupil.back();
  pupil.wait(0.6s);

  // Healing lifts the earlier fault, so this attempt gets its manifest and fails at the packet's
  // data instead.
  store.heal();
  store.fail(SampleStore::packet(1), Fault::kCut);
  pupil.tap("Pasang");
  settle();
  EXPECT_EQ(pupil.message(), "Perhatian: Soal gagal diunduh!");
  // The first attempt and three repeats, after which the install gives up.
  EXPECT_EQ(store.requestsFor(SampleStore::packet(1)), 4);
  EXPECT_THAT(installed(), IsEmpty());
  pupil.back();
  pupil.wait(0.6s);

  store.heal();
  pupil.tap("Pasang");
  settle();
  EXPECT_THAT(installed(), ElementsAre(SampleStore::packet(1)));
}

TEST_F(Store, ANewerVersionIsOfferedAsAnUpdate) {
  preinstall(2);
  // The store moves on to version 2 while the device keeps version 1 of both packets.
  stock("2");
  open(routes::packetStore);
  tapAndWait("paketsoal/lihat_semua.png");
  EXPECT_EQ(pupil.findAll("UPDATE").size(), 2);
  tapAndWait("Paket 1");
  pupil.tap("Update");
  settle();

  EXPECT_EQ(pupil.findAll("UPDATE").size(), 1);
  EXPECT_EQ(settings().getString(SampleStore::packet(1) + "_versi"), "2");
  EXPECT_EQ(installed().size(), 2);
}

TEST_F(Store, APacketDeletedDuringItsUpdateIsOfferedAgainAndNotMarked) {
  preinstall(3);
  stock("2");
  for (const int number : {1, 2}) {
    store.fail(SampleStore::packet(number), Fault::kStall);
    // The stall keeps each update running while its packet is deleted, so both updates are
    // overtaken by a deletion.
    downloads::update(SampleStore::packet(number));
    downloads::uninstall({SampleStore::packet(number)});
  }
  runtime().tasks().waitUntilIdle();  // The deletions take their turn on the worker.
  pupil.open(routes::packetStore);
  pupil.waitUntil([&] { return pupil.sees("Rak 0"); }, "the list");
  tapAndWait("paketsoal/lihat_semua.png");
  // Packet 2 is installed afresh while its overtaken update still hangs; packet 1 is left deleted.
  // When the server is healed, the old updates must not bring packet 1 back.
  startInstalling("Paket 2");
  store.heal();
  settle();

  // Only packet 2 is marked as installed: packet 0 still has version 1 against the store's 2, and
  // packet 1 is no longer there.
  EXPECT_EQ(pupil.findAll("TERPASANG").size(), 1);
  EXPECT_THAT(installed(), ElementsAre(SampleStore::packet(0), SampleStore::packet(2)));
}

TEST_F(Store, AListThatIsNoneOffersAnotherTry) {
  for (const Fault fault : {Fault::kServerError, Fault::kLie}) {
    // The fault holds for one request, so the one made by the retry button is answered without
    // healing the store.
    store.fail("list.manifest", fault, 1);
    open(routes::packetStore);
    pupil.tap("Coba Lagi");
    settle();
    EXPECT_TRUE(pupil.sees("Rak 0"));
  }
}

TEST_F(Store, APacketThatTricklesInHoldsUpNeitherTheScreensNorAnotherPacket) {
  // Six files that arrive in dribbles, enough to keep several transfers occupied at the same time.
  std::vector<std::string> pictures;
  for (int number = 0; number < 6; ++number) {
    pictures.push_back("paket/1/gambar/" + std::to_string(number) + ".png");
    store.put(pictures.back(), std::string(100000, 'p'));
    store.fail(pictures.back(), Fault::kTrickle);
  }
  store.publish(1, "1", pictures);
  // Points the check for new question data at this server, so that its request can be counted
  // below.
  addresses().assetServer = store.url();
  open(routes::packetStore);
  startInstalling("Paket 1");
  tapAndWait(kClose);
  startInstalling("Paket 2");
  pupil.waitUntil([&] { return !installed().empty(); }, "the second packet");
  EXPECT_THAT(installed(), ElementsAre(SampleStore::packet(2)));

  pupil.open(routes::packetStore, 0s);
  pupil.waitUntil([&] { return pupil.sees("Rak 0") && pupil.sees("icon"); }, "the list");
  pupil.open(routes::classHub, 0s);
  pupil.waitUntil([&] { return store.requestsFor("project.manifest") == 1; }, "the update check");

  store.heal();
  settle();
  // The registry lists packets in the order in which their installs ended, not in the order they
  // were begun.
  EXPECT_THAT(installed(), ElementsAre(SampleStore::packet(2), SampleStore::packet(1)));
}

TEST_F(Store, APacketThatNeverComesFailsAsAnyOtherOnceFoundTooSlow) {
  // Shortens the patience for this test: a transfer below 100 bytes a second for one second is
  // given up. It then counts as a failed attempt, with the same four requests as a connection that
  // is cut.
  runtime().http().setLimits({.slowestBytesPerSecond = 100, .slowFor = 1s});
  store.fail(SampleStore::packet(1), Fault::kTrickle);
  open(routes::packetStore);
  startInstalling("Paket 1");
  settle();
  EXPECT_EQ(pupil.message(), "Perhatian: Soal gagal diunduh!");
  EXPECT_EQ(store.requestsFor(SampleStore::packet(1)), 4);
  EXPECT_THAT(installed(), IsEmpty());
}

TEST_F(Store, AnIconCostsWhatItShowsAndIsLetGoFarOutOfView) {
  constexpr int kPackets = 24;
  std::vector<int> all(kPackets);
  std::iota(all.begin(), all.end(), 0);
  store.stock(kPackets, {all});
  // The first as large as a header may claim; the others larger than any place that shows them,
  // which is what makes them cost what they cover, and cheaper to decode.
  const auto picture = [](int side) {
    Image image(side, side);
    std::ranges::fill(image.pixels, Pixel{200, 60, 40, 255});
    return encodePng(image);
  };
  store.put(SampleStore::icon(0), picture(4096));
  const std::string large = picture(512);
  for (int number = 1; number < kPackets; ++number) store.put(SampleStore::icon(number), large);
  // Gives null both for a card without an icon place and for one whose texture was let go.
  const auto iconOf = [&](const std::string& name) -> const Texture* {
    for (const auto& child : pupil.find(name).parent()->children()) {
      if (const auto* place = dynamic_cast<const StoreIcon*>(child.get())) {
        return place->texture().get();
      }
    }
    return nullptr;
  };
  const auto shownSizes = [&] {
    std::vector<Size> sizes;
    for (const Node* icon : pupil.findAll("icon")) {
      const auto* picture = dynamic_cast<const OutsidePicture*>(icon);
      if (picture != nullptr && picture->hasPixels()) sizes.push_back(picture->texture()->size());
    }
    return sizes;
  };
  open(routes::packetStore);
  tapAndWait("paketsoal/lihat_semua.png");
  settle();
  ASSERT_NE(iconOf("Paket 0"), nullptr);
  EXPECT_EQ(iconOf("Paket 0")->size(), (Size{135, 190}));
  // Taken before the popup opens. The comparison at the end thus covers the popup's larger version
  // and the return to the card: neither may fetch the file again.
  const int requests = store.requestsFor(SampleStore::icon(0));

  // The popup shows it larger than the card, and as sharp.
  tapAndWait("Paket 0");
  settle();
  EXPECT_THAT(shownSizes(), Contains(Size{238, 337}));
  tapAndWait(kClose);

  swipeUntil("Paket " + std::to_string(kPackets - 1), {0, 800});
  EXPECT_EQ(iconOf("Paket 0"), nullptr);
  // The list has 24 icons, so fewer than 12 may hold pixels at its far end.
  EXPECT_LT(shownSizes().size(), kPackets / 2);
  swipeUntil("Paket 0", {0, -800});
  ASSERT_NE(iconOf("Paket 0"), nullptr);
  EXPECT_EQ(store.requestsFor(SampleStore::icon(0)), requests);
}

TEST_F(Store, IconsOutOfViewAreHeldWithinABudgetAndFetchedAgainWhenTheyComeBack) {
  constexpr int kPackets = 40;
  std::vector<int> all(kPackets);
  std::iota(all.begin(), all.end(), 0);
  store.stock(kPackets, {all});
  // Noise, which no encoding makes much smaller than the pixels that a card shows.
  std::uint32_t seed = 1;
  for (int number = 0; number < kPackets; ++number) {
    Image noise(400, 400);
    for (Pixel& pixel : noise.pixels) {
      // A linear congruential step in 32 bits, wrapping on overflow. The fixed seed gives the same
      // pictures on each run, and the colours come from the three upper bytes, because the lowest
      // bits of such a sequence repeat quickly.
      seed = seed * 1664525U + 1013904223U;
      pixel = {static_cast<std::uint8_t>(seed >> 24U), static_cast<std::uint8_t>(seed >> 16U),
               static_cast<std::uint8_t>(seed >> 8U), 255};
    }
    store.put(SampleStore::icon(number), encodePng(noise));
  }
  open(routes::packetStore);
  tapAndWait("paketsoal/lihat_semua.png");
  settle();
  ASSERT_TRUE(showsIcon("Paket 0"));
  const int requests = store.requestsFor(SampleStore::icon(0));

  swipeUntil("Paket " + std::to_string(kPackets - 1), {0, 800});
  EXPECT_TRUE(showsIcon("Paket " + std::to_string(kPackets - 1)));
  // The pixels of the first card are gone, and with this much noise its file has been dropped as
  // well, unlike the small icons of the test before.
  EXPECT_FALSE(showsIcon("Paket 0"));
  swipeUntil("Paket 0", {0, -800});
  EXPECT_TRUE(showsIcon("Paket 0"));
  // Exactly one more request: the icon was dropped once and fetched once on the way back.
  EXPECT_EQ(store.requestsFor(SampleStore::icon(0)), requests + 1);
}

TEST_F(Store, AnIconWhoseNotesWouldInflateToHundredsOfMegabytesCostsWhatItsPixelsDo) {
  // 512 x 512 px in soft bands, and before them notes of 700 KB in the file that inflate to 700 MB.
  store.stock(1, {{0}});
  // 100 notes of 7 MiB each come to 700 MiB if they are inflated.
  store.put(SampleStore::icon(0), withNotes(bandedPng(512, 512), 100, 7U << 20U));
  const double before = resetPeakMegabytes();
  pupil.open(routes::packetStore, 0s);
  pupil.waitUntil([&] { return anIconHasPixels(); }, "the icon");
  // The pixels need 512 x 512 x 4 bytes, 1 MiB. A limit of 32 leaves room for the screen itself,
  // but inflating and keeping five of the notes would already pass it.
  EXPECT_LT(peakMegabytes() - before, 32);
}

TEST_F(Store, AnIconSlowToDecodeHoldsUpNeitherTheNextScreenNorTheAppsEnd) {
  // The costliest icon that the bounds let be decoded: noise of 3200 x 3200 px refined bit by bit,
  // which decodes for about three times as long as an honest photo of its size before its bound
  // stops it. That a decoding which no screen wants reads no further is shown with pictures that
  // stall (OutsidePictures).
  store.put(SampleStore::icon(0), refinedNoiseJpeg(3200));
  // Frames come at the window's pace, whatever the pictures' worker does.
  pupil.waitsForTasks = false;
  const auto openTheStore = [&] {
    pupil.open(routes::packetStore, 0s);
    // Once the file has been asked for and the network is idle, its bytes are here; the short wait
    // then lets decoding begin, so that what follows happens during it.
    pupil.waitUntil(
        [&] { return store.requestsFor(SampleStore::icon(0)) > 0 && !runtime().http().busy(); },
        "the icon");
    pupil.wait(0.2s);
  };

  // The other cards show theirs.
  openTheStore();
  pupil.waitUntil([&] { return anIconHasPixels(); }, "the other packets' icons");

  // Left while its icon is decoded, the store holds up no game.
  openTheStore();
  pupil.back();
  pupil.waitFor<PaketSoal>();
  pupil.wait(1s);
  pupil.back();
  // Goes on to a minigame while the icon may still be decoding; each control has to become
  // tappable within the usual wait.
  for (const char* control : {"mainmenu/b_mainGame.png", "game/game1.png"}) {
    pupil.waitUntil([&] { return pupil.canTap(control); }, control);
    pupil.tap(control);
  }
  pupil.waitFor<Basket>();

  // Nor does the app wait for it as it ends.
  openTheStore();
  // Ends the app with a decoding freshly started by the visit just before.
  device.stop();
}

TEST_F(Store, ItsBannerIsSharpAfterTheStoreFlipsIn) {
  store.stock(3, {{0, 1, 2}});
  Image banner(400, 100);  // Smaller than its place, so it is shown whole.
  std::ranges::fill(banner.pixels, Pixel{200, 60, 40, 255});
  store.put("banner.png", encodePng(banner));
  open(routes::packetList);
  pupil.tap("paketsoal/b_unduhPaket.png");
  // Drawn in every frame of the flip, as a window is.
  for (int frame = 0; frame < 600 && !pupil.sees("banner.png"); ++frame) {
    // Steps at 60 frames a second, 600 at most, so a banner that never comes fails the test after
    // ten seconds of frames.
    pupil.wait(1s / 60.0);
    device.draw();
  }
  pupil.waitFor<StoreSoal>();
  const auto& place = dynamic_cast<const StoreIcon&>(*pupil.find("banner.png").parent());
  ASSERT_NE(place.texture(), nullptr);
  // The file's full size. A banner measured while the flip still showed the screen narrowed would
  // have been kept with fewer pixels.
  EXPECT_EQ(place.texture()->size(), (Size{400, 100}));
}

TEST_F(Store, NoRequestIsFollowedToAnotherServer) {
  SampleStore elsewhere;  // With the same packets, and an update of the question data.
  elsewhere.stock(7, {{0}});
  elsewhere.put("project.manifest", R"({"version": "2030.1", "detail": [], "assets": {}})");
  addresses().store = store.url();
  // The other server has the same paths, so a redirect that was followed would succeed. The
  // failures seen below therefore come from not following it.
  const auto sendAway = [&](const std::string& path) { store.redirect(path, elsewhere.url(path)); };
  sendAway(SampleStore::icon(0));
  sendAway(SampleStore::manifest(1));
  sendAway(SampleStore::packet(2));
  open(routes::packetStore);

  startInstalling("Paket 1");
  settle();
  EXPECT_EQ(pupil.message(), "Perhatian: Manifest soal gagal diunduh!");
  pupil.back();
  tapAndWait(kClose);
  startInstalling("Paket 2");
  settle();
  EXPECT_EQ(pupil.message(), "Perhatian: Soal gagal diunduh!");
  pupil.back();
  EXPECT_THAT(installed(), IsEmpty());

  sendAway("list.manifest");
  open(routes::packetStore);
  EXPECT_TRUE(pupil.sees("Coba Lagi"));

  // The question data's check uses an address of its own, so it is pointed at this server before
  // its manifest is sent away.
  addresses().assetServer = store.url();
  sendAway("project.manifest");
  pupil.open(routes::classHub, 0s);
  settle();
  EXPECT_FALSE(pupil.sees("Update Soal Tersedia"));
  // The direct proof: the other server was not asked for anything.
  EXPECT_THAT(elsewhere.requests(), IsEmpty());
}

TEST_F(Store, ASwipeScrollsTheRowOrThePageAndOpensNothing) {
  store.fail(SampleStore::icon(0), Fault::kLie);
  open(routes::packetStore);
  // Packet 1 has a card on each shelf; the first one found is followed. Its place is worked out
  // anew at each call, so it can be compared before and after a swipe.
  const auto card = [&] { return Pupil::centreOf(*pupil.findAll("Paket 1").front()); };
  const Vec2 start = card();
  device.sounds.clear();

  pupil.drag({300, 1000}, {305, 1000});  // On the banner.
  pupil.drag(start, start + Vec2{-100, 30}, 0.3s, 0.5s);
  // The swipe is 100 points long, and up to 20 may be lost before it is taken for one. The 30
  // points upwards must not move the page.
  EXPECT_LT(card().x, start.x - 80);
  EXPECT_EQ(card().y, start.y);
  const Vec2 middle = card();
  // The same the other way round: mostly upwards, so the page moves and the row keeps its place.
  pupil.drag(middle, middle + Vec2{30, 100}, 0.3s, 0.5s);
  EXPECT_EQ(card().x, middle.x);
  EXPECT_GT(card().y, middle.y + 80);
  const Vec2 raised = card();
  pupil.drag({100, 1100}, {400, 1050}, 0.3s,
             0.5s);  // However flat, on the banner it is the page's.
  EXPECT_NEAR(card().y, raised.y - 50, 5);
  // A swipe that was also taken for a tap would have been heard.
  EXPECT_THAT(device.sounds, IsEmpty());

  // The banner does answer to a tap where the swipes began, so their opening nothing was not for
  // want of a control there.
  pupil.tapAt({300, 1000});
  pupil.wait(0.6s);
  EXPECT_TRUE(pupil.canTap("Pasang"));
}

}  // namespace
}  // namespace lumora::test
