// The corners of the games' rules, reached by putting the ball or the character in place by hand.

#include "frame/my_helper.h"
#include "frame/routes.h"
#include "minigames/result.h"
#include "platform/physics/body.h"
#include "platform/scene/director.h"
#include "platform/text/label.h"
#include "play/app_test.h"

namespace lumora::test {
namespace {

// Forces one exact situation in a game, lets simulated time pass, and compares positions, labels
// and pictures with fixed numbers. The base fixture starts the device before a test; the
// basketball and soccer fixtures build on it with helpers that look nodes up at the moment of the
// call, so a test may reopen its game in a loop without holding stale references. Heights grow
// upwards, which is why pulling the finger down throws the ball up.
class GameRules : public AppTest {
 protected:
  void SetUp() override { device.start(); }

  std::string text(const char* name) const { return dynamic_cast<Label&>(pupil.find(name)).text(); }
};

class BasketballRules : public GameRules {
 protected:
  Node& ball() const { return pupil.find("ball"); }
  // Takes the finger's displacement, not its goal: {0, -400} ends at (400, 340). The drag lasts 0
  // s, so a wait after it counts from the release.
  void pull(Vec2 by) { pupil.drag(kFingerDown, kFingerDown + by, 0s); }

  static constexpr Vec2 kFingerDown{400, 740};
};

TEST_F(BasketballRules, EveryMissComesBackToBeThrownAgain) {
  pupil.open(routes::basketball);
  // A drop, a throw out at either side, and one hurled through the floor.
  for (const Vec2 drag : {Vec2{}, Vec2{-390, 0}, Vec2{800, 0}, Vec2{0, 20000}}) {
    const Vec2 before = ball().position();
    pull(drag);
    pupil.wait(8s);
    // Two readings half a second apart tell a ball at rest from one that is still flying or
    // rolling.
    const Vec2 waiting = ball().position();
    pupil.wait(0.5s);
    EXPECT_NE(waiting, before);
    EXPECT_EQ(ball().position(), waiting);
    EXPECT_TRUE(Rect::between({258, 375}, {1080, 568}).contains(waiting));
  }
}

TEST_F(BasketballRules, TheBallFollowsTheDotsAndIgnoresTouchesInFlight) {
  pupil.open(routes::basketball);
  const Vec2 release = kFingerDown + Vec2{100, -250};
  pupil.touch(0, TouchPhase::began, kFingerDown);
  pupil.touch(0, TouchPhase::moved, release);
  // Must be read while the finger is down, since the dots are gone after the release.
  const Vec2 afterHalfASecond = pupil.findAll("basket/titik.png").at(20)->position();
  pupil.touch(0, TouchPhase::ended, release);
  // A second drag during the flight, which must change nothing. Its 0.25 s and the wait after it
  // add up to half a second less one frame.
  pupil.drag(kFingerDown, {900, 100}, 0.25s);
  pupil.wait(0.25s - pupil.frameTime);

  EXPECT_LT((ball().position() - afterHalfASecond).length(), 2);
  EXPECT_FALSE(pupil.sees("basket/titik.png"));
}

TEST_F(BasketballRules, ABallFromBelowCountsOnlyWhenItFallsBackThrough) {
  // The pull of 240 must leave the score alone, while 400 sends the ball high enough to drop back
  // through for 10 points.
  for (const auto& [points, score] : {std::pair{240.0F, "0"}, {400.0F, "10"}}) {
    pupil.open(routes::basketball);
    ball().setPosition(MyHelper::ToNormal(142, 380));
    pull({0, -points});
    pupil.wait(3s);
    EXPECT_EQ(text("score"), score);
  }
}

TEST_F(BasketballRules, AStallCostsNoPlayingTime) {
  pupil.open(routes::basketball, 2s);
  device.frame(60s);
  EXPECT_TRUE(pupil.sees("01:29"));

  // Taken after the long frame, so its 60 s are not part of the measured difference.
  const double resumed = device.now;
  pupil.waitUntil([&] { return pupil.isOn<Result>(); }, "the result", 100s);
  // A round lasts 91.5 s from opening to result. The 2 s before the stall and 0.1 s for the long
  // frame are used up, which leaves 89.4 s.
  EXPECT_NEAR(device.now - resumed, 91.5 - 2.1, 0.05);
}

TEST_F(GameRules, TheSquirrelRunsUprightAlongTheBottomAndAlwaysJumpsOffIt) {
  pupil.open(routes::squirrelGame);
  pupil.tap("birdclimb/play.png");
  pupil.wait(3s);
  const Node& squirrel = pupil.find("bird");
  for (int round = 0; round < 20; ++round) {
    for (int frame = 0; frame < 107; ++frame) {
      pupil.frame();
      // Allows x from 35 to 733. ASSERT stops at the first bad frame instead of reporting up to
      // 2140 of them.
      ASSERT_NEAR(squirrel.position().x, 384, 384 - 35);
      ASSERT_NEAR(squirrel.position().y, 43, 4);
      ASSERT_NEAR(squirrel.rotation(), 0, 20);
    }
    pupil.tapAt({20, 20});
    pupil.wait(0.8s);
    ASSERT_NEAR(squirrel.position().y, 43 + 326, 6);
    // Gives the jump time to land, because the next round expects the height to be near 43 from
    // its first frame.
    pupil.wait(1.2s);
  }
}

class SoccerRules : public GameRules {
 protected:
  void kickOff() { pupil.open(routes::soccer, 1.2s); }
  Node& me() const { return pupil.find("soccer/player1.png"); }
  Node& ball() const { return pupil.find("soccer/bola.png"); }
  // The body has to be the ball's first child: at() throws if there is none, and the cast throws
  // if it is something else.
  Body& ballBody() const { return dynamic_cast<Body&>(*ball().children().at(0)); }

  void launchBall(Vec2 from, Vec2 velocity) {
    ball().setPosition(from);
    ballBody().setVelocity(velocity);
  }
};

TEST_F(SoccerRules, AGoalCountsOnceAndOnlyInsideTheGoal) {
  struct Case {
    Vec2 from, velocity;
    const char* goals;
    Vec2 nextStart;
  };
  for (const Case& shot : {
           Case{{140, 340}, {-1400, 0}, "0 : 1", {325, 475}},
           Case{{1140, 340}, {1400, 0}, "1 : 0", {955, 475}},
           Case{{130, 520}, {-350, -1400}, "0 : 0", {640, 50}},  // Onto the roof, and out.
       }) {
    kickOff();
    launchBall(shot.from, shot.velocity);
    // The score is read once the ball lies at its next starting place. A goal counted again while
    // the ball was in the net would show as "0 : 2" by then.
    pupil.waitUntil(
        [&] { return (ball().position() - MyHelper::ToNormal(shot.nextStart)).length() < 1; },
        "the kick-off", 2s);
    EXPECT_EQ(text("score"), shot.goals);
  }
}

TEST_F(SoccerRules, TheBallBouncesOffAPlayersFrontAndPassesThroughTheBack) {
  for (const float side : {-1.0F, 1.0F}) {
    kickOff();
    me().setPosition({800, me().position().y});
    // The ball covers 160 in 0.2 s from 100 away. Coming from the right it ends about 60 to the
    // left of the player; coming from the left it must have bounced to be there.
    launchBall(me().position() + Vec2{100 * side, 20}, {-800 * side, 0});
    pupil.wait(0.2s);
    EXPECT_EQ(pupil.sees("soccer/bentur.png"), side < 0);
    EXPECT_LT(ball().position().x, me().position().x);
  }
}

TEST_F(SoccerRules, HalfWayIntoTheReachAKickGoesOffAt45Degrees) {
  kickOff();
  const Vec2 foot = me().position() + Vec2{-6, -65};
  launchBall(foot + Vec2{-50, 37.5F}, {});
  pupil.touch(0, TouchPhase::began, Pupil::centreOf(pupil.find("soccer/b_tendang.png")));
  // (-566, 566) is a speed of about 800, split evenly between left and up.
  EXPECT_LT((ballBody().velocity() - Vec2{-566, 566}).length(), 5);
}

TEST_F(SoccerRules, AJumpThatAKickOffUndoesDoesNotGroundThePlayerForGood) {
  // At each moment around the start of the kick-off, and at one in the middle of it.
  for (const int frames : {0, 1, 2, 15}) {
    SCOPED_TRACE(frames);
    kickOff();
    // A ball at rest outside the field brings on a new kick-off without a goal being shot.
    launchBall({-100, 600}, {});
    pupil.wait(pupil.frameTime * frames);
    pupil.press(Key::up);
    pupil.wait(2s);

    const float standing = me().position().y;
    pupil.press(Key::up);
    pupil.wait(0.4s);
    EXPECT_GT(me().position().y, standing + 100);
  }
}

TEST_F(SoccerRules, AnArrowHeldThroughAKickOffRunsOnAfterItsPause) {
  Director& director = runtime().director();
  const auto button = [&] { return Pupil::centreOf(pupil.find("soccer/b_kiri.png")); };
  struct Case {
    const char* what;
    std::function<void()> hold, lift;
  };
  for (const Case& arrow : {
           Case{"key", [&] { director.pressKey(Key::left); },
                [&] { director.releaseKey(Key::left); }},
           Case{"finger", [&] { pupil.touch(0, TouchPhase::began, button()); },
                [&] { pupil.touch(0, TouchPhase::ended, button()); }},
       }) {
    for (const bool held : {true, false}) {
      SCOPED_TRACE(std::string(arrow.what) + (held ? " held" : " lifted"));
      kickOff();
      const float start = me().position().x;
      arrow.hold();
      pupil.wait(0.3s);
      if (!held) arrow.lift();
      launchBall({-100, 600}, {});
      pupil.wait(0.45s);
      // The player ran for 0.3 s, yet stands at the start again: the kick-off put it back and
      // holds it there.
      EXPECT_NEAR(me().position().x, start, 1);
      pupil.wait(0.55s);
      EXPECT_NEAR(me().position().x, held ? start - 140 : start, 10);
      // Otherwise the arrow would still be down in the next round.
      if (held) arrow.lift();
    }
  }
}

TEST_F(SoccerRules, AnArrowHeldFromAnyMomentBeforeTheFirstKickOffRunsFromIt) {
  // Where the player stands 4 s after the pupil chose the game: as it was lined up, or run to the
  // left by an arrow that was pressed `pressedAfter` the choice and is still held.
  const auto standsAfterTheKickOff = [&](std::optional<Seconds> pressedAfter) {
    device.stop();
    launch();
    tapAndWait("mainmenu/b_mainGame.png", 1.5s);
    pupil.tap("game/game4.png");
    if (pressedAfter) {
      pupil.wait(*pressedAfter);
      runtime().director().pressKey(Key::left);
    }
    // Fills up to 4 s whatever the moment of the press, as 1.4 s + 2.6 s, so the runs can be
    // compared.
    pupil.wait(4s - pressedAfter.value_or(0s));
    const float x = me().position().x;
    runtime().director().releaseKey(Key::left);
    return x;
  };
  const float linedUp = standsAfterTheKickOff(std::nullopt);
  // While the chooser leaves, while the field fades in, and on the field before the kick-off.
  for (const Seconds pressedAfter : {0.2s, 0.9s, 1.4s, 2.1s, 2.6s}) {
    SCOPED_TRACE(pressedAfter.count());
    EXPECT_LT(standsAfterTheKickOff(pressedAfter), linedUp - 100);
  }
}

}  // namespace
}  // namespace lumora::test
