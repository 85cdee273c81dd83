/*
 * Lets automatic players play the mini-games and measures two things: the main thread's time for
 * each frame of real play, and whether memory keeps growing as a game is opened again and again.
 * The first plays all games in one app, one after another; the second gives each game a process of
 * its own, so that what one game loaded cannot hide the growth of the next.
 */
#include "bench.h"
#include "driver/game_players.h"
#include "frame/routes.h"
#include "platform/text/label.h"

namespace lumora::bench {
namespace {

/// The player's thinking is no part of a frame.
template <class Player>
std::vector<double> framesPlayed(Device& device, Pupil& pupil, int count) {
  Player player(pupil);
  std::vector<double> times;
  for (int frame = 0; frame < count; ++frame) {
    player.move();
    // One frame is timed for each move, so the move before it stays outside the clock.
    times.push_back(frameTimes(device, 1).front());
  }
  return times;
}

// Gives false once the replay button shows before the floor is reached. The floor is matched by
// the label's exact text.
bool climbTo(Pupil& pupil, const std::string& floor) {
  pupil.open(routes::squirrelGame);
  pupil.tap("birdclimb/play.png");
  test::SquirrelPlayer player(pupil);
  while (dynamic_cast<Label&>(pupil.find("floor")).text() != floor) {
    if (pupil.sees("birdclimb/replay.png")) return false;
    player.move();
    pupil.frame();
  }
  return true;
}

const Benchmark frames("mini-game frames", [] {
  Device device;
  Pupil pupil(device);
  launch(device, pupil);

  pupil.open(routes::basketball);
  reportFrameBudget("basketball", framesPlayed<test::BasketballPlayer>(device, pupil, 3000));
  pupil.open(routes::soccer);
  reportFrameBudget("soccer", framesPlayed<test::SoccerPlayer>(device, pupil, 3000));
  pupil.open([] { return routes::basketballResult(0, 0, 0); });
  pupil.back();
  pupil.wait(2s);

  pupil.open(routes::beeGame);
  pupil.tapAt({100, 100});
  reportFrameBudget("bee", framesPlayed<test::BeePlayer>(device, pupil, 3000));
  // A climb may end early, so new games are opened until one gets there; that game is then played
  // on below.
  while (!climbTo(pupil, "Floor 40")) {
  }
  reportFrameBudget("squirrel at floor 40", framesPlayed<test::SquirrelPlayer>(device, pupil, 600));
});

const Benchmark replays("mini-game replays", [] {
  const auto growth = [](ScenePtr (*game)()) {
    return measuredApart([game] {
      Device device;
      Pupil pupil(device);
      launch(device, pupil);
      // By then the stock of pictures holds every scene that a round may draw (basketball has two
      // courts), and what grows after that is lost with each replay.
      constexpr int kWarm = 20;
      double warm = 0;
      for (int replay = 1; replay <= kWarm + 40; ++replay) {
        pupil.open(game, 0.5s);
        if (pupil.canTap("birdclimb/play.png")) pupil.tap("birdclimb/play.png");
        for (int tap = 0; tap < 10; ++tap) pupil.drag({300, 700}, {400, 500}, 0.5s);
        device.draw();
        if (replay == kWarm) warm = residentMegabytes();
      }
      // Sixty openings in all, with the reading after the 20th taken off: 300 MB then and 301.5 MB
      // at the end report 1.5.
      return residentMegabytes() - warm;
    });
  };
  report("basketball, memory after 60 over that after 20", growth(routes::basketball), 2, "MB");
  report("bee, memory after 60 over that after 20", growth(routes::beeGame), 2, "MB");
  report("squirrel, memory after 60 over that after 20", growth(routes::squirrelGame), 2, "MB");
  report("soccer, memory after 60 over that after 20", growth(routes::soccer), 2, "MB");
});

}  // namespace
}  // namespace lumora::bench
