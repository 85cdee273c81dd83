/*
 * Starts the app under varied conditions and checks what follows: the intro, the main menu and its
 * exit panel, the progress table, the messages about failed saves, and the memory given back.
 * Launch and Menu are both plain aliases of AppTest, so they differ in name only and each test
 * gets a device of its own. Within a test, launching again keeps the device's files, which is how
 * stored settings and installed catalogues are seen to take effect.
 */
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "driver/sample_store.h"
#include "frame/catalogue.h"
#include "frame/entry_points.h"
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/routes.h"
#include "frame/splash.h"
#include "platform/gfx/image.h"
#include "play/app_test.h"
#include "support/held_database.h"
#include "support/small_disk.h"
#include "tryout/hasil_xml.h"

namespace lumora::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Launch = AppTest;

TEST_F(Launch, Pictures) {
  atEveryShape([this] {
    device.start();
    pupil.wait(2s);
    pupil.picture("splash-maker");
    pupil.wait(3s);
    pupil.picture("splash-logo");
    // Brings the total to 7.95 s, shortly before the main menu takes over, so a longer wait could
    // miss the loading picture.
    pupil.wait(2.95s);
    pupil.picture("splash-loading");
    pupil.waitFor<MainMenu>();
    pupil.wait(2s);
    pupil.picture("main-menu");
    pupil.back();
    pupil.wait(1s);
    pupil.picture("main-menu-exit");
    // The second press closes the exit panel, so that the message box is pictured over the bare
    // menu.
    pupil.back();
    pupil.wait(1s);
    showMessage("Data soal tidak dapat dibaca.", "Perhatian");
    pupil.wait(1s);
    pupil.picture("message-box");
  });
}

TEST_F(Launch, TheDesignIsCentredOnEveryShapeOfScreen) {
  // The 768 by 1280 design is scaled by the smaller ratio and the surplus is halved. For 1080 by
  // 1920 the scale is 1080 / 768 = 1.40625, the height 1920 / 1.40625 = 1365.33, and the margin
  // 85.33 / 2 = 42.67. For 1536 by 2048 the scale is 1.6, the width 960 and the margin 96.
  const std::pair<Size, Vec2> cases[] = {
      {{768, 1280}, {0, 0}}, {{1080, 1920}, {0, 42.67F}}, {{1536, 2048}, {96, 0}}};
  for (const auto& [frame, margin] : cases) {
    device.shape.frame = frame;
    device.start();
    EXPECT_NEAR(MyHelper::ToNormal(0, 1280).x, margin.x, 0.01);
    EXPECT_NEAR(MyHelper::ToNormal(0, 1280).y, margin.y, 0.01);
  }
}

TEST_F(Launch, TheIntroTakesItsTimeAndStandsStillInTheBackground) {
  device.start();
  pupil.back();
  pupil.wait(4s);
  device.enterBackground();
  pupil.wait(60s);
  device.enterForeground();
  // A single frame that reports a whole minute must not carry the intro forward by that much. Only
  // 4 s + 3.9 s of play have passed when the splash is still expected, and 8.7 s when the menu is.
  device.frame(60s);
  pupil.wait(3.9s);
  EXPECT_TRUE(pupil.isOn<Splash>());
  pupil.wait(0.8s);
  EXPECT_TRUE(pupil.isOn<MainMenu>());
  EXPECT_THAT(device.sounds, ElementsAre("sound/studio.mp3", "sound/lumora.mp3"));
}

TEST_F(Launch, TheTableMirrorsStoredAnswersAndAMissingFileKeepsItsPlace) {
  installSampleData(device, {{2, 5, 3}, {1}});
  std::filesystem::remove(device.writablePath() / sampleFile(0, 1));
  launch();
  // Marks class 0, level 2, question 1, all counted from 0, which gives {0, 1, 0} in the table.
  // The removed file of level 1 leaves an empty list there, so level 2 keeps its index.
  settings().set("donek0_2_1", true);
  launch();
  EXPECT_EQ(MyHelper::data_score, (ProgressTable{{{0, 0}, {}, {0, 1, 0}}, {{0}}}));
}

TEST_F(Launch, AnUnusableDownloadedCatalogueYieldsToTheBuiltInOne) {
  launch();
  const ProgressTable builtIn = MyHelper::data_score;
  ASSERT_FALSE(builtIn.empty());

  const VariantList withoutKey{VariantMap{{"nama", "x"}, {"soal", VariantList()}}};
  // Broken in three ways: cut off in mid-tag, a map where a list belongs, and an entry that lacks
  // a key.
  for (const std::string& broken :
       {std::string("<plist><arr"), toPropertyList(VariantMap()), toPropertyList(withoutKey)}) {
    device.install(kCatalogueFile, broken);
    launch();
    EXPECT_EQ(MyHelper::data_score, builtIn);
  }

  // A readable catalogue without classes is accepted as it is; having no classes is no reason to
  // fall back.
  installSampleData(device, {});
  launch();
  EXPECT_THAT(MyHelper::data_score, IsEmpty());
}

TEST_F(Launch, AStoreThatCannotBeWrittenIsToldOfOnce) {
  // No directory can be created under /proc, whatever rights the test runs with.
  device.dataDirectory = "/proc/no-such-place";
  launch();
  settings().set(keys::kHints, 7);
  pupil.frame();
  EXPECT_THAT(pupil.message(), StartsWith("Perhatian: Kemajuanmu tidak dapat disimpan."));
  pupil.tap("OK");

  settings().set(keys::kHints, 8);
  pupil.frame();
  EXPECT_EQ(pupil.message(), "");
  // The value is kept for this run although it could not be stored.
  EXPECT_EQ(settings().getInt(keys::kHints), 8);
}

TEST_F(Launch, AFailedWriteIsToldByItsCauseOnceForEach) {
  SmallDisk disk(device.dataDirectory);
  launch();
  {
    // Held only within this scope, so the write after it succeeds. The second failed write inside
    // has the same cause and stays silent, while the full disk later is a new cause and is told.
    const HeldDatabase held(device.dataDirectory / "settings.db");
    settings().set(keys::kHints, 7);
    pupil.frame();
    EXPECT_EQ(pupil.message(),
              "Perhatian: Kemajuanmu tidak dapat disimpan. Datanya sedang dipakai aplikasi lain.");
    pupil.picture("launch/settings-held");
    pupil.tap("OK");
    settings().set(keys::kHints, 8);
    pupil.frame();
    EXPECT_EQ(pupil.message(), "");
  }
  EXPECT_TRUE(settings().set(keys::kHints, 9));

  disk.fill();
  // Larger than what the journal holds already, so that it must grow.
  settings().set("catatan", std::string(256 << 10, 'x'));
  pupil.frame();
  EXPECT_EQ(pupil.message(),
            "Perhatian: Kemajuanmu tidak dapat disimpan. Ruang penyimpanan mungkin penuh.");
  pupil.picture("launch/storage-full");
}

using Menu = AppTest;

TEST_F(Menu, MusicStartsUnlessSwitchedOffButTheVoicesAlwaysPlay) {
  launch();
  EXPECT_TRUE(runtime().audio().isMusicPlaying());

  settings().set(keys::kMusicOff, true);
  device.sounds.clear();
  launch();
  pupil.wait(2s);
  EXPECT_FALSE(runtime().audio().isMusicPlaying());
  EXPECT_THAT(device.sounds, Contains("sound/title.mp3"));
  EXPECT_THAT(device.sounds.back(), StartsWith("sound/subtitle"));
}

TEST_F(Menu, TheExitPanelIgnoresTheBackKeyWhileItMovesAndBlocksTheBranches) {
  launch();
  pupil.back();
  // Pressed while the panel is still coming in. Were it obeyed, the panel would be closed a second
  // later.
  pupil.back();
  pupil.wait(1s);
  EXPECT_TRUE(pupil.canTap("Review"));
  EXPECT_FALSE(pupil.canTap("mainmenu/b_setting.png"));

  pupil.back();
  pupil.wait(1s);
  EXPECT_FALSE(pupil.sees("Review"));
  EXPECT_TRUE(pupil.canTap("mainmenu/b_setting.png"));
  EXPECT_FALSE(runtime().isQuitting());
}

TEST_F(Menu, BothExitButtonsEndTheAppAndOnlyOneAsksForARating) {
  // The button that must not ask for a rating comes first, so its count of 0 holds even if the
  // recorded calls outlast a launch.
  for (const auto& [button, ratings] : {std::pair{"Nanti Saja", 0}, {"Review", 1}}) {
    launch();
    pupil.back();
    pupil.wait(1s);
    pupil.tap(button);
    EXPECT_TRUE(runtime().isQuitting());
    EXPECT_THAT(device.host.calls, Contains("ShowRateReview()").Times(ratings));
  }
}

// The sanitizers bring allocators of their own.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST_F(Menu, WhatAGameTheStoreOrAReviewTookIsGivenBackOnceItIsLeft) {
  const auto resident = [] {
    // The second field of statm is the resident size in pages, so the first is read and
    // overwritten. The result is in MiB: 25600 pages of 4096 bytes make 100.
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages) * static_cast<double>(getpagesize()) / (1 << 20);
  };
  SampleStore store;
  store.stock(12, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
  const auto reviewOfAClass = [] {
    HasilXml result;
    const SoalPlist questions =
        readQuestions(runtime().files(), readClass(runtime().files(), 0).level(2).questionFile);
    for (int index = 0; index < questions.size(); ++index) {
      result.addAnswered(questions.at(index), questions.at(index).answers[0]);
    }
    return routes::review(result.subjectDocument(), "");
  };
  const std::pair<const char*, SceneFactory> visits[] = {{"basketball", routes::basketball},
                                                         {"soccer", routes::soccer},
                                                         {"the store", routes::packetStore},
                                                         {"a review", reviewOfAClass}};
  launch();
  for (const auto& [what, route] : visits) {
    pupil.open(route, 0s);
    pupil.waitForNetwork(1s);
    for (int swipe = 0; swipe < 4; ++swipe) {
      pupil.drag({384, 1000}, {384, 300}, 0.3s, 0.2s);
      // Drawn after each swipe, so that what has scrolled into view is really rendered and takes
      // its memory.
      device.draw();
    }
    pupil.open(routes::mainMenu);
    device.draw();
    // What the C library would still give back is what the app kept for nothing.
    const double kept = resident();
    malloc_trim(0);
    // Memory still in use does not count here, only freed memory that the allocator had held on
    // to, up to 8 MiB for each visit.
    EXPECT_LT(kept - resident(), 8) << what;
  }

  // A buffer of a picture's size, after larger ones have come and gone, lies apart from the heap.
  const std::size_t mapped = mallinfo2().hblkhd;
  const auto picture = std::make_unique<Pixel[]>(512 * 512);
  EXPECT_GE(mallinfo2().hblkhd, mapped + 512 * 512 * sizeof(Pixel));
}
#endif

TEST_F(Menu, TheTitleStandsStillOnlyAfterTheSettings) {
  launch();
  pupil.open(routes::mainMenu, 0s);
  EXPECT_FALSE(pupil.sees("mainmenu/title.png"));

  // Set before the menu is opened, and opened with no wait, since a wait could let the title
  // arrive by its usual entrance.
  MyHelper::prevScene = kFromSettings;
  pupil.open(routes::mainMenu, 0s);
  EXPECT_EQ(pupil.find("mainmenu/title.png").position(), (Vec2{384, 1089}));
}

TEST_F(Menu, WorksWithAHostThatHasNoMethodsAndCallsAtOddMoments) {
  device.host.bare = true;
  // Called before the app is launched; the two calls further down come while the main menu, not a
  // game, is shown, and must leave the hint count unset.
  entry::callResumeGame();
  launch();
  entry::callHintBox();
  entry::callAddHintAmount();
  pupil.back();
  pupil.wait(1s);
  pupil.tap("Review");
  EXPECT_TRUE(runtime().isQuitting());
  EXPECT_FALSE(settings().contains(keys::kHints));
}

}  // namespace
}  // namespace lumora::test
