// From the main menu to a question: the hub, the level list and the grid.

#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/scene_native_ads.h"
#include "packets/paket_soal.h"
#include "play/practice/practice_test.h"
#include "practice/level.h"
#include "practice/stage.h"

namespace lumora::test {
namespace {

using testing::Contains;

TEST_F(Practice, TheBackKeyLeadsFromAQuestionAllTheWayHome) {
  pupil.tap("mainmenu/btn_mulai.png");
  settleOn<Stage>();
  pupil.tap("stage/paket1.png");
  settleOn<Level>();
  pupil.tap("Mapel 1");
  settleOn<Soal>();
  pupil.tap("1");
  settleOn<Bermain>();
  // The second subject of the sample data has 45 questions, the first has three.
  EXPECT_TRUE(pupil.sees("Soal 1 dari 45"));
  // The day of play is stored under the key of the class, not of the subject.
  EXPECT_EQ(settings().getString("latestplay_k0"), "03-01-2020");

  pupil.back();
  settleOn<Soal>();
  pupil.back();
  settleOn<Level>();
  pupil.back();
  settleOn<Stage>();
  pupil.back();
  pupil.waitFor<MainMenu>();
}

TEST_F(Practice, TheTabsLeadToThePacketsAndBack) {
  // A static that outlives a screen, so it is set before the hub is opened.
  MyHelper::isOnline = true;
  pupil.open(routes::classHub);
  // The tab of the screen that is already showing does not react.
  EXPECT_FALSE(pupil.canTap("paketsoal/b_reguler1.png"));
  pupil.tap("paketsoal/b_paket1.png");
  settleOn<PaketSoal>();
  pupil.tap("paketsoal/b_reguler1.png");
  pupil.waitFor<Stage>();
}

TEST_F(Practice, TheLastOfManyClassesCanBeScrolledClearOfTheTabs) {
  // 29 classes of one subject with one question each, numbered from 0, so the last is Kelas 28.
  installSampleData(device, std::vector(29, std::vector{1}));
  launch();
  pupil.open(routes::classHub, 3s);
  for (int swipe = 0; swipe < 8; ++swipe) pupil.drag({384, 300}, {384, 1100});
  pupil.wait(2s);

  Node& last = pupil.find("stage/paket1.png");
  const Node& tab = pupil.find("paketsoal/b_paket1.png");
  // At the end of the list the last button rests right on the tabs, neither hidden behind them nor
  // far above.
  EXPECT_NEAR(last.toScreen()(last.box()).bottom(), tab.toScreen()(tab.box()).top(), 1);
  pupil.tapAt(Pupil::centreOf(last));
  settleOn<Level>();
  EXPECT_TRUE(pupil.sees("Kelas 28"));
}

TEST_F(Practice, TheGridTurnsItsPagesByArrowAndBySwipe) {
  // Unlocks the question at index 44, the last of 45; otherwise the tap at the end would meet a
  // lock.
  settings().set(keys::OpenedKey("k0", 1, 44), true);
  MyHelper::level = 1;
  pupil.open(routes::questionGrid, 3s);
  EXPECT_FALSE(pupil.sees("level/b_left.png"));

  tapAndWait("level/b_right.png", 1s);
  EXPECT_TRUE(pupil.sees("LEVEL 2"));
  // A swipe to the left goes forward, as the right arrow does.
  pupil.drag({700, 600}, {100, 600});
  pupil.wait(1s);
  EXPECT_TRUE(pupil.sees("LEVEL 3"));
  // An arrow is missing where there is no page to go to: the left one on the first page, the right
  // one on the last.
  EXPECT_FALSE(pupil.sees("level/b_right.png"));

  pupil.tapAt({384, 1280 - 390 - 150});
  settleOn<Bermain>();
  EXPECT_TRUE(pupil.sees("Soal nomor 45"));
}

TEST_F(Practice, ALockedQuestionNeitherOpensNorSpoilsAChoice) {
  pupil.open(routes::questionGrid);
  tapAndWait(kLocked, 2s);
  // Two seconds are long enough for a screen change to show, so the grid really stayed.
  ASSERT_TRUE(pupil.isOn<Soal>());

  pupil.tap("1");
  // Question 1 has been chosen but has not opened yet; a tap on a lock in between must not replace
  // or cancel it.
  pupil.tap(kLocked);
  settleOn<Bermain>();
  EXPECT_TRUE(pupil.sees("Soal nomor 1"));
}

TEST_F(Practice, AnUnreadableQuestionLeadsBackToTheGridWithProgressKept) {
  // The second question is an empty map, so the failure comes when the card moves on and not when
  // the set is opened.
  device.install(sampleFile(0, 0),
                 toPropertyList(VariantList{sampleQuestions(1)[0], VariantMap{}}));
  openQuestion(0);
  answerRight();

  settleOn<Soal>();
  EXPECT_EQ(pupil.message(), kBadData);
  // The answer given before the failure is still counted.
  EXPECT_EQ(answeredInGrid(), 1);
}

TEST_F(Practice, ThePromotionOpensItsLinkAndGoesOnToAQuestion) {
  pupil.open(SceneNativeAds::createScene);
  pupil.tap("ads/nativeads_large.png");
  // Compares the latest call, so opening the link has to be the last thing the tap asked of the
  // host.
  EXPECT_EQ(device.host.calls.back(),
            "OpenIntentURL(https://promo.example.org/api/"
            "?act=promotion&key=d7c9a2b8f4e6a1c3b5d7e9f2a4c6b8&ref=lumoraunsd)");

  pupil.tap("bermain/b_lanjut1.png");
  pupil.waitFor<Bermain>();
  EXPECT_THAT(device.host.calls, Contains("showBannerAd()"));
}

}  // namespace
}  // namespace lumora::test
