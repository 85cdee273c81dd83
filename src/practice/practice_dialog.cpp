#include "practice/practice_dialog.h"

#include "frame/look.h"

namespace lumora {
namespace {

/// Low enough to leave room for the expression picture above it.
constexpr float kRaisedBy = -150;
constexpr TextStyle kAdsText{.font = kTitleFont, .size = 32, .outline = {{110, 100, 34}, 5}};

}  // namespace

PracticeDialog::PracticeDialog(std::function<void()> yaClick, std::function<void()> tidakClick)
    : ConfirmDialog(kRaisedBy, kPracticeShade, std::move(yaClick), std::move(tidakClick)) {
  addAdsTag(*yes());
}

void addAdsTag(Button& button) {
  button.add<Label>({.at = Vec2{button.width(), button.height()}}, "Ads", kAdsText);
}

}  // namespace lumora
