#pragma once

#include <cstdint>
#include <string>

namespace lumora {

/// The methods of the host activity. Where the host lacks one, nothing happens and the answer is
/// false, 0 or empty.
class AdmobHelper {
 public:
  enum Orientation { kLandscape = 0, kPortrait = 1 };

  AdmobHelper() = delete;

  static void setScreenName(const std::string& name);
  static void ShowAdInterstitial();
  static void hideBannerAd();
  static void showBannerAd();
  static void openIntentURL(const std::string& url);
  static void showRateReview();
  static void openPublisherPage();
  static void ShowMail();
  static void ShowToast(const std::string& text);
  static void ShareImage(const std::string& path, const std::string& message);
  static void ChangeOrientation(Orientation orientation);

  // Hosts may offer these too; no screen relies on them.
  static bool isOnline();
  static void ShowAdInterstitialDownload(const std::string& text);
  static void ShowVideoAds(const std::string& text);
  static void showChartboostAds();
  static bool IsShowVideoOnGameOver();
  static bool IsShowMoreInterstitial();
  static std::int64_t getFreeSpace();
  static void openInstagram(const std::string& profile);
  static void openYoutube();
  static void LogFirebaseEvent(const std::string& event);
  static void LogFirebaseEventWithParameter(const std::string& event, const std::string& parameter);
  static void PanggilPermisiReadWriteStorage();
  static bool isAndroidMHigher();
  static bool isGotPermissionReadWriteStorage();
  static std::string getVersionName();
  static int getVersionCode();
};

}  // namespace lumora
