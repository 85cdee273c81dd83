#pragma once

#include <array>

#include "minigames/bird.h"
#include "minigames/obstacle_factory.h"

namespace lumora {

class Button;
class TiledSprite;

/// The squirrel game: it runs from wall to wall and jumps at each tap, past spikes, floor by floor.
class BirdClimb : public GameScreen {
 public:
  /// A new one every ten floors.
  static constexpr std::array<Color, 4> colors{
      {{171, 78, 32}, {255, 165, 0}, {64, 254, 104}, {255, 138, 0}}};

  static ScenePtr createScene() { return std::make_unique<BirdClimb>(); }
  BirdClimb();

 private:
  void addWalls();
  void addWorld();
  void addDisplay();
  void addGameOver();
  void addFloorLabel();
  Label* addColoredLabel(Node& parent, const Placement& placement, std::string text, float size);

  void playClick();
  void tap();
  void update(float dt) override;
  void growSpikes();
  void reachFloor();
  void addGem();
  void changeColor(Color color);

  bool onContactBegin(const Contact& contact) override;
  void collect(Body& gem);
  void crash();
  static void homeClick();
  void reloadClick();
  void onBack() override { homeClick(); }

  Color current_color = colors[0];
  ObstacleFactory spikes_{*this, current_color};
  std::optional<Bird> squirrel_;
  bool started_ = false;
  // Heights are in the world, whose 0 is the bottom.
  std::array<float, 2> nextSpikeHeight_;
  float nextFloorHeight_;
  int nextFloor_ = 1;
  int gems_ = 0;

  TiledSprite* forest_ = nullptr;
  Node* world_ = nullptr;
  Button* play_ = nullptr;
  Label* nextFloorLabel_ = nullptr;
  Label* floorDisplay_ = nullptr;
  Label* gemDisplay_ = nullptr;
  Node* flash_ = nullptr;
  Label* finalLabel_ = nullptr;
  std::vector<Node*> gameOver_;
  std::vector<Label*> coloredLabels_;
};

}  // namespace lumora
