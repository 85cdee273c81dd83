/*
 * Tests the panel of calculator, scratch pad and formula sheet on a bare scene of its own.
 * openPanel builds that scene, keeps a pointer to the panel, which the scene owns, and slides it
 * in; the panel's two callbacks write to events, so a test can read their order. Drawing is
 * checked by the colour of single pixels.
 */
#include "practice/tools_panel.h"

#include "frame/backdrop.h"
#include "frame/header.h"
#include "frame/my_helper.h"
#include "platform/gfx/image.h"
#include "play/app_test.h"

namespace lumora::test {
namespace {

using testing::Contains;

class Tools : public AppTest {
 protected:
  void openPanel() {
    device.start();
    pupil.open([this] {
      auto scene = std::make_unique<Scene>();
      // The pattern would show up in the pixels that colorAt compares with plain white.
      scene->add<Backdrop>({})->pattern()->setVisible(false);
      panel = scene->add<ToolsPanel>(
          {}, ToolsPanel::Formulas::offered, [this] { events += "opening "; },
          [this] { events += "closed "; });
      panel->help()->setScale(1);
      scene->add<Header>({}, nullptr);
      return scene;
    });
    pupil.tap("bermain/b_help.png");
    pupil.wait(0.5s);
  }

  static Color colorAt(int x, int y) {
    // Points count from the bottom and image rows from the top: y = 700 is row 579.
    const Pixel pixel = runtime().drawToImage().at(x, 1279 - y);
    return {pixel.red, pixel.green, pixel.blue};
  }

  ToolsPanel* panel = nullptr;
  std::string events;
};

TEST_F(Tools, Pictures) {
  atEveryShape([this] {
    openPanel();
    for (const char key : std::string("1234567x89-1000000/8+2.5=")) pupil.tap(std::string(1, key));
    pupil.picture("tools-calculator");
    pupil.tap("bermain/b_coretan");
    pupil.drag({200, 600}, {600, 900});
    pupil.tap("color");
    pupil.wait(0.5s);
    pupil.picture("tools-scratch-pad");
    pupil.tap("bermain/b_rumus");
    pupil.picture("tools-formulas");
  });
}

TEST_F(Tools, ASlideAlwaysRunsToItsEndAndTheSumIsStillThere) {
  openPanel();
  pupil.tap("7");
  pupil.tap("7");
  pupil.tap("bermain/b_exit.png");
  pupil.wait(0.2s);
  // Stops the running actions 0.2 s into the slide, which must reach its end all the same.
  MyHelper::StopAllChildAction(pupil.screen());
  pupil.wait(0.3s);
  EXPECT_FALSE(panel->isShown());

  pupil.tap("bermain/b_help.png");
  pupil.tap("bermain/b_help.png");
  // Neither the second tap nor this call counts while the panel slides in, so events gains a
  // single "opening ".
  panel->closeBantuanClick();
  pupil.wait(1s);
  EXPECT_EQ(events, "opening closed opening ");
  EXPECT_THAT(pupil.texts(), Contains("77"));
  EXPECT_TRUE(pupil.canTap("C"));
}

TEST_F(Tools, ThePadDrawsWithoutGapsInTheChosenColourAndErases) {
  constexpr Color kRed{255, 0, 0};
  openPanel();
  pupil.tap("bermain/b_coretan");
  pupil.tap("color");
  pupil.wait(0.5s);
  pupil.tap(*pupil.find("palette").children()[1]);
  pupil.wait(0.5s);
  // The whole stroke of 600 units happens within one frame, so the pad has to join distant points;
  // x = 333 lies between them.
  pupil.drag({100, 700}, {700, 700}, pupil.frameTime);
  EXPECT_EQ(colorAt(333, 700), kRed);
  EXPECT_EQ(colorAt(333, 713), kWhite);

  pupil.drag({270, 250}, {700, 250});
  pupil.tapAt({333, 800});
  EXPECT_EQ(colorAt(333, 813), kRed) << "the slider widens the pen";

  pupil.tap("bermain/b_penghapus.png");
  // Crosses the red line at x = 333, so the line is gone there but still red at x = 500.
  pupil.drag({333, 600}, {333, 750});
  EXPECT_EQ(colorAt(333, 700), kWhite);
  EXPECT_EQ(colorAt(500, 700), kRed);
  pupil.tap("bermain/b_clear.png");
  EXPECT_EQ(colorAt(500, 700), kWhite);
}

TEST_F(Tools, TheFormulaSheetShowsWhatItCanOfOneTopicAtATime) {
  const auto topic = [](const char* name, VariantList pictures) {
    return VariantMap{{"nama", name}, {"gambar", std::move(pictures)}};
  };
  // A missing picture is skipped and the next one still shown below; a topic without "gambar" is
  // left out.
  device.install("rumus.plist", toPropertyList(VariantList{
                                    topic("Satu", {"icon.png", "hilang.png", "dot.png"}),
                                    VariantMap{{"nama", "Rusak"}}, topic("Dua", {"lumora.png"})}));
  openPanel();
  pupil.tap("bermain/b_rumus");
  EXPECT_GT(pupil.find("icon.png").position().y, pupil.find("dot.png").position().y);
  EXPECT_FALSE(pupil.canTap("Satu"));
  EXPECT_FALSE(pupil.sees("Rusak"));

  pupil.tap("Dua");
  EXPECT_TRUE(pupil.sees("lumora.png"));
  EXPECT_FALSE(pupil.sees("icon.png"));
}

}  // namespace
}  // namespace lumora::test
