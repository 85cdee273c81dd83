package id.lumora.unsd;

import java.util.concurrent.ConcurrentLinkedDeque;

/** A host with every method. It writes down what it is asked. */
public class HostActivity {
  static {
    System.loadLibrary("lumora");
  }

  static native void runApp(String assetDirectory, String dataDirectory, int width, int height);

  static native void callDapetAds();
  static native void callGakDapetAds();
  static native void callHintBox();
  static native void callAddHintAmount();
  static native void callFailedDialogHint();
  static native void callResumeGame();

  static void trackLayar(String name) { note(name); }
  static void showAdInterstitial() { note(); }
  static void hideBannerAd() { note(); }
  static void showBannerAd() { note(); }
  static void OpenIntentURL(String url) { note(url); }
  static void ShowRateReview() { note(); }
  static void openPublisherPage() { note(); }
  static void showMail() { note(); }
  static void ShowToast(String text) { note(text); }
  static void ShareImage(String path, String message) { note(path, message); }
  static void ChangeOrientation(int orientation) { note("" + orientation); }

  static void showAdInterstitialDownload(String text) { note(text); }
  static void showRewardVideoAds(String text) { note(text); }
  static void showChartboostAds() { note(); }
  static void OpenInstagram(String profile) { note(profile); }
  static void OpenYoutubeChannel() { note(); }
  static void LogFirebaseEvent(String event) { note(event); }
  static void LogFirebaseEventWithParameter(String event, String value) { note(event, value); }
  static void PanggilPermisiReadAndWriteStorage() { note(); }

  static boolean isOnline() { return answer(true); }
  static boolean IsShowVideoOnGameOver() { return answer(true); }
  static boolean IsShowMoreInterstitialAd() { return answer(true); }
  static boolean isAndroidMHigher() { return answer(true); }
  static boolean isGotPermissionReadAndWriteStorage() { return answer(true); }
  static long getFreeSpace() { return answer(5_000_000_000L); }
  static int getVersionCode() { return answer(0x1F7); }
  static String getVersionName() { return answer("1.0 é 🐝 \uD83D"); }

  // What follows is for the tests.

  private static final ConcurrentLinkedDeque<String> calls = new ConcurrentLinkedDeque<>();
  private static boolean failing;

  private static <T> T answer(T value) {
    if (failing) throw new IllegalStateException("failing on request");
    return value;
  }

  private static void note(String... arguments) {
    String method = new Throwable().getStackTrace()[1].getMethodName();
    calls.add(answer(method + "(" + String.join(", ", arguments) + ")"));
  }

  static void setFailing(int value) { failing = value != 0; }

  static boolean lastCallHoldsTheBee() { return calls.getLast().contains("é\u0000🐝"); }

  /** One call to a line. */
  static String takeCalls() {
    String taken = String.join("\n", calls);
    calls.clear();
    return taken;
  }

  static void callFromAnotherThread(String entryPoint) throws InterruptedException {
    Thread thread = new Thread(() -> {
      try {
        HostActivity.class.getDeclaredMethod(entryPoint).invoke(null);
      } catch (ReflectiveOperationException error) {
        System.out.println("WARNING: " + entryPoint + ": " + error.getCause());
      }
    });
    thread.start();
    thread.join();
  }

  private static Thread app;

  /** Runs the app as a real host would, on a thread of its own. */
  static void startApp(String assetDirectory, String dataDirectory) {
    app = new Thread(() -> runApp(assetDirectory, dataDirectory, 270, 600));
    app.start();
  }

  static void waitForApp() throws InterruptedException { app.join(); }

  /** Runs the app until the main menu has reported itself. */
  public static void main(String[] directories) throws InterruptedException {
    startApp(directories[0], directories[1]);
    while (app.isAlive() && !calls.contains("trackLayar([SCENE] MAIN MENU)")) Thread.sleep(100);
    Runtime.getRuntime().halt(app.isAlive() ? 0 : 1);
  }
}
