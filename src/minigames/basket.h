#pragma once

#include "minigames/game_screen.h"

namespace lumora {

/// Basketball: pull back to aim, let go to throw, for ninety seconds.
class Basket : public GameScreen {
 public:
  static ScenePtr createScene();
  Basket();

  static int starsFor(int score);

 private:
  void addCourt();
  void addFixtures();
  void addDisplay();
  static void startSound();
  Body* addBall(Vec2 position, int kind, PhysicsMaterial material);

  void aim(const Touch& touch);
  bool onContactBegin(const Contact& contact) override;
  void onContactSeparate(const Contact& contact) override;
  void scoreBasket();
  void update(float dt) override;
  void leaveGhost();
  void respawn();

  void updateWaktu();
  std::string clockText() const;
  static void backClick();
  void onBack() override { backClick(); }

  int bgVariant_;
  int score_ = 0;
  int timeLeft_ = 90;
  /// The finger that aims; others are ignored.
  std::optional<std::int64_t> finger_;
  bool passedUpper_ = false;
  /// Whether the ball lies on the floor, and for how many seconds it has.
  bool nyentuhtanah_ = false;
  float waktu_ = 0;

  /// Disabled while the ball waits to be thrown.
  Body* ball_ = nullptr;
  Node* dots_ = nullptr;
  Node* shadow_ = nullptr;
  Node* marker_ = nullptr;
  Label* scoreLabel_ = nullptr;
  Label* clockLabel_ = nullptr;
};

}  // namespace lumora
