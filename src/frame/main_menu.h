#pragma once

#include "frame/routes.h"
#include "frame/screen.h"

namespace lumora {

class Dialog;

/// The hub of the app: the four branches, and the exit panel on the back key.
class MainMenu : public Screen {
 public:
  static ScenePtr createScene() { return std::make_unique<MainMenu>(); }
  MainMenu();

 private:
  void addTitle();
  void addCharacters();
  void addBranchButtons();
  static void prepareCataloguePictures();
  void addExitPanel();
  void playIntroSounds();
  static void playSubtitleVoice();

  void mainclick();
  void tryOutClick();
  void istirahatClick();
  void settingClick();
  void leaveWithTitle(void (*openBranch)());
  void clearStage();
  static void openStage() { goTo(routes::classHub, kFromMainMenu); }
  static void openUjian() { goTo(routes::tryOutList, kFromMainMenu); }
  static void openPilihBermain() { goTo(routes::gameChooser, kFromMainMenu); }
  static void openSetting() { goTo(routes::settings, kFromMainMenu); }

  void onBack() override;
  void tidakClick();
  static void nantiClick();
  static void reviewClick();

  Vec2 aboveScreen() const;
  /// Where a character waits, out of view.
  Vec2 wings(const Node* character) const;

  Node* title_ = nullptr;
  Node* leftCharacter_ = nullptr;
  Node* rightCharacter_ = nullptr;
  Node* menu_ = nullptr;
  Dialog* exitPanel_ = nullptr;
};

}  // namespace lumora
