// A seed replays the same inputs; only the moment at which the server's answers arrive is real.
// For a long run:
//
//   LUMORA_SEED=7 LUMORA_INPUTS=100000 build/asan/play_tests --gtest_filter='RandomPlay.*'
//
// Under the thread sanitizer a long run also needs TSAN_OPTIONS=detect_deadlocks=0. It misses some
// of Mesa's unlocks at every restart, and gives up once it believes that 64 locks are held.

#include "frame/catalogue.h"
#include "frame/keys.h"
#include "frame/my_helper.h"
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
};

TEST_F(RandomPlay, NeverCrashesGetsStuckOrLosesTrack) {
  constexpr long kInputsPerDevice = 5000;
  const std::array shapes{kDesignShape, kTallShape, kWideShape};
  const long wanted = numberFromEnvironment("LUMORA_INPUTS", 3000);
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
  std::cout << restless.inputs() << " inputs reached " << testing::PrintToString(restless.reached())
            << "\n";
}

}  // namespace
}  // namespace lumora::test
