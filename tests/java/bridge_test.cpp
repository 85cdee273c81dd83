#include <array>
#include <cstdlib>
#include <future>
#include <thread>

#include "frame/addresses.h"
#include "frame/admob_helper.h"
#include "frame/my_helper.h"
#include "frame/routes.h"
#include "java/java_host.h"
#include "platform/gfx/image.h"
#include "platform/net/http_client.h"
#include "platform/runtime.h"
#include "platform/runtime_config.h"
#include "platform/storage/files.h"
#include "play/app_test.h"
#include "support/test_server.h"

namespace lumora::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The app with a real JVM as its host, which checks every use of JNI.
class JavaHostTest : public AppTest {
 protected:
  explicit JavaHostTest(const char* jar) : env(startJvm(jar)) {
    jclass activity = env->FindClass("id/lumora/unsd/HostActivity");
    if (activity == nullptr) {
      env->ExceptionDescribe();
      throw std::runtime_error("the host class does not load");
    }
    device.otherHost = &host.emplace(env, activity);
  }

  ~JavaHostTest() override { device.stop(); }

  static JNIEnv* startJvm(const char* jar) {
    static JNIEnv* started = [jar] {
      // The heap is small, so that references which are never released soon fill it.
      std::array<std::string, 4> words{"-Xcheck:jni", "-Xmx32m",
                                       "-Djava.class.path=" + (programDirectory() / jar).string(),
                                       "-Djava.library.path=" + programDirectory().string()};
      std::vector<JavaVMOption> options;
      options.reserve(words.size());
      for (std::string& word : words) options.push_back({word.data(), nullptr});
      JavaVMInitArgs arguments{JNI_VERSION_1_6, words.size(), options.data(), JNI_FALSE};
      void* created = nullptr;
      if (JNI_CreateJavaVM(&startedVm, &created, &arguments) != JNI_OK) {
        throw std::runtime_error("no JVM");
      }
      std::atexit(destroyJvm);
      return static_cast<JNIEnv*>(created);
    }();
    return started;
  }

  /// Ends the JVM before the process ends. Left running, the JVM's checker of signal handlers
  /// (which -Xcheck:jni starts) goes on comparing each handler with the JVM's own record of it
  /// while the process exits, and the library's static destructors free those records under it:
  /// it then reads freed memory and reports "SIGILL handler modified!" although nobody changed
  /// a handler. Run at exit, this comes before any library is unloaded.
  static void destroyJvm() {
    if (startedVm != nullptr) startedVm->DestroyJavaVM();
    startedVm = nullptr;
  }

  static inline JavaVM* startedVm = nullptr;

  static void tellEverything() {
    AdmobHelper::setScreenName("layar");
    AdmobHelper::ShowAdInterstitial();
    AdmobHelper::hideBannerAd();
    AdmobHelper::showBannerAd();
    AdmobHelper::openIntentURL("url");
    AdmobHelper::showRateReview();
    AdmobHelper::openPublisherPage();
    AdmobHelper::ShowMail();
    AdmobHelper::ShowToast("");
    AdmobHelper::ShareImage("a.png", "lihat");
    AdmobHelper::ChangeOrientation(AdmobHelper::kPortrait);
    AdmobHelper::ShowAdInterstitialDownload("a");
    AdmobHelper::ShowVideoAds("b");
    AdmobHelper::showChartboostAds();
    AdmobHelper::openInstagram("c");
    AdmobHelper::openYoutube();
    AdmobHelper::LogFirebaseEvent("d");
    AdmobHelper::LogFirebaseEventWithParameter("e", "f");
    AdmobHelper::PanggilPermisiReadWriteStorage();
  }

  static auto askEverything() {
    return std::tuple{AdmobHelper::isOnline(),
                      AdmobHelper::IsShowVideoOnGameOver(),
                      AdmobHelper::IsShowMoreInterstitial(),
                      AdmobHelper::isAndroidMHigher(),
                      AdmobHelper::isGotPermissionReadWriteStorage(),
                      AdmobHelper::getFreeSpace(),
                      AdmobHelper::getVersionCode(),
                      AdmobHelper::getVersionName()};
  }

  void expectOnlyDefaults() const {
    tellEverything();
    EXPECT_EQ(askEverything(), decltype(askEverything())());
    EXPECT_FALSE(env->ExceptionCheck());
  }

  JNIEnv* env;
  std::optional<java::JavaHost> host;
};

class FullHost : public JavaHostTest {
 protected:
  FullHost() : JavaHostTest("full_host.jar") {}

  std::vector<std::string> takeCalls() {
    const HostValue calls = host->call("takeCalls", "()Ljava/lang/String;", {}).value();
    return MyHelper::split(std::get<std::string>(calls), '\n');
  }

  void setFailing(bool failing) {
    host->call("setFailing", "(I)V", std::array{HostValue(failing ? 1 : 0)});
  }

  void callFromJavaThread(const std::string& entryPoint) {
    ASSERT_TRUE(host->call("callFromAnotherThread", "(Ljava/lang/String;)V",
                           std::array{HostValue(entryPoint)}));
  }
};

TEST_F(FullHost, EveryWrapperFindsItsMethod) {
  device.start();
  takeCalls();
  tellEverything();
  EXPECT_THAT(
      takeCalls(),
      ElementsAre("trackLayar(layar)", "showAdInterstitial()", "hideBannerAd()", "showBannerAd()",
                  "OpenIntentURL(url)", "ShowRateReview()", "openPublisherPage()", "showMail()",
                  "ShowToast()", "ShareImage(a.png, lihat)", "ChangeOrientation(1)",
                  "showAdInterstitialDownload(a)", "showRewardVideoAds(b)", "showChartboostAds()",
                  "OpenInstagram(c)", "OpenYoutubeChannel()", "LogFirebaseEvent(d)",
                  "LogFirebaseEventWithParameter(e, f)", "PanggilPermisiReadAndWriteStorage()"));
  EXPECT_EQ(askEverything(),
            std::tuple(true, true, true, true, true, 5'000'000'000, 0xF7, "1.0 é 🐝 \uFFFD"));
}

TEST_F(FullHost, AMethodThatThrowsGivesTheDefault) {
  device.start();
  setFailing(true);
  expectOnlyDefaults();
  setFailing(false);
}

TEST_F(FullHost, TextArrivesIntactAndNoCallKeepsAReference) {
  using namespace std::string_literals;
  device.start();
  AdmobHelper::ShowToast("é\0🐝\xFF"s);
  EXPECT_EQ(host->call("lastCallHoldsTheBee", "()Z", {}), HostValue(true));

  takeCalls();
  const std::string large(100'000, 'x');
  for (int call = 0; call < 1000; ++call) {
    AdmobHelper::ShowToast(large);
    ASSERT_EQ(takeCalls().size(), 1U);
  }
}

TEST_F(FullHost, TheEntryPointsAreThereBeforeAndAfterTheLaunch) {
  for (const char* entryPoint :
       {"callHintBox", "callAddHintAmount", "callFailedDialogHint", "callResumeGame"}) {
    callFromJavaThread(entryPoint);
  }
  launch();
  EXPECT_THAT(takeCalls(), Contains("trackLayar([SCENE] MAIN MENU)"));
  callFromJavaThread("callDapetAds");
  EXPECT_TRUE(MyHelper::isOnline);
  callFromJavaThread("callGakDapetAds");
  EXPECT_FALSE(MyHelper::isOnline);
}

TEST_F(FullHost, ASharedPictureArrivesAndAJavaThreadContinuesALostGame) {
  launch();
  settings().set("nyawa", 1);
  pupil.open([] { return routes::practice(""); });
  takeCalls();
  pupil.tap("bermain/share.png");
  pupil.wait(0.1s);
  const std::string picture = std::filesystem::directory_iterator(device.writablePath())->path();
  EXPECT_THAT(takeCalls(), ElementsAre(testing::StartsWith("ShareImage(" + picture)));
  EXPECT_TRUE(decodeImage(readFile(picture).value_or("")));

  pupil.tap("1");  // Answers are named by their codes, and the right one is "0".
  pupil.wait(2.5s);
  ASSERT_TRUE(pupil.sees("Game Over"));
  callFromJavaThread("callResumeGame");
  pupil.wait(1s);
  EXPECT_EQ(pupil.findAll("level/life.png").size(), 5U);
  EXPECT_TRUE(pupil.find("0").reachable());
}

/// The app as a phone runs it: in the library's own frame loop, on a Java thread. It has a process
/// of its own, since a device started there would replace the application that the library holds.
class HostedApp : public FullHost {
 protected:
  /// Runs the app in its real frame loop on a Java thread, as a phone's host does.
  void startApp() {
    ASSERT_TRUE(host->call("startApp", "(Ljava/lang/String;Ljava/lang/String;)V",
                           std::array{HostValue(programDirectory().string()),
                                      HostValue(device.dataDirectory.string())}));
  }

  /// Waits until the app that `startApp` started has done `work` on its main thread.
  static void onTheAppsThread(const std::function<void()>& work) {
    const auto done = std::make_shared<std::atomic<bool>>(false);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // What is posted before the app has its runtime is dropped, so it is posted until it runs.
    while (!*done) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the app is gone");
      Runtime::postFromOutside([done, work] {
        if (*done) return;
        work();
        *done = true;
      });
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
};

TEST_F(HostedApp, AHostThatSaysItIsOnlineKeepsItsPacketsOpenWithoutAStore) {
  // A store that answers every question with a server error: an app that asked it whether it is
  // online would take itself for offline. It also counts what reaches it.
  TestServer store;
  store.fail("store/", TestServer::Fault::kServerError);
  addresses().store = store.url("store/");

  callFromJavaThread("callDapetAds");
  startApp();
  onTheAppsThread([] {});
  // Any question about being online would go out in the app's first frame, ahead of this one,
  // which the app asks in a later frame. Its answer is the moment to look.
  std::promise<void> answered;
  onTheAppsThread([&] {
    runtime().http().send(Owner::process(), {store.url("last")},
                          [&](const HttpResponse& /*response*/) { answered.set_value(); });
  });
  ASSERT_EQ(answered.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);

  bool online = false;
  onTheAppsThread([&] {
    online = MyHelper::isOnline;
    runtime().quit();
  });
  ASSERT_TRUE(host->call("waitForApp", "()V", {}));
  EXPECT_TRUE(online);
  EXPECT_EQ(store.requestsFor("store/"), 0);
  EXPECT_EQ(store.requests().size(), 1U);
}

class BareHost : public JavaHostTest {
 protected:
  BareHost() : JavaHostTest("bare_host.jar") {}
};

TEST_F(BareHost, TheAppRunsAndEveryAnswerIsTheDefault) {
  launch();
  expectOnlyDefaults();
  pupil.back();
  pupil.wait(1s);
  pupil.tap("Review");
  EXPECT_TRUE(runtime().isQuitting());
}

}  // namespace
}  // namespace lumora::test
