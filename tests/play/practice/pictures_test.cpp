/*
 * Walks through the practice screens from the class hub to the promotion and takes a picture at
 * each stop, at every window shape. Each stop builds on the state left by the one before.
 */
#include "frame/entry_points.h"
#include "frame/scene_native_ads.h"
#include "play/practice/practice_test.h"
#include "practice/level.h"

namespace lumora::test {
namespace {

// With the shipped questions, whose answers go by their codes: "0" is the right one.
TEST_F(Practice, Pictures) {
  atEveryShape([this] {
    launch();
    pupil.open(routes::classHub);
    pupil.picture("practice-hub");
    pupil.tap("stage/paket1.png");
    settleOn<Level>();
    pupil.picture("practice-levels");

    openQuestion(0);
    // Answers questions 1 to 5, so the grid shows answered ones beside others, and "6" below is
    // the first one not yet answered.
    for (int question = 0; question < 5; ++question) tapAndWait("0", 1.9s);
    pupil.open(routes::questionGrid);
    pupil.picture("practice-grid");
    pupil.tap("6");
    settleOn<Bermain>();
    pupil.picture("practice-question");

    tapAndWait("1");
    pupil.picture("practice-wrong");
    pupil.wait(1s);
    tapAndWait(kRemoveTwo);
    pupil.picture("practice-hint");
    tapAndWait("Ya");
    tapAndWait("0");
    pupil.picture("practice-right");
    pupil.wait(2s);

    pupil.find("bermain/hint4.png").setEnabled(true);
    tapAndWait("bermain/hint4.png");
    pupil.tap("hint/like.png");
    pupil.picture("practice-more-hints");
    entry::callAddHintAmount();
    pupil.frame();
    pupil.picture("practice-reward");

    // With a single life left, one wrong answer is enough to bring up the game over.
    settings().set("nyawa", 1);
    openQuestion(7);
    tapAndWait("1", 2.1s);
    pupil.picture("practice-game-over");

    pupil.open(SceneNativeAds::createScene);
    pupil.picture("practice-promotion");
  });
}

}  // namespace
}  // namespace lumora::test
