/*
 * Shows a large picture button for a promotion, a line of thanks and a button that goes on.
 * Tapping the promotion opens a web address built from the configured host and key, and does not
 * change the screen. Going on, by the button or the back key, leads to the practice.
 */
#include "frame/scene_native_ads.h"

#include "frame/addresses.h"
#include "frame/admob_helper.h"
#include "frame/backdrop.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/routes.h"
#include "frame/sounds.h"
#include "platform/audio/audio.h"
#include "platform/ui/button.h"

namespace lumora {
namespace {

constexpr float kContinueHeight = 250;
constexpr float kThanksDepth = 200;
constexpr TextStyle kThanks{
    .font = kTitleFont, .size = 48, .color = kBlack, .wrapWidth = 600, .align = Align::centre};

}  // namespace

SceneNativeAds::SceneNativeAds() {
  // Effects still sounding from the screen before are cut off here.
  audio().stopEffects();
  AdmobHelper::setScreenName("[SCENE] Tampil Iklan Native Ads Large");
  add<Backdrop>({});
  popIn(add<Button>({.at = Vec2{width() / 2, kContinueHeight}},
                    ButtonLook{"bermain/b_lanjut1.png", "bermain/b_lanjut2.png"}, mainclick),
        1s);
  // Measured down from the top, while the button's height is measured up from the bottom.
  add<Label>({.at = Vec2{width() / 2, height() - kThanksDepth}},
             "Iklan ini membantu kami untuk terus mengupdate aplikasi ini", kThanks);
  add<Button>({.at = size().centre()},
              ButtonLook{"ads/nativeads_large.png", "ads/nativeads_large.png"}, adsclick);
}

void SceneNativeAds::mainclick() {
  playTap();
  AdmobHelper::showBannerAd();
  goTo([] { return routes::practice(""); }, Transition::slideFromLeft(0.2s));
}

void SceneNativeAds::adsclick() {
  AdmobHelper::openIntentURL("https://" + addresses().promotionHost + "/api/?act=promotion&key=" +
                             addresses().promotionKey + "&ref=lumoraunsd");
}

}  // namespace lumora
