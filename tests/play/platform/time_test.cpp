/*
 * Checks actions, timers and scene changes against exact amounts of simulated time. Frames of very
 * different lengths are fed in, and the state afterwards shows whether time was lost, counted
 * twice or spent on nodes that had stopped or gone.
 */
#include "play/platform/empty_scene_test.h"

namespace lumora::test {
namespace {

using Time = EmptySceneTest;

TEST_F(Time, WhatOneActionLeavesOverFlowsIntoTheNext) {
  Node* node = scene().add<Node>({});
  node->run(wait(0.3s), together({moveTo(0.2s, {10, 0}), fadeOut(0.4s)}),
            forever(moveBy(0.25s, {0, 100})));
  // One frame covers everything: 1.3 s less the wait of 0.3 and the longer action of 0.4 leaves
  // 0.6 s, or 2.4 rounds of 0.25 s, hence 240.
  device.frame(1.3s);
  EXPECT_EQ(node->position().x, 10);
  EXPECT_NEAR(node->position().y, 240, 0.01);
  EXPECT_EQ(node->opacity(), 0);
}

TEST_F(Time, EasedActionsOvershootAndEndExactly) {
  Node* node = scene().add<Node>({.scale = 0});
  node->run(scaleTo(0.5s, 1.4F, Ease::backOut));
  pupil.wait(0.3s);
  EXPECT_GT(node->scale().x, 1.4F);
  pupil.wait(0.2s);
  EXPECT_EQ(node->scale().x, 1.4F);
  EXPECT_FALSE(node->isAnimating());
}

TEST_F(Time, ACallMayStopOrRemoveItsOwnNode) {
  int after = 0;
  Node* stopped = scene().add<Node>({});
  stopped->run(call([&] { stopped->stopActions(); }), call([&] { ++after; }));
  Node* removed = scene().add<Node>({});
  removed->add<Node>({})->run(call([&] {
                                removed->removeFromParent();
                                // Removed from the scene, the node must still be whole while the
                                // call that removed it runs.
                                EXPECT_EQ(removed->children().size(), 1U);
                              }),
                              call([&] { ++after; }));
  removed->run(wait(0.1s), call([&] { ++after; }));
  pupil.wait(1s);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(scene().children().size(), 1U);
}

TEST_F(Time, ATimerStaysTrueOverUnevenFramesAndIsReplacedByItsName) {
  int replaced = 0;
  int ticks = 0;
  scene().schedule("clock", 1s, [&] { ++replaced; });
  scene().schedule("clock", 1s, [&] { ++ticks; });
  for (int round = 0; round < 1200; ++round) {
    // A round adds up to 3 s, so 1200 rounds make 3600 ticks, and the 2.4 s frame has to fire more
    // than once.
    for (const Seconds dt : {0.017s, 0.033s, 2.4s, 0.55s}) device.frame(dt);
  }
  // Half a period more keeps the count off a tick's edge, where rounding errors could tip it.
  device.frame(0.5s);
  EXPECT_EQ(ticks, 3600);
  EXPECT_EQ(replaced, 0);
}

TEST_F(Time, TheFirstRequestWinsAndSilencesTheOldScene) {
  std::string built;
  // Notes the name when a scene is built, not when it is asked for, so a refused request leaves no
  // trace.
  const auto route = [&](const char* name) {
    return [&built, name] {
      built += name;
      return emptyScene();
    };
  };
  const Owner owner = scene().owner();
  scene().run(call([&] { director().replaceScene(route("first"), Transition::fade(1s)); }),
              call([] { ADD_FAILURE() << "a pending call ran"; }));
  scene().add<Node>({})->run(wait(0.2s), call([] { ADD_FAILURE() << "the old scene went on"; }));
  pupil.wait(0.5s);
  // The old scene's owner has ended although the 1 s fade is still running.
  EXPECT_FALSE(owner.alive());
  EXPECT_TRUE(director().isChanging());
  pupil.wait(0.6s);
  EXPECT_FALSE(director().isChanging());

  director().replaceScene(route(" second"));
  director().replaceScene(route(" third"));
  pupil.wait(0.1s);
  EXPECT_EQ(built, "first second");
}

}  // namespace
}  // namespace lumora::test
