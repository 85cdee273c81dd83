// The map of the app: the one file that knows every screen.

#include "frame/routes.h"

#include "frame/data_error.h"
#include "frame/main_menu.h"
#include "frame/splash.h"

namespace lumora::routes {
namespace {

[[maybe_unused]] ScenePtr orBackTo(const SceneFactory& screen, const SceneFactory& back) {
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
  return mainMenu();
}

// --- Try-outs.

ScenePtr tryOutList() {
  return mainMenu();
}

// --- Packets.

ScenePtr packetList() {
  return mainMenu();
}

ScenePtr packetGrid(const std::string& /*packet*/) {
  return mainMenu();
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
  return mainMenu();
}

}  // namespace lumora::routes
