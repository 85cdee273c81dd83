#pragma once

#include "minigames/bird.h"
#include "minigames/pipe.h"

namespace lumora {

/// The bee game: every tap lifts the bee, and every gap that it passes is a point.
class FlappyScene : public GameScreen {
 public:
  static ScenePtr createScene() { return std::make_unique<FlappyScene>(); }
  FlappyScene();

  /// Draws the sky of the next round now, so that its pictures, and the game's, can be decoded
  /// before it is built.
  static std::vector<std::string> nextRoundPictures();

 private:
  struct Scenery {
    Node* copies;
    float period;
    float speed;
  };

  void addScenery();
  void addFrame();

  void tap();
  void start();
  void SpawnPipe();
  void update(float dt) override;
  bool onContactBegin(const Contact& contact) override;
  void crash();
  void showPanel(int best);
  static void replayClick();
  /// Of the next round, once drawn; 0 until then.
  static int nextSky;
  void onBack() override;

  std::vector<Scenery> scenery_;
  Node* title_;
  Node* tapToPlay_;
  Label* scoreLabel_;
  Node* pipeBatch_;
  Pipe pipes_;
  std::optional<Bird> bee_;
  bool waiting_ = true;
  int score_ = 0;
};

}  // namespace lumora
