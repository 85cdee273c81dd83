#include "desktop/frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <typeindex>

#include "desktop/desktop_host.h"
#include "frame/main_menu.h"
#include "minigames/basket.h"
#include "minigames/pilih_bermain.h"
#include "platform/core/task_pool.h"
#include "platform/gfx/image.h"
#include "platform/gfx/renderer.h"
#include "platform/scene/director.h"
#include "platform/storage/files.h"
#include "play/app_test.h"
#include "practice/stage.h"

namespace lumora::test {
namespace {

using desktop::isWide;

using Time = desktop::FrameClock::Time;

constexpr Size kUpright{720, 1200};
constexpr Size kLying{kUpright.height, kUpright.width};
/// Drawing may wait for a window to turn, but not for longer than a pupil could tell.
constexpr Seconds kLongestWait = 0.5s;

/// Time passes only while the frame loop waits for its next frame, by as much as it waits.
class SteppedClock : public desktop::FrameClock {
 public:
  Time now() override { return now_; }
  void sleepUntil(Time due) override {
    now_ = std::max(now_, due);
    if (afterEachWait) afterEachWait();
  }

  std::function<void()> afterEachWait;

 private:
  Time now_;
};

/// A frame as it was drawn into the window.
struct Drawn {
  Time at;
  Size pixels;
  Size area;
  std::type_index screen;
};

Director& director() {
  return runtime().director();
}

/// A window whose window system the test plays: it turns the window when asked, after a while or
/// never, and the user gives it any size.
class PlayedWindow : public desktop::PhoneWindow {
 public:
  explicit PlayedWindow(SteppedClock& clock) : PhoneWindow(false), clock_(clock) {
    clock_.afterEachWait = [this] {
      if (!turn_ || clock_.now() < turn_->first) return;
      resize(turn_->second);
      turn_.reset();
    };
  }

  /// As the window system does it, with the event that it sends.
  void resize(Size points, float density = 1) {
    points_ = points;
    density_ = density;
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&event);
  }

  Size size() const override { return points_; }
  Size pixels() const override { return points_ * density_; }
  void present() override {
    const Scene& screen = *director().scene();
    drawn.push_back({clock_.now(), pixels(), director().area(), typeid(screen)});
  }

  /// How long the window system takes to turn the window; unset, it never does.
  std::optional<Seconds> turnsAfter = 0s;
  struct Ask {
    Time at;
    bool landscape;
  };
  std::vector<Ask> asked;
  std::vector<Drawn> drawn;

 private:
  void askFor(bool landscape) override {
    asked.push_back({clock_.now(), landscape});
    if (!turnsAfter) return;
    const auto after = std::chrono::duration_cast<Time::duration>(*turnsAfter);
    turn_.emplace(clock_.now() + after, landscape ? kLying : kUpright);
  }

  SteppedClock& clock_;
  Size points_ = kUpright;
  float density_ = 1;
  std::optional<std::pair<Time, Size>> turn_;
};

/// The desktop's own frame loop and host, on the test device's screen.
class DesktopFrameLoop : public AppTest {
 protected:
  void SetUp() override {
    device.otherHost = &host_;
    start();
  }

  /// At the main menu, in an upright window that has drawn nothing yet.
  void start() {
    launch();
    // Opens the GL context, and with it the events of the window system.
    runtime().drawToImage();
    window.resize(kUpright);
    window.asked.clear();
    window.drawn.clear();
  }

  void TearDown() override {
    AppTest::TearDown();
    device.stop();
  }

  /// Runs the loop, in frames of the app's own interval, and takes each step once its time has
  /// come; after the last step the app quits.
  void play(const std::vector<std::pair<Seconds, std::function<void()>>>& steps) {
    const Time start = clock_.now();
    std::size_t next = 0;
    desktop::FrameLoop(device.application(), runtime(), window, clock_).run([&](Seconds) {
      for (SDL_Event& event : std::exchange(nextFrame_, {})) SDL_PushEvent(&event);
      for (; next < steps.size() && clock_.now() - start >= steps[next].first; ++next) {
        steps[next].second();
      }
      if (next == steps.size()) runtime().quit();
      // So that a run repeats exactly on a busy machine.
      runtime().tasks().waitUntilIdle();
      runtime().pictureTasks().waitUntilIdle();
    });
  }

  /// With the mouse, where the window shows that control; the button comes up a frame later.
  void click(std::string_view control) {
    const Size area = director().area();
    const Size pixels = window.pixels();
    const Rect shown = letterbox(area, pixels);
    const Vec2 inPicture =
        shown.origin + Pupil::centreOf(pupil.find(control)) * (shown.size.height / area.height);
    const Vec2 at =
        Vec2{inPicture.x, pixels.height - inPicture.y} * (window.size().height / pixels.height);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(at.x);
    event.button.y = static_cast<int>(at.y);
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    nextFrame_.push_back(event);
  }

  void press(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    nextFrame_.push_back(event);
  }

  /// Expects the last frame drawn to show that screen, fitted into the window as it is now, and
  /// keeps a picture of what the window shows.
  template <class Screen>
  void expectShown(const std::string& picture) {
    ASSERT_FALSE(window.drawn.empty());
    const Drawn& last = window.drawn.back();
    EXPECT_EQ(last.screen, typeid(Screen));
    EXPECT_EQ(last.pixels, window.pixels());
    EXPECT_EQ(last.area, director().area());

    Image shown;
    runtime().readWindow(window.pixels(), shown);
    Image upright(shown.width, shown.height);
    for (int y = 0; y < shown.height; ++y) {
      for (int x = 0; x < shown.width; ++x) upright.at(x, y) = shown.at(x, shown.height - 1 - y);
    }
    const auto file = programDirectory().parent_path() / "screens/desktop" / (picture + ".png");
    EXPECT_TRUE(writeFileAtomically(file, encodePng(upright)));
  }

  SteppedClock clock_;
  PlayedWindow window{clock_};

 private:
  desktop::DesktopHost host_{window};
  std::vector<SDL_Event> nextFrame_;
};

TEST_F(DesktopFrameLoop, AWindowThatTheUserMakesWideIsDrawnAndTappedWhereItShowsWhat) {
  Time resized;
  play({{0.1s,
         [&] {
           resized = window.drawn.back().at;
           window.resize({600, 300}, 2);
         }},
        {0.2s,
         [&] {
           ASSERT_GT(window.drawn.back().at, resized);
           expectShown<MainMenu>("wide_main_menu");
           click("mainmenu/btn_mulai.png");
         }},
        {2.5s, [&] { expectShown<Stage>("wide_stage"); }}});
}

TEST_F(DesktopFrameLoop, ALandscapeGameIsDrawnHoweverLateTheWindowTurnsOrIfItNeverDoes) {
  const struct {
    const char* name;
    std::optional<Seconds> turnsAfter;
    /// Once the wait is over, fitted into the window that has yet to turn.
    bool drawsInTheOtherShape;
  } cases[] = {{"in_time", 0.1s, false}, {"late", 2s, true}, {"never", std::nullopt, true}};

  for (const auto& turning : cases) {
    SCOPED_TRACE(turning.name);
    start();
    goBy<PilihBermain>("mainmenu/b_mainGame.png");
    window.turnsAfter = turning.turnsAfter;
    const std::string name = turning.name;
    play({{0s, [&] { click("game/game1.png"); }},
          {4s,
           [&] {
             expectShown<Basket>("game_turned_" + name);
             press(SDLK_ESCAPE);
           }},
          {8s, [&] { expectShown<MainMenu>("back_from_game_turned_" + name); }}});

    ASSERT_EQ(window.asked.size(), 2);
    for (const PlayedWindow::Ask& ask : window.asked) {
      SCOPED_TRACE(ask.landscape ? "to landscape" : "to portrait");
      const auto first = std::ranges::find_if(window.drawn, [&](const Drawn& drawn) {
        return drawn.at >= ask.at && isWide(drawn.area) == ask.landscape;
      });
      ASSERT_NE(first, window.drawn.end());
      EXPECT_LT(first->at - ask.at, kLongestWait);
    }
    EXPECT_EQ(std::ranges::any_of(
                  window.drawn,
                  [](const Drawn& drawn) { return isWide(drawn.area) != isWide(drawn.pixels); }),
              turning.drawsInTheOtherShape);
  }
}

}  // namespace
}  // namespace lumora::test
