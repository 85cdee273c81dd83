/*
 * Hands the online probe elapsed time by hand and reads the shared flag back once its requests
 * have settled.
 */
#include "desktop/online_probe.h"

#include "play/packets/packets_test.h"

namespace lumora::test {
namespace {

using Online = PacketsTest;

TEST_F(Online, TheDesktopIsOnlineWhileTheStoreAnswers) {
  MyHelper::isOnline = false;
  desktop::OnlineProbe probe(runtime().http());
  const auto after = [&](Seconds time) {
    probe.advance(time);
    settle();
    return MyHelper::isOnline.load();
  };

  EXPECT_TRUE(after(0s));
  EXPECT_TRUE(after(1s));
  // One second later the earlier answer still stands, so nothing new is asked.
  EXPECT_EQ(store.requests().size(), 1);
  store.stop();
  EXPECT_FALSE(after(60s));
}

}  // namespace
}  // namespace lumora::test
