// The map of the app: the one file that knows every screen.

#include "frame/routes.h"

#include "frame/data_error.h"
#include "frame/main_menu.h"
#include "frame/splash.h"
#include "minigames/basket.h"
#include "minigames/bird_climb.h"
#include "minigames/flappy_scene.h"
#include "minigames/pilih_bermain.h"
#include "minigames/result.h"
#include "minigames/soccer.h"
#include "packets/paket_soal.h"
#include "packets/riwayat2.h"
#include "packets/soal2.h"
#include "packets/store_soal.h"
#include "practice/bermain.h"
#include "practice/level.h"
#include "practice/soal.h"
#include "practice/stage.h"
#include "settings/kirim_soal.h"
#include "settings/laporan.h"
#include "settings/laporan_detail.h"
#include "settings/setting.h"
#include "tryout/bermain2.h"
#include "tryout/hasil.h"
#include "tryout/pembahasan.h"
#include "tryout/pilih_mapel.h"
#include "tryout/riwayat.h"
#include "tryout/sertifikat.h"
#include "tryout/ujian.h"

namespace lumora::routes {
namespace {

// Builds a screen and, if that throws DataError, reports the error and builds `back` in its place.
// `back` is often a guarded route itself, so failures can step back more than once: questionGrid
// falls to levelList, then to classHub, then to mainMenu, which has no guard and ends the chain.
// Exceptions of other types pass straight through.
ScenePtr orBackTo(const SceneFactory& screen, const SceneFactory& back) {
  try {
    return screen();
  } catch (const DataError& error) {
    reportBadData(error);
    // This runs inside the handler, so a DataError thrown here is not caught by the try above and
    // goes on to the caller.
    return back();
  }
}

}  // namespace

ScenePtr splash() {
  return Splash::createScene();
}

ScenePtr mainMenu() {
  return MainMenu::createScene();
}

// --- Practice.

ScenePtr classHub() {
  return orBackTo(Stage::createScene, mainMenu);
}

ScenePtr levelList() {
  return orBackTo(Level::createScene, classHub);
}

ScenePtr questionGrid() {
  return orBackTo(Soal::createScene, levelList);
}

ScenePtr practice(const std::string& packet) {
  // Capturing by reference works because orBackTo calls both factories before it returns. They
  // would dangle if it kept either for later.
  return orBackTo([&] { return Bermain::createScene(packet); },
                  [&] {
                    // An empty packet name goes back to the question grid of the practice levels,
                    // any other to the grid of that packet, which has packetList as its own way
                    // back.
                    if (packet.empty()) return questionGrid();
                    return packetGrid(packet);
                  });
}

// --- Try-outs.

ScenePtr tryOutList() {
  return orBackTo(Ujian::createScene, mainMenu);
}

ScenePtr tryOutStart() {
  return Riwayat::createScene();
}

ScenePtr subjectChoice() {
  // The exam name is read when the screen is built, so MyHelper::nama_ujian must be set before
  // this route runs.
  return orBackTo([] { return PilihMapel::createScene(MyHelper::nama_ujian); }, tryOutStart);
}

ScenePtr timedTest(const std::string& packet) {
  return orBackTo([&] { return Bermain2::createScene(packet); },
                  [&] { return testChoice(packet); });
}

ScenePtr testResult(int right, int wrong, const std::string& document, const std::string& packet) {
  return Hasil::createScene(right, wrong, document, packet);
}

std::vector<std::string> testResultPictures() {
  return Hasil::pictures();
}

ScenePtr review(const std::string& document, const std::string& packet) {
  return Pembahasan::createScene(document, packet);
}

// Prepares a review that is built later: the pictures are requested now, the screen only when the
// returned factory is called. The factory owns its two strings, so it may outlive the arguments of
// the caller.
SceneFactory reviewOf(std::string document, std::string packet) {
  // Has to come before the return, where `document` is moved into the factory.
  Pembahasan::readPicturesAhead(document);
  return [document = std::move(document), packet = std::move(packet)] {
    return review(document, packet);
  };
}

// Serves as the way back from timedTest, with the same split on an empty packet name as practice
// has. Both targets are guarded in their turn.
ScenePtr testChoice(const std::string& packet) {
  if (packet.empty()) return subjectChoice();
  return packetHistory(packet);
}

ScenePtr certificate(const std::string& document) {
  return orBackTo([&] { return Sertifikat::createScene(document); }, tryOutStart);
}

std::vector<std::string> certificatePictures() {
  return Sertifikat::pictures();
}

// --- Packets.

ScenePtr packetList() {
  return PaketSoal::createScene();
}

ScenePtr packetStore() {
  return StoreSoal::createScene();
}

ScenePtr packetGrid(const std::string& packet) {
  return orBackTo([&] { return Soal2::createScene(packet); }, packetList);
}

ScenePtr packetHistory(const std::string& packet) {
  return orBackTo([&] { return Riwayat2::createScene(packet); }, packetList);
}

// --- Mini-games.

ScenePtr gameChooser() {
  return PilihBermain::createScene();
}

ScenePtr basketball() {
  return Basket::createScene();
}

ScenePtr basketballResult(int score, int stars, int bgVariant) {
  return Result::createScene(score, stars, bgVariant);
}

std::vector<std::string> basketballResultPictures(int bgVariant) {
  return Result::pictures(bgVariant);
}

ScenePtr beeGame() {
  return FlappyScene::createScene();
}

ScenePtr squirrelGame() {
  return BirdClimb::createScene();
}

ScenePtr soccer() {
  return Soccer::createScene();
}

// --- Settings.

ScenePtr settings() {
  return Setting::createScene();
}

ScenePtr usageReport() {
  return orBackTo(Laporan::createScene, settings);
}

ScenePtr classReport(int stage) {
  // `stage` is copied into the factory, and a class that cannot be read leads back to the report
  // on all classes.
  return orBackTo([=] { return LaporanDetail::createScene(stage); }, usageReport);
}

ScenePtr submissionForm() {
  return KirimSoal::createScene();
}

}  // namespace lumora::routes
