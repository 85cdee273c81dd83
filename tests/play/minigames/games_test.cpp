/*
 * Plays whole games by touch and checks scores, saved records, orientation and reference pictures.
 * Scripted players from the driver do the playing: a polling loop asks whether the goal is reached
 * and, if not, lets the player make its next move. The parameterised tests launch the app in
 * SetUp, after choosing the screen shape; the plain ones have to call launch() themselves, after
 * any file they install. Most waits are simulated time, so their lengths follow the games' clocks.
 */
#include "driver/game_players.h"
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/routes.h"
#include "minigames/basket.h"
#include "minigames/bird_climb.h"
#include "minigames/flappy_scene.h"
#include "minigames/pilih_bermain.h"
#include "minigames/result.h"
#include "minigames/soccer.h"
#include "platform/scene/director.h"
#include "platform/text/label.h"
#include "play/app_test.h"

namespace lumora::test {
namespace {

using testing::Contains;

constexpr const char* kStar = "result/star2.png";
constexpr const char* kSquirrelReplay = "birdclimb/replay.png";

class Games : public AppTest {
 protected:
  std::string text(const char* name) const { return dynamic_cast<Label&>(pupil.find(name)).text(); }
  // Works for labels that begin with a number; std::stoi throws on others, and of soccer's "0 : 1"
  // it would read just the 0.
  int score() const { return std::stoi(text("score")); }

  template <class Player>
  void playUntil(const std::function<bool()>& done, Seconds limit) {
    // A new player for every call, so nothing it remembers carries over from an earlier stretch of
    // play.
    Player player(pupil);
    pupil.waitUntil(
        [&] {
          // Asked before the move, so no further input follows once the goal is reached.
          if (done()) return true;
          player.move();
          return false;
        },
        "the game to get there", limit);
  }

  void flyPast(int pipes) {
    pupil.open(routes::beeGame);
    pupil.tapAt({100, 100});
    // The play button appears when the bee has crashed. Ending the wait there makes the test fail
    // on the score at once rather than on the time limit.
    playUntil<BeePlayer>([&] { return score() == pipes || pupil.sees("flappy/play.png"); }, 100s);
    ASSERT_EQ(score(), pipes);
  }

  void climbTo(const std::string& floor) {
    pupil.open(routes::squirrelGame);
    pupil.tap("birdclimb/play.png");
    playUntil<SquirrelPlayer>(
        [&] {
          const float x = pupil.find("bird").position().x;
          EXPECT_TRUE(x > 0 && x < pupil.screen().width()) << "in a wall";
          return text("floor") == floor || pupil.sees(kSquirrelReplay);
        },
        200s);
    // A failed ASSERT returns from this helper alone; the calling test carries on with the failure
    // recorded.
    ASSERT_EQ(text("floor"), floor);
  }

  /// Jumps whatever is ahead.
  void climbBlindly() {
    // The cap of 200 jumps, 140 s in all, ends the loop even if no spike is ever met.
    for (int jump = 0; jump < 200 && !pupil.sees(kSquirrelReplay); ++jump) {
      pupil.tapAt({50, 300});
      pupil.wait(0.7s);
    }
    pupil.wait(1s);
  }

  bool isLandscape() const { return pupil.screen().width() > pupil.screen().height(); }
};

/// Each game is played at every frame rate, and with it on every shape of screen.
class GamesAtAnyRate : public Games, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // Ties one shape to each rate: 30 plays wide, 120 tall and 60 the design shape, which makes
    // three runs rather than nine. It is set before launch() so that the app starts on that
    // screen.
    device.shape = GetParam() < 60 ? kWideShape : GetParam() > 60 ? kTallShape : kDesignShape;
    launch();
    pupil.frameTime = Seconds(1) / GetParam();
  }
};

INSTANTIATE_TEST_SUITE_P(, GamesAtAnyRate, testing::Values(30, 60, 120));

TEST_P(GamesAtAnyRate, BasketballCanBeWonWithThreeStars) {
  pupil.open(routes::basketball, 0s);
  EXPECT_TRUE(pupil.sees("01:30"));
  pupil.picture("games/basketball-start");
  // Three baskets at 10 points each. The second stretch then plays on through the rest of the 90 s
  // round, hence its limit of 92 s.
  playUntil<BasketballPlayer>([&] { return score() == 30; }, 60s);
  pupil.picture("games/basketball-basket");
  playUntil<BasketballPlayer>([&] { return pupil.isOn<Result>(); }, 92s);
  EXPECT_THAT(device.sounds, Contains("basket/beep.mp3").Times(11));

  pupil.wait(4.3s);
  pupil.picture("games/basketball-result");
  EXPECT_EQ(pupil.findAll(kStar).size(), 3U);
  pupil.tap("result/b_menu.png");
  pupil.waitFor<MainMenu>();
  EXPECT_FALSE(isLandscape());
}

TEST_P(GamesAtAnyRate, TheBeeCanPassThirtyPipesAndThenFallsToItsMedal) {
  flyPast(31);
  pupil.picture("games/bee-flying");
  pupil.wait(4s);
  pupil.picture("games/bee-over");
  EXPECT_TRUE(pupil.sees("flappy/medal3.png"));
  // At least 31, not exactly: the bee may slip past another pipe while it falls.
  EXPECT_GE(settings().getInt(keys::kBestBeeScore), 31);
  EXPECT_GT(pupil.find("bird").position().y, 233) << "it lies on the ground, not in it";

  // The second flight gets a single tap and soon ends, so it must neither replace this record nor
  // earn a medal.
  const int best = settings().getInt(keys::kBestBeeScore);
  pupil.tap("flappy/play.png");
  pupil.waitFor<FlappyScene>();
  pupil.picture("games/bee-title");
  pupil.tapAt({100, 100});
  pupil.wait(4s);
  EXPECT_TRUE(pupil.sees(std::to_string(best)));
  EXPECT_FALSE(pupil.sees("flappy/medal1.png"));
  EXPECT_EQ(settings().getInt(keys::kBestBeeScore), best);
}

TEST_P(GamesAtAnyRate, TheSquirrelCanPassFloorTenAndThenMeetsASpike) {
  climbTo("Floor 11");
  pupil.picture("games/squirrel-climbing");
  EXPECT_EQ(pupil.find("birdclimb/duri.png").tint(), BirdClimb::colors[1]);
  climbBlindly();
  pupil.picture("games/squirrel-over");
  pupil.tap(kSquirrelReplay);
  pupil.waitFor<BirdClimb>();
  pupil.picture("games/squirrel-title");
  EXPECT_FALSE(pupil.sees("birdclimb/duri.png"));
}

TEST_P(GamesAtAnyRate, InSoccerEachSideScoresAndThePanelCountsTheGoals) {
  pupil.open(routes::soccer, 0s);
  playUntil<SoccerPlayer>([&] { return pupil.sees("00:01:56"); }, 10s);
  pupil.picture("games/soccer-playing");
  playUntil<SoccerPlayer>([&] { return pupil.sees("00:00:00"); }, 121s);
  pupil.wait(1s);
  // "3 : 5" splits into "3 " and " 5"; std::stoi skips the leading space and stops at the trailing
  // one. The computer's goals come first. They are kept here because the result scene is about to
  // replace the panel.
  const std::vector<std::string> goals = MyHelper::split(text("score"), ':');
  std::cout << "computer : pupil = " << text("score") << "\n";
  EXPECT_GT(std::stoi(goals[0]), 0);
  EXPECT_GT(std::stoi(goals[1]), 0);

  pupil.wait(3.3s);
  pupil.picture("games/soccer-result");
  // With 3 goals for the computer and 5 for the pupil this is 50 - 6 = 44.
  EXPECT_EQ(std::stoi(text("final score")), 10 * std::stoi(goals[1]) - 2 * std::stoi(goals[0]));
  EXPECT_GE(pupil.findAll(kStar).size(), 2U);
  pupil.tap("result/b_replay.png");
  pupil.waitFor<Soccer>();
  EXPECT_EQ(text("score"), "0 : 0");
}

TEST_F(Games, ChooserPictures) {
  atEveryShape([this] {
    launch();
    pupil.tap("mainmenu/b_mainGame.png");
    pupil.waitFor<PilihBermain>();
    pupil.wait(1s);
    pupil.picture("games/chooser");
    pupil.tap("game/game1.png");
    pupil.waitFor<Basket>();
    // The finger is put down and moved but not lifted, so the picture shows the aim before the
    // throw.
    pupil.touch(0, TouchPhase::began, {700, 500});
    pupil.touch(0, TouchPhase::moved, {900, 230});
    pupil.picture("games/basketball-aiming");
  });
}

TEST_F(Games, ABackKeyHeldWhileAGameOpensLeavesItOpen) {
  launch();
  Director& director = runtime().director();
  for (const char* game :
       {"game/game1.png", "game/game2.png", "game/game3.png", "game/game4.png"}) {
    SCOPED_TRACE(game);
    goBy<PilihBermain>("mainmenu/b_mainGame.png");
    pupil.tap(game);
    director.pressKey(Key::back);
    pupil.wait(3s);
    director.releaseKey(Key::back);
    pupil.wait(2s);
    // On neither menu means still in the game. The separate back press that follows must work as
    // usual and brings the loop to the main menu, where the next round starts.
    EXPECT_FALSE(pupil.isOn<MainMenu>());
    EXPECT_FALSE(pupil.isOn<PilihBermain>());
    pupil.back();
    arriveAt<MainMenu>();
  }
}

TEST_F(Games, NoFrameIsDrawnOfOneShapeIntoAWindowOfTheOther) {
  const auto isWide = [](Size size) { return size.width > size.height; };
  atEveryShape([&] {
    launch();
    int drawn = 0;
    int askew = 0;
    device.watchWindow = [&](bool wasDrawn) {
      drawn += wasDrawn ? 1 : 0;
      // Frames that were not drawn are left out, so the window may turn while the scene is still
      // of the other shape as long as nothing is shown.
      if (wasDrawn && isWide(runtime().director().area()) != isWide(device.window())) ++askew;
    };
    for (const char* game : {"game/game1.png", "game/game4.png"}) {
      SCOPED_TRACE(game);
      goBy<PilihBermain>("mainmenu/b_mainGame.png");
      pupil.tap(game);
      pupil.wait(2s);
      EXPECT_TRUE(isWide(device.window()));
      pupil.back();
      arriveAt<MainMenu>();
      EXPECT_FALSE(isWide(device.window()));
    }
    // The callback refers to the local counters and must be gone before they are.
    device.watchWindow = nullptr;
    // Without this the test would also pass if nothing had been drawn at all.
    EXPECT_GT(drawn, 100);
    EXPECT_EQ(askew, 0);
  });
}

TEST_F(Games, DoubleTapsLeaveTheDeviceTurnedTheRightWay) {
  launch();
  for (const char* game : {"game/game1.png", "game/game4.png"}) {
    pupil.open(routes::gameChooser);
    // Worked out before the first tap, because the row may no longer be there to look up for the
    // second.
    const Vec2 row = Pupil::centreOf(pupil.find(game));
    pupil.tapAt(row);
    pupil.tapAt(row);
    pupil.wait(1.1s);
    EXPECT_TRUE(isLandscape());
    EXPECT_THAT(device.host.calls, Contains("ChangeOrientation(0)"));

    pupil.back();
    pupil.back();
    pupil.waitFor<MainMenu>();
    EXPECT_EQ(pupil.screen().size(), kDesignShape.frame);
    EXPECT_THAT(device.host.calls, Contains("ChangeOrientation(1)"));
    // Otherwise the next round could be satisfied by calls left over from this one.
    device.host.calls.clear();
  }
}

TEST_F(Games, AThrowFliesTheSameAtAnyFrameRateAndALongFrameSkipsNothing) {
  launch();
  const auto ballAfter = [&](const std::vector<Seconds>& frames) {
    pupil.open(routes::basketball);
    pupil.touch(0, TouchPhase::began, {600, 600});
    pupil.touch(0, TouchPhase::ended, {850, 320});
    // Feeds the frame lengths straight to the device, so the pupil's own frameTime plays no part
    // in the flight.
    for (const Seconds dt : frames) device.frame(dt);
    return pupil.find("ball").position();
  };
  // Two seconds of flight, as are 60 frames at 30 and 240 at 120. The positions must be equal to
  // the last bit, not merely close.
  const Vec2 usual = ballAfter(std::vector(120, Seconds(1) / 60));
  EXPECT_EQ(ballAfter(std::vector(60, Seconds(1) / 30)), usual);
  EXPECT_EQ(ballAfter(std::vector(240, Seconds(1) / 120)), usual);

  // 114 frames make 1.9 s, and the 5 s frame may add no more than 0.1 s, or six frames' worth, to
  // reach the same 2 s.
  std::vector<Seconds> stuttering(114, Seconds(1) / 60);
  stuttering.insert(stuttering.begin() + 50, 5s);
  EXPECT_EQ(ballAfter(stuttering), usual);
}

TEST_F(Games, DoingNothingLosesBasketballAndSoccer) {
  launch();
  // Coarse frames keep the long waits cheap: 96 s takes 960 of them.
  pupil.frameTime = 0.1s;
  pupil.open(routes::basketball, 96s);
  EXPECT_EQ(text("final score"), "0");
  EXPECT_FALSE(pupil.sees(kStar));

  pupil.open(routes::soccer, 126s);
  // Without a goal of the pupil's the score is -2 for each of the computer's, so zero at best.
  EXPECT_LE(std::stoi(text("final score")), 0);
  EXPECT_EQ(pupil.findAll(kStar).size(), 1U);
}

TEST_F(Games, TheSquirrelRestsOnTheBottomUntilTheNextTap) {
  launch();
  pupil.open(routes::squirrelGame);
  pupil.tap("birdclimb/play.png");
  pupil.wait(10s);
  EXPECT_NEAR(pupil.find("bird").position().y, 45, 10);
  pupil.tapAt({50, 300});
  pupil.wait(0.8s);
  EXPECT_NEAR(pupil.find("bird").position().y, 45 + 326, 12);
}

TEST_F(Games, SoccerTakesSeveralFingersAtOnce) {
  launch();
  pupil.open(routes::soccer);
  const Node& player = pupil.find("soccer/player1.png");
  const Vec2 start = player.position();
  pupil.touch(0, TouchPhase::began, pupil.find("soccer/b_kiri.png").position());
  pupil.touch(1, TouchPhase::began, pupil.find("soccer/b_sundul.png").position());
  pupil.touch(1, TouchPhase::ended, pupil.find("soccer/b_sundul.png").position());
  pupil.wait(0.5s);
  // 150 in half a second is a speed of 300 a second, reached while the other finger makes the
  // player jump.
  EXPECT_NEAR(player.position().x, start.x - 150, 5);
  EXPECT_NEAR(player.position().y, start.y + 127, 5);

  // Slides across without lifting, so the arrow must change under a moving finger. In 0.3 s the
  // player comes back 90, from -150 to -60.
  pupil.touch(0, TouchPhase::moved, pupil.find("soccer/b_kanan.png").position());
  pupil.wait(0.3s);
  EXPECT_NEAR(player.position().x, start.x - 60, 5);
}

TEST_F(Games, WithoutOutlinesThePicturesBoxesStandIn) {
  // One outline whose three points lack coordinates, and none for the other pictures. Both games
  // still have to run, and the bee still has to hit something.
  device.install("data.json",
                 R"({"rigidBodies": [{"name": "player1", "polygons": [[{}, {}, {}]]}]})");
  launch();
  pupil.open(routes::soccer, 5s);
  pupil.open(routes::beeGame);
  pupil.tapAt({100, 100});
  pupil.wait(4s);
  EXPECT_TRUE(pupil.canTap("flappy/play.png"));
}

}  // namespace
}  // namespace lumora::test
