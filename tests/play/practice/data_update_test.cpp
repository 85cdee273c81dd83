#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <limits>
#include <thread>

#include "driver/sample_store.h"
#include "frame/addresses.h"
#include "frame/keys.h"
#include "frame/look.h"
#include "frame/main_menu.h"
#include "frame/progress_table.h"
#include "frame/routes.h"
#include "packets/packet_downloads.h"
#include "packets/packet_registry.h"
#include "platform/core/task_pool.h"
#include "platform/gfx/image.h"
#include "platform/gfx/texture.h"
#include "platform/net/asset_manifest.h"
#include "platform/net/sha256.h"
#include "platform/scene/director.h"
#include "platform/scene/outside_picture.h"
#include "platform/scene/view.h"
#include "platform/storage/files.h"
#include "platform/storage/property_list.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "play/app_test.h"
#include "practice/level.h"
#include "practice/tools/formula_sheet.h"
#include "practice/update_offer.h"
#include "support/failing_moves.h"
#include "support/jpeg_file.h"
#include "support/memory_use.h"
#include "support/network_fixture.h"
#include "support/png_file.h"
#include "support/recorded_packet.h"
#include "support/thread_time.h"

namespace lumora::test {
namespace {

using Fault = TestServer::Fault;

std::string repeated(const std::string& piece, size_t times) {
  std::string whole;
  whole.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) whole += piece;
  return whole;
}

/// A PNG chunk of that type, with its length and check sum.
std::string pngChunk(const std::string& type, const std::string& data) {
  std::string chunk;
  for (const int shift : {24, 16, 8, 0}) chunk += static_cast<char>((data.size() >> shift) & 0xFF);
  const std::string summed = type + data;
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : summed) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
  }
  crc = ~crc;
  chunk += summed;
  for (const int shift : {24, 16, 8, 0}) chunk += static_cast<char>((crc >> shift) & 0xFF);
  return chunk;
}

/// Counts how often each file of a folder is opened, by anyone.
class Opens {
 public:
  explicit Opens(const std::filesystem::path& folder) : watch_(inotify_init1(IN_NONBLOCK)) {
    // Each opening is followed by its closing, so that no two in a row are told as one.
    inotify_add_watch(watch_, folder.c_str(), IN_OPEN | IN_CLOSE);
  }
  ~Opens() { close(watch_); }
  Opens(const Opens&) = delete;
  Opens& operator=(const Opens&) = delete;

  int of(const std::string& name) {
    alignas(inotify_event) std::array<char, 1 << 16> events{};
    for (ssize_t got = 0; (got = read(watch_, events.data(), events.size())) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(&events[at]);
        if (event->len > 0 && (event->mask & IN_OPEN) != 0) ++counts_[event->name];
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return counts_[name];
  }

 private:
  int watch_;
  std::map<std::string, int> counts_;
};

/// What the calling thread itself spends, whatever else the machine is doing.
double mainThreadMilliseconds(const std::function<void()>& work) {
  const auto start = threadTime();
  work();
  return std::chrono::duration<double, std::milli>(threadTime() - start).count();
}

/// The shipped data, and the asset server as `./run` serves it, with one class more.
class DataUpdate : public AppTest {
 protected:
  static constexpr const char* kTitle = "Update Soal Tersedia";
  static constexpr const char* kClose = "hint/b_exit.png";

  void SetUp() override { addresses().assetServer = server.url(); }

  void openHub() {
    pupil.open(routes::classHub, 0s);
    pupil.waitForNetwork(1.5s);
  }

  void backAndWait() {
    pupil.back();
    pupil.wait(0.6s);
  }

  static Catalogue catalogue() { return readCatalogue(runtime().files()); }

  static std::string served(const std::string& file) {
    return readFile(servedDirectory() / "assets" / file).value();
  }

  /// The served manifest with that version, written as it stands in the JSON.
  static std::string manifestOfVersion(const std::string& version) {
    std::string manifest = served("project.manifest");
    const std::string key = R"("version": )";
    const size_t start = manifest.find(key) + key.size();
    return manifest.replace(start, manifest.find(',', start) - start, version);
  }

  static std::string withKeyOfFirstClass(std::string catalogue, const std::string& key) {
    MyHelper::find_and_replace(catalogue, "<string>" + key + "</string>",
                               "<string>paket1</string>");
    return catalogue;
  }

  /// Serves `content` as `file`, with a manifest that vouches for it, and gives that manifest.
  std::string serveInstead(const std::string& file, const std::string& content,
                           std::string manifest = served("project.manifest")) {
    const size_t hash = manifest.find(Sha256::of(served(file)));
    manifest.replace(hash, Sha256::of(content).size(), Sha256::of(content));
    const size_t size = manifest.find("\"size\": ", hash) + std::string("\"size\": ").size();
    manifest.replace(size, std::to_string(served(file).size()).size(),
                     std::to_string(content.size()));
    server.put(file, content);
    server.put("project.manifest", manifest);
    return manifest;
  }

  /// Serves the files too, with a manifest that lists them beside the others, and gives that
  /// manifest.
  std::string serveBeside(const std::map<std::string, std::string>& files,
                          std::string manifest = served("project.manifest")) {
    const std::string assets = R"("assets": {)";
    for (const auto& [file, content] : files) {
      manifest.insert(manifest.find(assets) + assets.size(),
                      "\"" + file + R"(": {"sha256": ")" + Sha256::of(content) + R"(", "size": )" +
                          std::to_string(content.size()) + "},");
      server.put(file, content);
    }
    server.put("project.manifest", manifest);
    return manifest;
  }

  /// Serves `content` as `file`, whether the manifest lists it or not.
  void serveAs(const std::string& file, const std::string& content) {
    if (served("project.manifest").find('"' + file + '"') != std::string::npos) {
      serveInstead(file, content);
    } else {
      serveBeside({{file, content}});
    }
  }

  /// A baseline JPEG of one colour.
  static std::string jpeg(int width, int height) {
    return jpegFile(width, height, JpegInks::colour, false,
                    [&](int, unsigned char* row) { std::fill_n(row, width * 3, 90); });
  }

  /// Every node that shows `picture` takes no more room than `place`, and one that came from a
  /// server holds no more pixels than it covers in the window.
  void expectShownWithin(const std::string& picture, Size place) {
    device.draw();
    pupil.wait(0.5s);
    const float pixels = device.shape.frame.height / runtime().view().visibleSize().height;
    const auto shown = pupil.findAll(picture);
    ASSERT_FALSE(shown.empty()) << picture;
    for (const Node* node : shown) {
      const Rect covered = node->toScreen()(node->box());
      const Size room = node->bounds().size;
      EXPECT_LE(room.width, place.width) << picture;
      EXPECT_LE(room.height, place.height) << picture;
      if (dynamic_cast<const Button*>(node) != nullptr) continue;
      const auto* decoded = dynamic_cast<const OutsidePicture*>(node);
      ASSERT_NE(decoded, nullptr) << picture << " is decoded whole";
      EXPECT_TRUE(decoded->hasPixels()) << picture;
      EXPECT_LE(decoded->texture()->width(), std::ceil(covered.size.width * pixels) + 1) << picture;
      EXPECT_LE(decoded->texture()->height(), std::ceil(covered.size.height * pixels) + 1)
          << picture;
    }
  }

  std::optional<std::string> localManifest() const {
    return readFile(device.writablePath() / "project.manifest");
  }

  TestServer server{servedDirectory() / "assets"};
};

TEST_F(DataUpdate, ThePupilGainsAClassAndKeepsTheProgress) {
  atEveryShape([&] {
    launch();
    const size_t shipped = catalogue().size();
    settings().set(keys::DoneKey(catalogue()[0].key, 1, 0), true);
    openHub();
    pupil.picture("update/offer");
    EXPECT_FALSE(pupil.canTap(catalogue()[0].button));

    pupil.tap("Update");
    pupil.waitForNetwork(1.5s);
    pupil.picture("update/finished");
    EXPECT_EQ(pupil.message(), "Update Berhasil: Data soal telah diupdate!");
    backAndWait();
    pupil.picture("update/installed");
    pupil.tap(kClose);
    pupil.waitForNetwork(1.5s);
    pupil.picture("update/hub");
    ASSERT_EQ(MyHelper::data_score.size(), shipped + 1);
    EXPECT_TRUE(pupil.sees("1/" + std::to_string(tallyOfClass(MyHelper::data_score, 0).total)));
    pupil.tap(catalogue().back().buttonOn);
    pupil.waitFor<Level>();

    launch();
    openHub();
    EXPECT_FALSE(pupil.sees(kTitle));
    EXPECT_TRUE(pupil.sees(catalogue().back().button));
  });
}

TEST_F(DataUpdate, TheOffersTextEndsBetweenLinesWhereverItRestsAndScrollsToItsEnd) {
  const auto textArea = [this]() -> ScrollView& {
    const auto findText = [](const Node& node, const auto& below) -> const Node* {
      for (const auto& child : node.children()) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        if (label != nullptr && label->text().starts_with("Versi terbaru data soal")) return label;
        if (const Node* found = below(*child, below)) return found;
      }
      return nullptr;
    };
    const Node* text = findText(pupil.screen(), findText);
    if (text == nullptr) throw std::runtime_error("the offer's text is not shown");
    return dynamic_cast<ScrollView&>(*text->parent()->parent());
  };
  // In screen points, from the view's top down to each of its edges and to the text's end.
  const auto expectWholeLines = [&](const std::string& when) {
    SCOPED_TRACE(when);
    const ScrollView& view = textArea();
    const auto& text = dynamic_cast<const Label&>(*view.content()->children().front());
    const float line = Label::measure("", text.style()).height;
    const auto lines = [&](float from, float to) { return (from - to) / line; };
    const float top = view.toScreen()(Vec2{0, view.height()}).y;
    const float bottom = view.toScreen()(Vec2{0, 0}).y;
    const float textTop = text.toScreen()(Vec2{0, text.height()}).y;
    const float scale = (top - bottom) / view.height();
    for (const float edge : {lines(textTop, top), lines(textTop, bottom)}) {
      EXPECT_NEAR(edge * scale, std::round(edge * scale), 0.01) << "an edge cuts a line";
    }
  };

  atEveryShape([&] {
    launch();
    openHub();
    ASSERT_TRUE(pupil.sees(kTitle));
    expectWholeLines("as it opens");
    const ScrollView& view = textArea();
    ASSERT_GT(view.content()->height(), view.height()) << "the text should need scrolling";
    const Vec2 middle = Pupil::centreOf(view);
    pupil.drag(middle, middle + Vec2{0, 60}, 0.5s, 0.2s);
    pupil.wait(1s);
    expectWholeLines("after a short drag");
    EXPECT_GT(view.offset(), 0);
    runtime().director().wheel(middle, {0, -1});
    pupil.wait(1s);
    expectWholeLines("after a turn of the wheel");
    for (int stroke = 0; stroke < 4; ++stroke)
      pupil.drag(middle, middle + Vec2{0, 200}, 0.3s, 0.2s);
    pupil.wait(1.5s);
    expectWholeLines("at its end");
    EXPECT_NEAR(view.offset(), view.content()->height() - view.height(), 0.01);
    pupil.picture("update/offer-scrolled");
  });
}

TEST_F(DataUpdate, AFailureIsToldOnceChangesNothingAndIsOfferedAgain) {
  launch();
  const size_t shipped = catalogue().size();
  server.fail("datasoal.xml", Fault::kLie);
  openHub();
  pupil.tap("Update");
  pupil.waitForNetwork(1.5s);

  EXPECT_EQ(pupil.message(), "Perhatian!: Gagal Mengupdate Soal");
  EXPECT_EQ(server.requestsFor("datasoal.xml"), 5);
  backAndWait();
  EXPECT_EQ(pupil.message(), "");
  pupil.picture("update/failed");
  EXPECT_TRUE(pupil.canTap(kClose));
  EXPECT_EQ(catalogue().size(), shipped);
  openHub();
  EXPECT_TRUE(pupil.canTap("Update"));
}

TEST_F(DataUpdate, AFileThatFailsOnceAndThenArrivesIsToldAsTheSuccessAlone) {
  launch();
  server.fail("datasoal.xml", Fault::kLie, 1);
  openHub();
  pupil.tap("Update");
  pupil.waitForNetwork(1.5s);
  EXPECT_EQ(pupil.message(), "Update Berhasil: Data soal telah diupdate!");
  backAndWait();
  EXPECT_EQ(pupil.message(), "");
}

TEST_F(DataUpdate, WhereItMeetsAFileThatNoPacketOwnsItTakesItsPlaceOrWaitsForItToGo) {
  // What a packet deleted before a deletion freed its files left outside the folders of the
  // question data; no record lists them.
  device.install("gambar/peta.png", "a packet's map");
  device.install("gambar/kota", "a packet's town");
  launch();
  serveBeside(
      {{"gambar/peta.png", "the app's map"}, {"gambar/kota/pasar.png", "the app's market"}});
  openHub();
  pupil.tap("Update");
  pupil.waitForNetwork(1.5s);
  EXPECT_EQ(pupil.message(), "Perhatian!: Gagal Mengupdate Soal");
  EXPECT_EQ(readFile(device.writablePath() / "gambar/kota"), "a packet's town");
  EXPECT_EQ(localManifest(), std::nullopt);
  backAndWait();

  std::filesystem::remove(device.writablePath() / "gambar/kota");
  openHub();
  pupil.tap("Update");
  pupil.waitForNetwork(1.5s);
  EXPECT_EQ(pupil.message(), "Update Berhasil: Data soal telah diupdate!");
  EXPECT_EQ(readFile(device.writablePath() / "gambar/peta.png"), "the app's map");
  EXPECT_EQ(readFile(device.writablePath() / "gambar/kota/pasar.png"), "the app's market");
}

TEST_F(DataUpdate, ItMayNotTakeWhatAPacketOwnsNorThePupilsPictures) {
  SampleStore store;
  const std::string book = "\u00c9buku/peta.png";  // Composed, as NFC has it.
  store.publish(0, "1", {"paket/0/gambar/peta.png", book});
  store.put("paket/0/gambar/peta.png", "the packet's map");
  store.put(book, "the packet's book");
  launch();
  const downloads::Download download = downloads::install(SampleStore::manifest(0));
  pupil.waitUntil([&] { return !download->owner().alive(); }, "the installation");
  const std::string packet = SampleStore::packet(0);
  ASSERT_EQ(PacketRegistry(settings()).paths(), std::vector{packet});
  const std::map<std::string, std::string> before = filesBelow(device.writablePath());
  const std::string certificate = "sertifikat/SertifikatSD_Kelas 6.png";
  device.install(certificate, "a certificate");

  const char* hostile[] = {
      // The packet's own files, in the spelling that its record has and in others.
      "paket/0/soal.xml", "paket/0/soal.manifest", "paket/0/sampul.png", "paket/0/gambar/peta.png",
      "Paket/0/soal.xml", "PAKET/0/SOAL.XML", "./paket/0/soal.xml", "paket//0/soal.xml",
      "paket/0/./soal.xml", "paket/0/soal.xml/",
      // A folder that holds them, something in one of their folders, or below a file of theirs.
      "paket", "paket/0", "paket/0/gambar", "paket/0/baru.png", "paket/1/soal.xml",
      "paket/0/soal.xml/gambar.png", "paket/0/gambar/peta.png/x",
      // Beyond ASCII, in any case and in the decomposed form, which storage may take for one.
      "\u00c9buku/peta.png", "\u00c9BUKU/lain.png", "\u00e9buku/lain.png", "E\u0301buku/lain.png",
      "e\u0301BUKU",
      // What the app keeps for the pupil, and for itself.
      "sertifikat", "sertifikat/SertifikatSD_Kelas 6.png", "Sertifikat/x.png",
      "\u017fertifikat/x.png", "screenshot_3120201067.png", "SCREENSHOT_1.png", ".partial-ab12CD",
      "soal/.partial-ab12CD", ".hidden/soal.plist"};
  const auto served = [&](const std::string& path) {
    // Even bytes that the device has already, which are not fetched, would make the file the
    // data's.
    return path == packet ? before.at(packet) : "the data's own";
  };
  for (const std::string path : hostile) {
    serveBeside({{path, served(path)}});
    openHub();
    pupil.tap("Update");
    pupil.waitForNetwork(1.5s);
    EXPECT_EQ(pupil.message(), "Perhatian!: Gagal Mengupdate Soal") << path;
    backAndWait();
    EXPECT_EQ(localManifest(), std::nullopt) << path;
  }
  std::map<std::string, std::string> now = filesBelow(device.writablePath());
  EXPECT_EQ(now[certificate], "a certificate");
  now.erase(certificate);
  EXPECT_EQ(now, before);

  // The packet's files are still its own, and their names only: the same update without them
  // goes through, and the packet still reads as before.
  serveBeside({{"paket0/soal.xml", "the data's own"}, {"gambar/peta.png", "the data's map"}});
  openHub();
  pupil.tap("Update");
  pupil.waitForNetwork(1.5s);
  EXPECT_EQ(pupil.message(), "Update Berhasil: Data soal telah diupdate!");
  backAndWait();
  MyHelper::isOnline = true;
  pupil.open(routes::packetList);
  pupil.waitForNetwork(1.5s);
  EXPECT_TRUE(pupil.sees("Dikerjakan: 0/3"));
  EXPECT_EQ(readFile(device.writablePath() / "paket/0/gambar/peta.png"), "the packet's map");
}

TEST_F(DataUpdate, APacketThatAnOlderAppLetInWhereTheDataIsGivesWay) {
  // The store now refuses a packet that names the data's files in another case; one that was
  // installed before keeps them in its record.
  SampleStore store;
  store.publish(0, "1");
  launch();
  const downloads::Download download = downloads::install(SampleStore::manifest(0));
  pupil.waitUntil([&] { return !download->owner().alive(); }, "the installation");
  const std::string packet = SampleStore::packet(0);
  std::vector<std::string> files = PacketRegistry(settings()).owners(runtime().files())[packet];
  ASSERT_FALSE(files.empty());
  for (const std::string file : {"Datasoal.xml", "Soal/gambar/peta.png"}) {
    device.install(file, "the packet's");
    files.push_back(file);
  }
  recordInstall(settings(), packet, "1", "01/01/2020", files);

  serveBeside({{"soal/gambar/peta.png", "the data's map"}});
  openHub();
  pupil.tap("Update");
  pupil.waitForNetwork(1.5s);
  EXPECT_EQ(pupil.message(), "Update Berhasil: Data soal telah diupdate!");
  EXPECT_EQ(readFile(device.writablePath() / "soal/gambar/peta.png"), "the data's map");
  EXPECT_EQ(readFile(device.writablePath() / kCatalogueFile), served(kCatalogueFile));
}

TEST_F(DataUpdate, DataThatCannotBeReadFailsTheUpdateAndIsOfferedAgain) {
  const std::string catalogueFile = kCatalogueFile;
  const std::string questionFile = "soal/paket4/ipa.plist";
  const VariantList withoutKey{VariantMap{{"nama", "x"}, {"soal", VariantList()}}};
  const VariantList questions = parsePropertyList(served(questionFile)).value().asList();
  const auto withQuestions = [&](const std::function<void(VariantList&)>& change) {
    VariantList changed = questions;
    change(changed);
    return toPropertyList(changed);
  };
  const auto withQuestion = [&](const std::string& key, Variant value) {
    return withQuestions([&](VariantList& list) {
      VariantMap question = list.back().asMap();
      question[key] = std::move(value);
      list.back() = question;
    });
  };
  const std::string fullList = served(questionFile);
  const std::string button = "stage/paket1.png";
  const std::string pressed = "stage/paket1_2.png";
  const std::string icon = "level/ic_bahasa.png";
  const std::string formula = "soal/rumus/bilangan-1.png";
  // The signature and the chunk that gives the size.
  const std::string pngHeader = encodePng(Image(768, 1042)).substr(0, 33);
  const std::string baseline = jpeg(150, 150);
  const size_t scan = baseline.find("\xFF\xDA");
  const size_t scanHeader = (static_cast<unsigned char>(baseline[scan + 2]) << 8U) +
                            static_cast<unsigned char>(baseline[scan + 3]);
  const std::string emptyScan = baseline.substr(0, scan + 2 + scanHeader) + "\xFF\xD9";
  const std::pair<std::string, std::string> cases[] = {
      {catalogueFile, served(catalogueFile).substr(0, 3000)},
      {catalogueFile, toPropertyList(withoutKey)},
      {catalogueFile, withKeyOfFirstClass(served(catalogueFile), "paket4")},
      {questionFile, served(questionFile).substr(0, 500)},
      {questionFile, toPropertyList(VariantMap())},
      // A list, but not of questions, or with one that a card cannot show.
      {questionFile, toPropertyList(VariantList{1, 2, 3})},
      {questionFile, toPropertyList(VariantList{VariantMap{{"x", 1}}})},
      {questionFile, withQuestion("jawaban", VariantList{"a", "b"})},
      {questionFile, withQuestion("pertanyaan", VariantList())},
      {questionFile, fullList.substr(0, fullList.rfind("</array>")) + "<true/></array></plist>"},
      {"rumus.plist", served("rumus.plist").substr(0, 600)},
      {"rumus.plist", toPropertyList(VariantList{VariantMap{{"nama", "Luas"}}})},
      // Each just past a bound: of questions, of a text, of tags and of bytes, the last two
      // before anything is parsed.
      {questionFile, withQuestions([](VariantList& list) { list.resize(1001, list.back()); })},
      {questionFile, withQuestion("pertanyaan", std::string(1001, 'x'))},
      {questionFile, "<plist><array>" + repeated("<true/>", 129'025) + "</array></plist>"},
      {questionFile, fullList.substr(0, fullList.rfind("</array>")) + std::string(4'200'000, ' ') +
                         "</array></plist>"},
      // A picture of the served catalogue's first class, or a formula, that is larger than the
      // place that shows it, or that is no picture.
      {button, jpeg(4096, 4096)},
      {button, jpeg(kClassPicturePlace.width + 1, 100)},
      {pressed, jpeg(100, kClassPicturePlace.height + 1)},
      {icon, jpeg(kLevelIconPlace.width + 1, 100)},
      {icon, jpeg(100, kLevelIconPlace.height + 1)},
      {formula, jpeg(kFormulaPicturePlace.width + 1, 100)},
      {formula, jpeg(100, kFormulaPicturePlace.height + 1)},
      {button, "bukan gambar"},
      {icon, served(formula).substr(0, 20)},
      // Pictures whose headers are all that is right: a PNG's alone, one whose pixels do not
      // inflate, and a JPEG whose scan ends as soon as it begins.
      {button, pngHeader},
      {button, pngHeader + pngChunk("IDAT", "tidak ada piksel") + pngChunk("IEND", "")},
      {formula, emptyScan},
      {icon, emptyScan}};
  launch();
  const size_t shipped = catalogue().size();
  for (const auto& [file, content] : cases) {
    serveAs(file, content);
    openHub();
    pupil.tap("Update");
    pupil.waitForNetwork(1.5s);
    EXPECT_EQ(pupil.message(), "Perhatian!: Gagal Mengupdate Soal")
        << file << " of " << content.size() << " bytes";
    backAndWait();
    EXPECT_EQ(pupil.message(), "");
    EXPECT_TRUE(pupil.canTap(kClose));
    EXPECT_EQ(catalogue().size(), shipped);
    EXPECT_EQ(localManifest(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(device.writablePath() / file)) << file;
    EXPECT_EQ(MyHelper::data_score.size(), shipped);
    // So that the next case fails for its own reason alone.
    if (const auto before = readFile(servedDirectory() / "assets" / file)) {
      server.put(file, *before);
    }
  }
  openHub();
  EXPECT_TRUE(pupil.canTap("Update"));
}

TEST_F(DataUpdate, AFileThatManyClassesNameIsReadOnceByItsCheck) {
  const std::string questionFile = "soal/bersama/soal.plist";
  const std::string questions = toPropertyList(sampleQuestions(20));
  // Already on the device, where its readings can be counted, so the update does not fetch it.
  device.install(questionFile, questions);
  launch();
  serveBeside(
      {{questionFile, questions}},
      serveInstead(kCatalogueFile, classesOfOneFile(served(kCatalogueFile), 300, questionFile)));
  Opens opens(device.writablePath() / "soal/bersama");
  openHub();
  pupil.tap("Update");
  pupil.waitForNetwork(1.5s);
  EXPECT_EQ(pupil.message(), "Update Berhasil: Data soal telah diupdate!");
  // The check, and the progress table that follows it.
  EXPECT_LE(opens.of("soal.plist"), 3);
  EXPECT_EQ(MyHelper::data_score.size(), 300);
}

TEST_F(DataUpdate, ItsPicturesMayCostNoMoreToCheckThanTheUpdateBrings) {
  // Each a few kilobytes that claim the whole place of a class's button.
  const std::string flat = encodePng(Image(768, 1042));
  const auto serveClassesOfTheirOwnButtons = [&](int count) -> std::string {
    VariantList classes =
        parsePropertyList(classesOfOneFile(served(kCatalogueFile), count, "soal/paket1/ipa.plist"))
            .value()
            .asList();
    std::map<std::string, std::string> buttons;
    for (int number = 0; number < count; ++number) {
      const std::string button = "stage/kelas/" + std::to_string(number) + ".png";
      VariantMap entry = classes[number].asMap();
      entry["button"] = button;
      classes[number] = entry;
      buttons[button] = flat;
    }
    return serveBeside(buttons, serveInstead(kCatalogueFile, toPropertyList(classes)));
  };
  launch();
  const size_t shipped = catalogue().size();
  const auto updateIsRefused = [&] {
    openHub();
    pupil.tap("Update");
    pupil.waitForNetwork(1.5s);
    EXPECT_EQ(pupil.message(), "Perhatian!: Gagal Mengupdate Soal");
    backAndWait();
    EXPECT_EQ(catalogue().size(), shipped);
  };
  const std::string manifest = serveClassesOfTheirOwnButtons(120);
  updateIsRefused();

  // Nor by sizes that the manifest claims for files that the device has already, which it does
  // not fetch, and so never measures.
  const std::string had = "stage/kelas/0.png";
  device.install(had, flat);
  std::string claiming = manifest;
  const std::string listed = '"' + had + R"(": {"sha256": ")" + Sha256::of(flat) + R"(", "size": )";
  const size_t size = claiming.find(listed) + listed.size();
  claiming.replace(size, std::to_string(flat.size()).size(), "2000000000");
  server.put("project.manifest", claiming);
  updateIsRefused();

  // As many as a real catalogue has, and more, pass.
  serveClassesOfTheirOwnButtons(20);
  openHub();
  pupil.tap("Update");
  pupil.waitForNetwork(1.5s);
  EXPECT_EQ(pupil.message(), "Update Berhasil: Data soal telah diupdate!");
  EXPECT_EQ(catalogue().size(), 20);
}

TEST_F(DataUpdate, TheAppsEndStopsTheCheckAndLeavesTheUpdateForAnotherTime) {
  const std::string questionFile = "soal/bersama/soal.plist";
  launch();
  serveBeside(
      {{questionFile, toPropertyList(sampleQuestions(20))}},
      serveInstead(kCatalogueFile, classesOfOneFile(served(kCatalogueFile), 300, questionFile)));
  server.fail(questionFile, Fault::kStall);
  openHub();
  pupil.tap("Update");
  pupil.waitUntil([&] { return server.requestsFor(questionFile) > 0; }, "the download");

  // The worker waits until the app has begun to end, so that the check comes after it.
  std::promise<void> appEnds;
  runtime().tasks().run(
      Owner::process(), [ends = appEnds.get_future().share()] { ends.wait(); }, [] {});
  pupil.waitsForTasks = false;
  server.heal();
  pupil.waitUntil([&] { return !runtime().http().busy(); }, "the files");
  pupil.wait(0.5s);
  std::thread watch([running = runtime().running(), &appEnds] {
    // Bounded, so that an end that never comes fails the test rather than holding it up.
    for (int tick = 0; tick < 60'000 && running.alive(); ++tick) std::this_thread::sleep_for(1ms);
    appEnds.set_value();
  });
  device.stop();
  watch.join();
  pupil.waitsForTasks = true;

  EXPECT_EQ(localManifest(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(device.writablePath() / kCatalogueFile));
  launch();
  openHub();
  EXPECT_TRUE(pupil.canTap("Update"));
}

TEST_F(DataUpdate, PicturesAsLargeAsTheirPlacesAreTakenAndShownAsAnyFromAServer) {
  const std::string button = "stage/paket1.png";
  const std::string icon = "level/ic_bahasa.png";
  launch();
  const std::map<std::string, std::string> largest{
      {button, jpeg(kClassPicturePlace.width, kClassPicturePlace.height)},
      {icon, jpeg(kLevelIconPlace.width, kLevelIconPlace.height)}};
  serveBeside(largest);
  openHub();
  pupil.tap("Update");
  pupil.waitForNetwork(1.5s);
  EXPECT_EQ(pupil.message(), "Update Berhasil: Data soal telah diupdate!");
  backAndWait();
  pupil.tap(kClose);
  pupil.wait(2s);
  expectShownWithin(button, kClassPicturePlace);
  pupil.picture("update/largest-pictures");
  pupil.tap(button);
  pupil.waitFor<Level>();
  expectShownWithin(icon, kLevelIconPlace);
}

TEST_F(DataUpdate, AClassButtonWhoseNotesWouldInflateToHundredsOfMegabytesCostsWhatItShows) {
  // As large as its place, in soft bands; and the same picture with notes before its pixels, of
  // 700 KB in the file that inflate to 700 MB, as many in either kind of compressed text.
  const std::string button = "stage/paket1.png";
  const std::string honest = bandedPng(static_cast<int>(kClassPicturePlace.width),
                                       static_cast<int>(kClassPicturePlace.height));
  const std::string noted =
      withNotes(withNotes(honest, 50, 7U << 20U, NoteKind::iTXt), 50, 7U << 20U);
  // What the hub's openings cost at most once the update has brought the button.
  const auto peakOfTheHub = [&](const std::string& picture) {
    device.wipe();
    launch();
    serveBeside({{button, picture}});
    openHub();
    pupil.tap("Update");
    pupil.waitForNetwork(1.5s);
    backAndWait();
    pupil.tap(kClose);
    pupil.wait(2s);
    pupil.open(routes::mainMenu);
    const double before = resetPeakMegabytes();
    for (int opening = 0; opening < 2; ++opening) {
      openHub();
      device.draw();
      pupil.wait(0.5s);
      runtime().decodings().waitUntilIdle();
      device.draw();
    }
    return peakMegabytes() - before;
  };
  const double honestPeak = peakOfTheHub(honest);
  // Whether the update takes it or not, the hub shows its class buttons within the bound.
  EXPECT_LT(peakOfTheHub(noted) - honestPeak, 32);
}

TEST_F(DataUpdate, ThePicturesThatCameWithTheDataCostOnEveryScreenOnlyWhatTheirPlacesShow) {
  // As an earlier version could have taken them: every class and level picture, and a formula,
  // 4096 pixels on a side.
  const std::string huge = jpeg(4096, 4096);
  std::set<std::string> pictures;
  for (const ClassEntry& entry : readCatalogue(Files(device.writablePath(), device.assetRoots))) {
    pictures.insert({entry.button, entry.buttonOn, entry.buttonOff});
    for (const LevelEntry& level : entry.levels) pictures.insert(level.icon);
  }
  const std::string formula = "soal/rumus/bilangan-1.png";
  for (const std::string& picture : pictures) device.install(picture, huge);
  device.install(formula, huge);
  const ClassEntry first = readClass(Files(device.writablePath(), device.assetRoots), 0);

  launch();
  openHub();
  backAndWait();  // The update that the server offers.
  expectShownWithin(first.button, kClassPicturePlace);
  pupil.picture("update/huge-hub");
  MyHelper::stage = 0;
  pupil.open(routes::levelList);
  expectShownWithin(first.levels[0].icon, kLevelIconPlace);
  pupil.picture("update/huge-levels");

  pupil.open(routes::tryOutList);
  expectShownWithin(first.button, kClassPicturePlace);
  pupil.open(routes::subjectChoice);
  expectShownWithin(first.levels[0].icon, kLevelIconPlace);
  pupil.open(routes::usageReport);
  expectShownWithin(first.button, kClassPicturePlace);
  pupil.picture("update/huge-report");
  pupil.open([] { return routes::classReport(0); });
  expectShownWithin(first.button, kClassPicturePlace);
  expectShownWithin(first.levels[0].icon, kLevelIconPlace);
  pupil.picture("update/huge-class-report");

  MyHelper::stage = 0;
  MyHelper::level = 0;
  MyHelper::soal = 0;
  pupil.open([] { return routes::practice(""); });
  pupil.tap("bermain/b_help.png");
  pupil.wait(0.6s);
  pupil.tap("bermain/b_rumus");
  pupil.wait(0.6s);
  expectShownWithin(formula, kFormulaPicturePlace);
  pupil.picture("update/huge-formulas");
}

TEST_F(DataUpdate, TheUpdateBringsTheVersionThatWasOffered) {
  launch();
  const std::string offered = manifestOfVersion(R"("2099.1")");
  server.put("project.manifest", offered);
  openHub();
  server.put("project.manifest", manifestOfVersion("7"));
  pupil.tap("Update");
  pupil.waitForNetwork(1.5s);
  EXPECT_EQ(pupil.message(), "Update Berhasil: Data soal telah diupdate!");
  EXPECT_EQ(localManifest(), offered);
  backAndWait();

  server.put("project.manifest", manifestOfVersion(R"("2099.2")"));
  openHub();
  EXPECT_TRUE(pupil.canTap("Update"));
}

TEST_F(DataUpdate, TheOfferedVersionIsShownOnItsLine) {
  launch();
  server.put("project.manifest", manifestOfVersion(R"("2099\n\n.1")"));
  openHub();
  const std::vector<std::string> texts = pupil.texts();
  EXPECT_TRUE(std::ranges::any_of(texts, [](const std::string& text) {
    return text.find("\nVersi Terbaru: 2099 .1\n") != std::string::npos;
  }));
}

/// A disk that refuses the data's files as they move in, from the first move, one in the middle or
/// the last, which brings the manifest: once, so that what had moved can go back at once, or for
/// as long as it lasts, when the next switch or launch puts it back.
class RefusingDisk : public DataUpdate, public testing::WithParamInterface<int> {
 protected:
  /// Renames that bring files in or take them out fail, but not those within a staging area.
  FailingMoves failingMoves(int spared, FailingMoves::Span span) const {
    return {device.writablePath(), GetParam(), spared, span, device.writablePath() / ".incoming"};
  }

  void tryTheUpdate() {
    openHub();
    pupil.tap("Update");
    pupil.waitForNetwork(1.5s);
  }

  /// Each file of the writable directory with the SHA-256 of its content, which a failure prints
  /// more shortly than the content.
  std::map<std::string, std::string> onDisk() const {
    std::map<std::string, std::string> files = filesBelow(device.writablePath());
    for (auto& [path, content] : files) content = Sha256::of(content);
    return files;
  }

  bool hasDownloadedManifest() const { return localManifest().has_value(); }

  /// Whether the app finds each file of the data where the shipped version has it, as on a device
  /// that has had no update, whatever the disk holds.
  static void expectTheShippedData() {
    const Files& files = runtime().files();
    const AssetList listed = parseAssetList(served("project.manifest")).value();
    for (const auto& [path, fingerprint] : listed) {
      EXPECT_EQ(files.fullPath(path), files.builtInPath(path)) << path;
    }
  }
};

TEST_P(RefusingDisk, AMoveThatFailsForRealIsToldAndLeavesTheDataOfOneVersion) {
  launch();
  const size_t shipped = catalogue().size();
  const std::map<std::string, std::string> before = onDisk();
  int moves = 0;
  {
    const auto counting = failingMoves(std::numeric_limits<int>::max(), FailingMoves::Span::once);
    tryTheUpdate();
    ASSERT_EQ(pupil.message(), "Update Berhasil: Data soal telah diupdate!");
    moves = counting.seen();
  }
  ASSERT_GE(moves, 3);

  for (const int step : {0, moves / 2, moves - 1}) {
    for (const auto span : {FailingMoves::Span::once, FailingMoves::Span::lasting}) {
      const bool once = span == FailingMoves::Span::once;
      SCOPED_TRACE("from move " + std::to_string(step) + (once ? " once" : " on"));
      device.wipe();
      launch();
      {
        const auto failing = failingMoves(step, span);
        tryTheUpdate();
        EXPECT_EQ(pupil.message(), "Perhatian!: Gagal Mengupdate Soal");
        EXPECT_GT(failing.failed(), 0);
        // What moved stays until the disk takes it back, but the app finds the old version.
        if (once) {
          EXPECT_EQ(onDisk(), before);
        }
        EXPECT_FALSE(hasDownloadedManifest());
        expectTheShippedData();
        backAndWait();
        openHub();
        EXPECT_TRUE(pupil.canTap("Update"));
      }
      {
        // The app opens while the disk still refuses.
        const auto failing = failingMoves(0, FailingMoves::Span::lasting);
        launch();
        if (once) {
          EXPECT_EQ(onDisk(), before);
        }
        EXPECT_FALSE(hasDownloadedManifest());
        expectTheShippedData();
        EXPECT_EQ(catalogue().size(), shipped);
        // An update tried now leaves what the failure left as it is, for the disk to take back.
        tryTheUpdate();
        EXPECT_EQ(pupil.message(), "Perhatian!: Gagal Mengupdate Soal");
        backAndWait();
        openHub();
        EXPECT_TRUE(pupil.canTap("Update"));
      }
      launch();
      EXPECT_EQ(onDisk(), before);
      EXPECT_EQ(catalogue().size(), shipped);
      tryTheUpdate();
      EXPECT_EQ(pupil.message(), "Update Berhasil: Data soal telah diupdate!");
      EXPECT_TRUE(localManifest() == served("project.manifest"));
      EXPECT_EQ(catalogue().size(), shipped + 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, RefusingDisk, testing::Values(EROFS, EACCES, EIO, ENOSPC),
                         [](const auto& info) { return std::string(strerrorname_np(info.param)); });

TEST_F(DataUpdate, ACatalogueLostAfterTheSwitchIsToldAsAtTheStart) {
  // The downloaded catalogue breaks between the check and the re-install, and the built-in one
  // has broken before.
  const std::string broken = "<plist><arr";
  const TemporaryDirectory builtIn;
  writeFileAtomically(builtIn.path() / kCatalogueFile, broken);
  device.assetRoots.insert(device.assetRoots.begin(), builtIn.path());
  device.install(kCatalogueFile, *readFile(programDirectory() / "assets" / kCatalogueFile));
  launch();
  runtime().files().onInvalidated([&](const std::string& file) {
    if (file == kCatalogueFile) writeFileAtomically(device.writablePath() / file, broken);
  });

  openHub();
  pupil.tap("Update");
  pupil.waitForNetwork(1.5s);
  EXPECT_EQ(pupil.message(), "Perhatian: Data soal tidak dapat dibaca.");
  pupil.picture("update/unreadable");
  backAndWait();
  EXPECT_TRUE(pupil.canTap(kClose));
}

TEST_F(DataUpdate, AnUpdateThatOutlivesTheHubIsInstalledAtOnceAndQuietly) {
  launch();
  server.fail("datasoal.xml", Fault::kStall);
  openHub();
  pupil.tap("Update");
  pupil.waitUntil([&] { return server.requestsFor("datasoal.xml") > 0; }, "the download");
  pupil.wait(1s);
  pupil.picture("update/running");
  backAndWait();
  pupil.back();
  pupil.waitFor<MainMenu>();
  server.heal();
  pupil.waitForNetwork(1.5s);
  EXPECT_EQ(pupil.message(), "");
  EXPECT_EQ(MyHelper::data_score.size(), catalogue().size());

  openHub();
  pupil.tap(catalogue().back().button);
  pupil.waitFor<Level>();
  pupil.wait(2s);
  pupil.tap(catalogue().back().levels[0].subject);
  pupil.wait(3s);
  EXPECT_TRUE(pupil.canTap("1"));
}

TEST_F(DataUpdate, AManifestOfMegabytesIsReadWithoutHoldingTheAppStill) {
  // The main thread's longest frame from the opening of the hub to the end of the update.
  const auto longestFrame = [&](const std::string& manifest) {
    device.wipe();
    launch();
    server.put("project.manifest", manifest);
    double longest = 0;
    const auto playUntil = [&](const std::function<bool()>& done) {
      const auto deadline = std::chrono::steady_clock::now() + 60s;
      while (!done() && std::chrono::steady_clock::now() < deadline) {
        longest = std::max(longest, mainThreadMilliseconds([&] { pupil.frame(); }));
      }
    };
    pupil.open(routes::classHub, 0s);
    playUntil([&] { return pupil.sees(kTitle); });
    pupil.wait(1s);
    longest = std::max(longest, mainThreadMilliseconds([&] { pupil.tap("Update"); }));
    playUntil([&] { return !pupil.message().empty(); });
    EXPECT_EQ(pupil.message(), "Update Berhasil: Data soal telah diupdate!");
    return longest;
  };

  std::string changes;
  while (changes.size() < (7 << 20)) changes += R"("Soal baru",)";
  std::string manifest = served("project.manifest");
  const double usual = longestFrame(manifest);
  const double large = longestFrame(manifest.insert(manifest.find('[') + 1, changes));
  // Under the sanitizers every frame takes longer.
  EXPECT_LT(large, 2 * usual + 50) << usual;
}

TEST(UpdateOffer, AnyOtherVersionIsOfferedAndAnUnreadableOneIsNot) {
  struct Case {
    const char* remote;
    std::optional<std::string> local;
    bool offered;
  };
  for (const auto& [remote, local, offered] :
       {Case{R"({"version":"2"})", R"({"version":"2"})", false},
        Case{R"({"version":"1"})", R"({"version":"2"})", true},
        Case{R"({"version":"1"})", std::nullopt, true},
        Case{R"({"version":""})", std::nullopt, false},
        Case{R"({"version":2})", std::nullopt, false}, Case{R"({"version":"2"})", "{", false},
        Case{"<html>", std::nullopt, false}}) {
    EXPECT_EQ(findUpdate(remote, local).has_value(), offered) << remote << local.value_or("");
  }
  EXPECT_EQ(findUpdate(R"({"version":"2","detail":["A","B"]})", {})->detail, "- A\n- B\n");
}

}  // namespace
}  // namespace lumora::test
