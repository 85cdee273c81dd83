/*
 * Draws small scenes through the runtime and reads pixels back to check how pictures, lists,
 * canvases, rings and text come out. Tests share a fixture that adds a temporary folder to the
 * device's asset roots before the base set-up, so a test can ship its own files. Most pictures are
 * red over blue, so one probed pixel tells both coverage and orientation. Other tests compare
 * sizes, texture versions and what the window drawing returns, to show when work is done again and
 * when it is spared.
 */
#include "frame/backdrop.h"
#include "frame/look.h"
#include "frame/my_helper.h"
#include "platform/core/task_pool.h"
#include "platform/gfx/texture_cache.h"
#include "platform/scene/canvas.h"
#include "platform/scene/color_layer.h"
#include "platform/storage/files.h"
#include "platform/text/label.h"
#include "platform/ui/progress.h"
#include "platform/ui/scroll_view.h"
#include "play/platform/empty_scene_test.h"
#include "support/temporary_directory.h"

namespace lumora::test {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
// Points that nothing covers read as opaque black, so a miss is compared with alpha 255, not 0.
constexpr Pixel kNothing{0, 0, 0, 255};

class Drawing : public EmptySceneTest {
 protected:
  void SetUp() override {
    // Goes in before the base set-up and ahead of the other roots.
    device.assetRoots.insert(device.assetRoots.begin(), shipped.path());
    EmptySceneTest::SetUp();
  }

  /// Puts a file among those that ship with the app.
  void ship(const std::string& relative, std::string_view content) const {
    // A failed ASSERT returns from this helper only, and it compiles only in a function returning
    // void.
    ASSERT_TRUE(writeFileAtomically(shipped.path() / relative, content));
  }

  /// Red above, blue below.
  static Image flag(int side) {
    Image image(side, side);
    // The inner fill returns the position after the last red pixel, where the blue starts. Sides
    // must be even for the colours to meet between rows: side 10 gives 50 red pixels, then 50
    // blue.
    std::fill_n(std::fill_n(image.pixels.begin(), side * side / 2, kRed), side * side / 2, kBlue);
    return image;
  }
  static TexturePtr flagTexture() { return std::make_shared<Texture>(flag(100)); }

  // Scene y grows upwards and image rows downwards, so y 100 is row 1179. This holds only for a
  // drawing 1280 rows high. Each call draws the scene anew, so changes show without running a
  // frame.
  static Pixel pixelAt(int x, int y) { return runtime().drawToImage().at(x, 1279 - y); }

  TemporaryDirectory shipped;
};

TEST_F(Drawing, PicturesStandUprightAndTurnClockwise) {
  auto* sprite = scene().add<Sprite>({.at = Vec2{100, 100}}, flagTexture());
  EXPECT_EQ(pixelAt(100, 140), kRed);
  EXPECT_EQ(pixelAt(100, 60), kBlue);
  sprite->setRotation(90);
  // The sprite spans 50 to 150 both ways; a quarter turn clockwise brings its red top to the
  // right.
  EXPECT_EQ(pixelAt(140, 100), kRed);

  MyHelper::SpriteToGray(sprite);
  EXPECT_EQ(pixelAt(140, 100), (Pixel{76, 76, 76, 255}));
}

TEST_F(Drawing, OpacityReachesChildrenOnlyWhereAskedAndListsClip) {
  auto* list = scene().add<ScrollView>({.at = Vec2{0, 100}, .opacity = 0}, (Size{100, 100}));
  list->content()->add<ColorLayer>({}, Color{255, 0, 0}, (Size{500, 500}));
  // The list spans y 100 to 199, so 199 is its last row and 200 the first that must clip the
  // 500-point layer. The layer shows although the list's own opacity is 0.
  EXPECT_EQ(pixelAt(50, 199), kRed);
  EXPECT_EQ(pixelAt(50, 200), kNothing);
  list->fadeChildrenToo();
  EXPECT_EQ(pixelAt(50, 199), kNothing);
}

TEST_F(Drawing, ACanvasKeepsStampsUntilTheyAreErasedOrCleared) {
  auto* canvas = scene().add<Canvas>({.anchor = anchor::kBottomLeft}, (Size{400, 400}));
  canvas->stamp({flagTexture()}, {100, 100});
  EXPECT_EQ(pixelAt(100, 140), kRed);
  // Centred at y 160, this stamp reaches from 110 to 210: it takes out the red at 140 and leaves
  // the blue at 60.
  canvas->stamp({.picture = flagTexture(), .blend = Blend::erase}, {100, 160});
  EXPECT_EQ(pixelAt(100, 140), kNothing);
  EXPECT_EQ(pixelAt(100, 60), kBlue);
  canvas->clear();
  EXPECT_EQ(pixelAt(100, 60), kNothing);
}

TEST_F(Drawing, ARingFillsClockwiseFromTheTop) {
  // 40 percent is 144 degrees. Clockwise from the top, the probes lie at 45, about 117, 173 and
  // 346 degrees, so only the first two are filled.
  scene().add<ProgressRing>({.at = Vec2{100, 100}}, flagTexture())->setPercent(40);
  EXPECT_EQ(pixelAt(145, 145), kRed);
  EXPECT_EQ(pixelAt(140, 80), kBlue);
  EXPECT_EQ(pixelAt(105, 60), kNothing);
  EXPECT_EQ(pixelAt(90, 140), kNothing);
}

TEST_F(Drawing, BrokenAndAbsurdPicturesAreRefusedAndDownloadsAreNeverDecodedWhole) {
  const std::string png = encodePng(flag(10));
  std::string absurd = png;
  // Bytes 16 to 19 of a PNG hold its width, high byte first, here 65536. The explicit length keeps
  // the zero bytes in the string.
  absurd.replace(16, 4, std::string("\0\1\0\0", 4));
  for (const std::string& bytes : {std::string(), png.substr(0, 40), absurd}) {
    EXPECT_FALSE(decodeImage(bytes));
  }

  TextureCache& cache = runtime().textures();
  device.install("unduhan.png", "bukan gambar");
  EXPECT_FALSE(cache.downloaded("unduhan.png")->claimed);
  device.install("unduhan.png", png);
  // The size that lays a picture out, which its header alone tells, is read again once it changes.
  EXPECT_EQ(cache.claimedSize("unduhan.png"), (Size{10, 10}));
  device.install("unduhan.png", encodePng(flag(20)));
  EXPECT_EQ(cache.claimedSize("unduhan.png"), (Size{20, 20}));
  EXPECT_EQ(cache.downloaded("unduhan.png")->claimed, (Size{20, 20}));

  // The cache decodes only what ships with the app, even where a download shadows it, and leaves
  // the download to be decoded at the size that it is drawn at.
  EXPECT_FALSE(cache.find("unduhan.png"));
  // Loaded before the download of the same name exists, to have the shipped size to compare with.
  // Afterwards claimedSize follows the download while find keeps to the shipped file.
  const Size shippedIcon = cache.find("icon.png")->size();
  device.install("icon.png", png);
  EXPECT_EQ(cache.find("icon.png")->size(), shippedIcon);
  EXPECT_EQ(cache.claimedSize("icon.png"), (Size{10, 10}));
  bool ready = false;
  cache.prepare(runtime().pictureTasks(), {"unduhan.png", "icon.png"}, Owner::process(),
                [&] { ready = true; });
  pupil.waitUntil([&] { return ready; }, "the decoding ahead");
  EXPECT_FALSE(cache.find("unduhan.png"));
  EXPECT_EQ(cache.find("icon.png")->size(), shippedIcon);
}

TEST_F(Drawing, ADecodingAheadThatAFileChangeOvertookIsNotKept) {
  TextureCache& cache = runtime().textures();
  for (const bool forgotten : {false, true}) {
    ship("berubah.png", encodePng(flag(10)));
    // The second pass puts the 10-pixel file back over the 20-pixel one, so what is known of the
    // name must be dropped first.
    runtime().files().invalidate("berubah.png");
    bool ready = false;
    cache.prepare(runtime().pictureTasks(), {"berubah.png"}, Owner::process(),
                  [&] { ready = true; });
    runtime().pictureTasks().waitUntilIdle();  // Decoded; what it found is not yet kept.
    // Replaces the file after the decoding but before its result is taken over. A width of 10
    // below would mean the stale result was kept.
    ship("berubah.png", encodePng(flag(20)));
    if (forgotten) {
      cache.forget("berubah.png");
    } else {
      runtime().files().invalidate("berubah.png");
    }
    pupil.waitUntil([&] { return ready; }, "the decoding ahead");
    EXPECT_EQ(cache.find("berubah.png")->width(), 20) << forgotten;
  }
}

TEST_F(Drawing, APictureIsDecodedAtTheSizeItIsShownAt) {
  Image wide(400, 200);
  for (int y = 0; y < wide.height; ++y) {
    std::fill_n(&wide.at(0, y), 200, kRed);
    std::fill_n(&wide.at(200, y), 200, Pixel{0, 0, 128, 128});  // Half seen, premultiplied.
  }
  const std::string png = encodePng(wide);

  // Each side shrinks on its own and is never enlarged: 4 by 1000 gives 4 by 200. With the third
  // field set the proportions stay, so 400 by 200 within 100 by 100 becomes 100 by 50.
  const std::pair<ShownSize, std::pair<int, int>> sizes[] = {{{4, 2}, {4, 2}},
                                                             {{4, 1000}, {4, 200}},
                                                             {{100, 100, true}, {100, 50}},
                                                             {{1000, 1000}, {400, 200}}};
  for (const auto& [shown, expected] : sizes) {
    const auto image = decodeImage(png, shown);
    ASSERT_TRUE(image);
    EXPECT_EQ(std::pair(image->width, image->height), expected)
        << shown.width << " " << shown.height;
  }
  // Each of the two pixels stands for one single-coloured half, so the colours must come back
  // exact.
  const auto tiny = decodeImage(png, {2, 1});
  EXPECT_EQ(tiny->at(0, 0), kRed);
  EXPECT_EQ(tiny->at(1, 0), (Pixel{0, 0, 128, 128}));
}

TEST_F(Drawing, AFrameLikeTheLastIsNotDrawnAgainButAnyChangeIs) {
  Size window = device.shape.frame;
  auto* sprite = scene().add<Sprite>({.at = Vec2{100, 100}}, flagTexture());
  auto* canvas = scene().add<Canvas>({.anchor = anchor::kBottomLeft}, (Size{400, 400}));
  // The changes add up and their order matters: the canvas is cleared only once it holds stamps,
  // and the new window size stays for the later cases.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a node moves",
       [&] {
         sprite->setPosition({101, 100});
       }},
      {"a tint",
       [&] {
         sprite->setTint({0, 255, 0});
       }},
      {"pixels written", [&] { sprite->texture()->write(0, 0, flag(10)); }},
      {"a stamp",
       [&] {
         canvas->stamp({flagTexture()}, {200, 200});
       }},
      {"another stamp",
       [&] {
         canvas->stamp({flagTexture()}, {200, 210});
       }},
      {"a cleared canvas", [&] { canvas->clear(); }},
      {"another window",
       [&] {
         window = {400, 600};
       }},
      {"an exposed window", [&] { runtime().redrawWindow(); }},
      {"a return from the background",
       [&] {
         device.enterBackground();
         device.enterForeground();
       }},
  };
  ASSERT_TRUE(runtime().drawToWindow(window));
  for (const auto& [change, make] : changes) {
    // The previous draw is the baseline here: the one before the loop, then the one ending each
    // pass.
    EXPECT_FALSE(runtime().drawToWindow(window)) << change;
    make();
    pupil.frame();
    EXPECT_TRUE(runtime().drawToWindow(window)) << change;
  }
}

TEST_F(Drawing, TheBackgroundDriftsByWholePixelsAndOnlyThenIsDrawn) {
  scene().add<Backdrop>({});
  int drawn = 0;
  device.watchWindow = [&](bool wasDrawn) { drawn += wasDrawn ? 1 : 0; };
  pupil.wait(2s);
  // 16 points a second, and a point is a pixel on this screen.
  EXPECT_NEAR(MyHelper::tx, 32, 0.01);
  EXPECT_NEAR(MyHelper::ty, 512 - 32, 0.01);
  // 32 pixels of drift call for about 32 draws; the range leaves some slack.
  EXPECT_GE(drawn, 30);
  EXPECT_LE(drawn, 40);
}

TEST_F(Drawing, SparePicturesAsLargeAsTheScreenStayCachedButLargerOnesDoNot) {
  ship("besar.png", encodePng(Image(1600, 1600)));
  TextureCache& cache = runtime().textures();
  // Only the version leaves the lambda, not the texture, so the test holds no picture in use. An
  // unchanged version means it was not loaded again.
  const auto versionOf = [&](const char* picture) { return cache.find(picture)->version(); };
  const std::uint64_t portrait = versionOf("flappy/bg1a.png");
  const std::uint64_t landscape = versionOf("basket/bg.png");
  const std::uint64_t larger = versionOf("besar.png");
  // Only a picture that has to be loaded makes room for itself.
  versionOf("flappy/bg2a.png");
  EXPECT_EQ(versionOf("flappy/bg1a.png"), portrait);
  EXPECT_EQ(versionOf("basket/bg.png"), landscape);
  // Asked last, because loading it again could make room at the cost of the other two.
  EXPECT_NE(versionOf("besar.png"), larger);
}

TEST_F(Drawing, TextWrapsBetweenWordsAndInsideOverlongOnes) {
  const TextStyle plain{.font = kTextFont, .size = 40};
  TextStyle wrapped = plain;
  // Four letters fit, with one unit to spare for rounding, and five do not; nine therefore break
  // into 4, 4 and 1.
  wrapped.wrapWidth = Label::measure("mmmm", plain).width + 1;
  const float line = Label::measure("m", plain).height;

  const std::pair<const char*, float> cases[] = {
      {"", 1}, {"mmmm", 1}, {"mm   mmm mmm", 3}, {"mmmmmmmmm", 3}, {"m\n\nm", 3}, {"m\n ", 2}};
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(Label::measure(text, wrapped).height, lines * line) << text;
  }
  // Neither byte is valid UTF-8 here, and each one becomes its own replacement character.
  EXPECT_EQ(Label::measure("a\xFF\xC3", plain), Label::measure("a\uFFFD\uFFFD", plain));
  EXPECT_GT(Label::measure("\xFF", plain).width, 0);

  EXPECT_EQ(Label::measure("m\u00a0m", plain), Label::measure("m m", plain));
  EXPECT_EQ(Label::measure("mm m mm m", wrapped).height, 2 * line);
  // The no-break space ties the middle words together, giving "mm", "m mm" and "m", where plain
  // spaces allow "mm m" twice.
  EXPECT_EQ(Label::measure("mm m\u00a0mm m", wrapped).height, 3 * line);
}

}  // namespace
}  // namespace lumora::test
