#pragma once

#include "frame/dialog.h"

namespace lumora {

/// The practice screen's yes-or-no question, before a hint and after the last life.
class PracticeDialog : public ConfirmDialog {
 public:
  PracticeDialog(std::function<void()> yaClick, std::function<void()> tidakClick);
};

inline constexpr Dialog::Shade kPracticeShade{.opacity = 125};

/// Marks a button with which the host may show an advertisement.
void addAdsTag(Button& button);

}  // namespace lumora
