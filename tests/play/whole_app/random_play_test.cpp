// A seed replays the same inputs; only the moment at which the server's answers arrive is real.
// For a long run:
//
//   LUMORA_SEED=7 LUMORA_INPUTS=100000 build/asan/play_tests --gtest_filter='RandomPlay.*'
//
// LUMORA_WATCHED_INPUTS does the same for the play that watches the window.
//
// Under the thread sanitizer a long run also needs TSAN_OPTIONS=detect_deadlocks=0. It misses some
// of Mesa's unlocks at every restart, and gives up once it believes that 64 locks are held.

#include <cstring>

#include "frame/catalogue.h"
#include "frame/keys.h"
#include "frame/my_helper.h"
#include "platform/gfx/image.h"
#include "platform/scene/director.h"
#include "platform/storage/files.h"
#include "play/whole_app/restless_pupil.h"
#include "play/whole_app/whole_app.h"

namespace lumora::test {
namespace {

class RandomPlay : public AppTest {
 protected:
  static testing::AssertionResult tableAgreesWithStore() {
    const Catalogue catalogue = readCatalogue(runtime().files());
    const ProgressTable& table = MyHelper::data_score;
    for (int stage = 0; stage < std::ssize(table); ++stage) {
      for (int level = 0; level < std::ssize(table[stage]); ++level) {
        for (int question = 0; question < std::ssize(table[stage][level]); ++question) {
          const std::string key = keys::DoneKey(catalogue.at(stage).key, level, question);
          if (table[stage][level][question] != settings().getInt(key)) {
            return testing::AssertionFailure() << "the table differs from " << key;
          }
        }
      }
    }
    return testing::AssertionSuccess();
  }

  /// Plays `wanted` inputs, on a new device of another shape after every few thousand.
  void playAtRandom(long wanted) {
    constexpr long kInputsPerDevice = 5000;
    const std::array shapes{kDesignShape, kTallShape, kWideShape};
    device.seed = numberFromEnvironment("LUMORA_SEED", 1);

    TestServer server(servedFiles());
    server.failAtRandom(0.1, device.seed);
    useServer(server.url());
    RestlessPupil restless(device, pupil, device.seed);

    for (long devices = 0; restless.inputs() < wanted;) {
      // A new device now and then brings the update and the first installations back.
      if (restless.inputs() >= devices * kInputsPerDevice) {
        device.wipe();
        device.shape = shapes[devices++ % shapes.size()];
        launch();
      }
      MyHelper::isOnline = true;
      restless.burst(wanted - restless.inputs());

      SCOPED_TRACE("after input " + std::to_string(restless.inputs()));
      ASSERT_TRUE(restless.walkHome());
      ASSERT_TRUE(tableAgreesWithStore());
      device.sounds.clear();
      device.host.calls.clear();
    }
    std::cout << restless.inputs() << " inputs reached "
              << testing::PrintToString(restless.reached()) << "\n";
  }
};

/// After every frame that the window was not given, because it was like the last, compares what
/// the window shows with a full redraw of that frame. A frame that was drawn is such a redraw.
class WindowWatch {
 public:
  explicit WindowWatch(Device& device) : device_(device) {
    device.watchWindow = [this](bool drawn) { check(drawn); };
  }
  ~WindowWatch() { device_.watchWindow = nullptr; }
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

  long frames() const { return frames_; }
  long undrawn() const { return undrawn_; }
  long stale() const { return stale_; }

 private:
  void check(bool drawn) {
    ++frames_;
    if (drawn) return;
    ++undrawn_;
    const Size window = device_.window();
    runtime().readWindow(window, shown_);
    runtime().redrawWindow();
    device_.draw();
    runtime().readWindow(window, redrawn_);
    // As one block of memory: a sanitizer would follow a comparison pixel by pixel.
    const std::size_t bytes = shown_.pixels.size() * sizeof(Pixel);
    if (std::memcmp(shown_.pixels.data(), redrawn_.pixels.data(), bytes) == 0) return;

    if (stale_++ == 0) {
      const Scene& screen = *runtime().director().scene();
      ADD_FAILURE() << "frame " << frames_ << " on " << typeid(screen).name()
                    << " left the window stale; see build/screens/failed/stale-*.png";
      save(shown_, "stale-shown");
      save(redrawn_, "stale-redrawn");
    }
  }

  static void save(Image image, const std::string& name) {
    // The window's rows come bottom first.
    for (int row = 0; row < image.height / 2; ++row) {
      std::swap_ranges(&image.at(0, row), &image.at(0, row) + image.width,
                       &image.at(0, image.height - 1 - row));
    }
    writeFileAtomically(programDirectory().parent_path() / "screens/failed" / (name + ".png"),
                        encodePng(image));
  }

  Device& device_;
  Image shown_;
  Image redrawn_;
  long frames_ = 0;
  long undrawn_ = 0;
  long stale_ = 0;
};

TEST_F(RandomPlay, NeverCrashesGetsStuckOrLosesTrack) {
  playAtRandom(numberFromEnvironment("LUMORA_INPUTS", 3000));
}

// Through the frame path of the desktop, and so slower: every frame reaches GL, which a sanitizer
// slows down tenfold.
TEST_F(RandomPlay, TheWindowNeverShowsAStalePicture) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  constexpr long kInputs = 150;
#else
  constexpr long kInputs = 600;
#endif
  const WindowWatch watch(device);
  playAtRandom(numberFromEnvironment("LUMORA_WATCHED_INPUTS", kInputs));
  EXPECT_EQ(watch.stale(), 0);
  std::cout << watch.undrawn() << " of " << watch.frames() << " frames were not drawn again\n";
}

}  // namespace
}  // namespace lumora::test
