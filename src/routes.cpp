// The map of the app: the one file that knows every screen.

#include "frame/routes.h"

#include "frame/data_error.h"
#include "frame/main_menu.h"
#include "frame/splash.h"
#include "packets/paket_soal.h"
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

namespace lumora::routes {
namespace {

ScenePtr orBackTo(const SceneFactory& screen, const SceneFactory& back) {
  try {
    return screen();
  } catch (const DataError& error) {
    reportBadData(error);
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
  return orBackTo([&] { return Bermain::createScene(packet); },
                  [&] { return packet.empty() ? questionGrid() : packetGrid(packet); });
}

// --- Try-outs.

ScenePtr tryOutList() {
  return mainMenu();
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

ScenePtr packetHistory(const std::string& /*packet*/) {
  return mainMenu();
}

// --- Mini-games.

ScenePtr gameChooser() {
  return mainMenu();
}

// --- Settings.

ScenePtr settings() {
  return Setting::createScene();
}

ScenePtr usageReport() {
  return orBackTo(Laporan::createScene, settings);
}

ScenePtr classReport(int stage) {
  return orBackTo([=] { return LaporanDetail::createScene(stage); }, usageReport);
}

ScenePtr submissionForm() {
  return KirimSoal::createScene();
}

}  // namespace lumora::routes
