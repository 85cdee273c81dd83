/*
 * Steps a physics world by hand over nodes of an empty scene, and checks where bodies come to rest
 * and which contacts are reported. Balls have kind 1 and their reported partners kind 2. Time
 * passes in fixed steps through run(), apart from the device's frames, so the outcomes follow from
 * sizes and speeds.
 */
#include "minigames/my_body_parser.h"
#include "platform/physics/physics_world.h"
#include "play/platform/empty_scene_test.h"

namespace lumora::test {
namespace {

class Physics : public EmptySceneTest {
 protected:
  Body* addBall(Vec2 at, PhysicsMaterial material = {}) {
    Node* node = scene().add<Node>({.at = at});
    Body* ball = world.attach(*node, BodyShape::circle(*node, 10), material);
    ball->setDynamic(true);
    ball->setKind(1);
    return ball;
  }

  void run(Seconds time) {
    // Rounded, since a quotient just short of a whole number would otherwise lose a step.
    for (auto steps = std::lround(time / PhysicsWorld::kStep); steps > 0; --steps) world.step();
  }

  PhysicsWorld world;
};

TEST_F(Physics, RestitutionsMultiplySoABouncyBallComesToRestOnADullFloor) {
  world.setGravity({0, -980});
  Node* floor = scene().add<Node>({.anchor = anchor::kTop}, Size{1000, 36});
  world.attach(*floor, BodyShape::box(*floor, floor->size()), {.restitution = 0.2F});
  // 1.6 times 0.2 is 0.32, so a bounce keeps about a third of the speed; 1.6 alone would add
  // speed.
  const Body* ball = addBall({0, 400}, {.restitution = 1.6F});
  run(4s);
  EXPECT_NEAR(ball->node().position().y, 10, 0.5);
  EXPECT_LT(ball->velocity().length(), 5);
}

TEST_F(Physics, APairIsReportedOnceHoweverManyShapesTouchAndMayPassThrough) {
  std::string heard;
  world.onContact(
      [&](const Contact&) {
        // Returning false lets the ball through, and the separation is still reported.
        heard += "begin ";
        return false;
      },
      [&](const Contact&) { heard += "separate "; });
  Node* gate = scene().add<Node>({.at = Vec2{100, 0}});
  world.attach(*gate, BodyShape::hollowBox(*gate, {12, 12}, 1))->setKind(2);
  Node* unreported = scene().add<Node>({.at = Vec2{300, 0}});
  // With no kind set its contact goes unheard, yet it blocks: its face is at 300 - 10 = 290, so a
  // ball of radius 10 stops at 280.
  world.attach(*unreported, BodyShape::box(*unreported, {20, 200}));

  Body* ball = addBall({0, 0}, {.restitution = 0});
  ball->setVelocity({200, 0});
  run(3s);
  EXPECT_EQ(heard, "begin separate ");
  EXPECT_NEAR(ball->node().position().x, 280, 1);
}

TEST_F(Physics, AStaticBodyFollowsAMovedAndMirroredParentAndMayGoInsideAHandler) {
  Node* parent = scene().add<Node>({.at = Vec2{500, 500}});
  Node* arm = parent->add<Node>({});
  world.attach(*arm, {{{{100, 0}}, 10}})->setKind(2);
  addBall({0, 0});
  int contacts = 0;
  world.onContact([&](const Contact& contact) {
    ++contacts;
    contact.partnerOf(1)->node().removeFromParent();
    return true;
  });

  // Puts the shape at 105 + 100 = 205, clear of the ball; mirrored, it lands at 105 - 100 = 5 and
  // overlaps it.
  parent->setPosition({105, 0});
  run(0.1s);
  EXPECT_EQ(contacts, 0);
  parent->setScale({-1, 1});
  run(0.1s);
  pupil.frame();
  run(0.1s);
  EXPECT_EQ(contacts, 1);
}

TEST_F(Physics, OutlinesAreScaledByTheWidthAndSurviveABadFile) {
  MyBodyParser parser;
  ASSERT_TRUE(parser.parse(R"({"rigidBodies": [{"name": "a", "imagePath": "a.png",
      "polygons": [[{"x": 0, "y": 0}, {"x": 0, "y": 0.5}, {"x": 1, "y": 1}]]}]})"));
  EXPECT_FALSE(parser.parse("{"));

  Node* node = scene().add<Node>({.anchor = anchor::kCentre}, Size{100, 50});
  // Both axes are multiplied by the width, then shifted by the centre (50, 25): (1, 1) becomes
  // (100, 100), then (50, 75). The points come out in reverse order.
  EXPECT_THAT(parser.bodyFromImageFile(world, *node, "a.png", {})->shapes().front().points,
              testing::ElementsAre(Vec2{50, 75}, Vec2{-50, 25}, Vec2{-50, -25}));
  EXPECT_EQ(parser.bodyFromJson(world, *node, "A", {}), nullptr);
}

}  // namespace
}  // namespace lumora::test
