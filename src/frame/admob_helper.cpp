/*
 * Forwards calls to methods of the host, found by name and by a signature string in JNI notation.
 * Commands go through tell and drop any returned value; queries go through ask, which turns a
 * missing answer into a default. Both reach the host through runtime(), and nothing is cached, so
 * a query asks the host anew at each call. The compiler cannot check the name and signature
 * strings, and some differ from the C++ names, so renaming a method here must leave its string
 * alone.
 */
#include "frame/admob_helper.h"

#include <array>

#include "platform/core/log.h"
#include "platform/host/host.h"
#include "platform/runtime.h"

namespace lumora {
namespace {

/// False when the host lacks the method.
template <class... Arguments>
bool tell(const char* method, const char* signature, const Arguments&... arguments) {
  // The array takes its length from the argument pack, so a call without arguments passes an empty
  // one.
  const std::array<HostValue, sizeof...(arguments)> values{arguments...};
  return runtime().host().call(method, signature, values).has_value();
}

// An answer of another type than Result counts as none: get_if yields null and the caller gets
// false, 0 or an empty string. Result therefore has to be the exact type the host stores for the
// signature's return type; asking for int where it holds a std::int64_t gives 0 without an error.
template <class Result>
Result ask(const char* method, const char* signature) {
  // Kept in a named variable, since the pointer from get_if points into it until the result is
  // copied.
  const HostValue answer = runtime().host().call(method, signature, {}).value_or(HostValue());
  const Result* result = std::get_if<Result>(&answer);
  return result != nullptr ? *result : Result();
}

}  // namespace

void AdmobHelper::setScreenName(const std::string& name) {
  if (tell("trackLayar", "(Ljava/lang/String;)V", name)) {
    debugLog("Set Screen Name = %s", name.c_str());
  }
}

void AdmobHelper::ChangeOrientation(Orientation orientation) {
  // The host receives the bare number, 0 for landscape and 1 for portrait, so the values of the
  // enum are part of the agreement with it.
  tell("ChangeOrientation", "(I)V", static_cast<int>(orientation));
}

void AdmobHelper::ShowAdInterstitial() {
  tell("showAdInterstitial", "()V");
}

void AdmobHelper::hideBannerAd() {
  tell("hideBannerAd", "()V");
}

void AdmobHelper::showBannerAd() {
  tell("showBannerAd", "()V");
}

void AdmobHelper::openIntentURL(const std::string& url) {
  tell("OpenIntentURL", "(Ljava/lang/String;)V", url);
}

void AdmobHelper::showRateReview() {
  tell("ShowRateReview", "()V");
}

void AdmobHelper::openPublisherPage() {
  tell("openPublisherPage", "()V");
}

void AdmobHelper::ShowMail() {
  tell("showMail", "()V");
}

void AdmobHelper::ShowToast(const std::string& text) {
  tell("ShowToast", "(Ljava/lang/String;)V", text);
}

void AdmobHelper::ShareImage(const std::string& path, const std::string& message) {
  // Both parameters are strings, so the signature would not reveal a swap: the path goes first.
  tell("ShareImage", "(Ljava/lang/String;Ljava/lang/String;)V", path, message);
}

bool AdmobHelper::isOnline() {
  // Asks the host directly and does not touch MyHelper::isOnline, which the entry points set.
  return ask<bool>("isOnline", "()Z");
}

void AdmobHelper::ShowAdInterstitialDownload(const std::string& text) {
  tell("showAdInterstitialDownload", "(Ljava/lang/String;)V", text);
}

void AdmobHelper::ShowVideoAds(const std::string& text) {
  tell("showRewardVideoAds", "(Ljava/lang/String;)V", text);
}

void AdmobHelper::showChartboostAds() {
  tell("showChartboostAds", "()V");
}

bool AdmobHelper::IsShowVideoOnGameOver() {
  return ask<bool>("IsShowVideoOnGameOver", "()Z");
}

bool AdmobHelper::IsShowMoreInterstitial() {
  return ask<bool>("IsShowMoreInterstitialAd", "()Z");
}

std::int64_t AdmobHelper::getFreeSpace() {
  return ask<std::int64_t>("getFreeSpace", "()J");
}

void AdmobHelper::openInstagram(const std::string& profile) {
  tell("OpenInstagram", "(Ljava/lang/String;)V", profile);
}

void AdmobHelper::openYoutube() {
  tell("OpenYoutubeChannel", "()V");
}

void AdmobHelper::LogFirebaseEvent(const std::string& event) {
  tell("LogFirebaseEvent", "(Ljava/lang/String;)V", event);
}

void AdmobHelper::LogFirebaseEventWithParameter(const std::string& event,
                                                const std::string& parameter) {
  tell("LogFirebaseEventWithParameter", "(Ljava/lang/String;Ljava/lang/String;)V", event,
       parameter);
}

void AdmobHelper::PanggilPermisiReadWriteStorage() {
  tell("PanggilPermisiReadAndWriteStorage", "()V");
}

bool AdmobHelper::isAndroidMHigher() {
  return ask<bool>("isAndroidMHigher", "()Z");
}

bool AdmobHelper::isGotPermissionReadWriteStorage() {
  // A false may also mean that the host has no such method.
  return ask<bool>("isGotPermissionReadAndWriteStorage", "()Z");
}

std::string AdmobHelper::getVersionName() {
  return ask<std::string>("getVersionName", "()Ljava/lang/String;");
}

int AdmobHelper::getVersionCode() {
  return static_cast<std::uint8_t>(ask<int>("getVersionCode", "()I"));
}

}  // namespace lumora
