#pragma once

#include "minigames/game_ai.h"

namespace lumora {

class MotionTrail;
class SoccerControls;

/// Two minutes of one against one. The pupil stands on the right and attacks the left goal.
class Soccer : public GameScreen {
 public:
  static ScenePtr createScene();
  Soccer();

  void onKeyPressed(Key key) override;
  void onKeyReleased(Key key) override;

 private:
  enum class KickOff { centre, afterUserGoal, afterAiGoal };

  Body* addGoal(float x, int sensorKind);
  void addBallAndPlayers();
  void kickOff();

  void update(float dt) override;
  void play(float dt);
  bool onContactBegin(const Contact& contact) override;
  bool blocksBall(const Player& player);
  void ShowKena();
  void scoreGoal(int& goals, KickOff next);
  void enableGoals(bool enabled);
  void Reset(KickOff kind);
  void showResult();

  static void homeClick();
  static void reloadClick();

  std::optional<Player> user_;
  std::optional<Player> computer_;
  GameAI opponent_{width()};
  Body* ball_ = nullptr;
  std::vector<Body*> goalSensors_;
  SoccerControls* controls_ = nullptr;
  MotionTrail* trail_ = nullptr;
  Node* impact_ = nullptr;
  Label* timeLabel_ = nullptr;
  Label* scoreLabel_ = nullptr;

  bool playing_ = false;
  double timeLeft_ = 120;
  int userGoals_ = 0;
  int aiGoals_ = 0;
  /// Set while everyone is held at that kick-off.
  std::optional<KickOff> resetPending_;
  float resetWait_ = 0;
};

}  // namespace lumora
