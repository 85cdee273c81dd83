/*
 * Builds two tabs that meet at the middle of the screen and share one callback, which only the tab
 * that is not current is enabled to call.
 */
#include "practice/source_tabs.h"

#include "frame/look.h"
#include "platform/runtime.h"
#include "platform/scene/view.h"

namespace lumora {

SourceTabs::SourceTabs(Tab current, std::function<void()> otherClick) {
  const auto addTab = [&](Tab tab, const std::string& picture, Vec2 anchor) {
    const ButtonLook look{picture + "1.png", picture + "2.png", picture + "2.png"};
    add<Button>({.anchor = anchor}, look, otherClick)->setEnabled(tab != current);
  };
  // Anchored at its bottom right corner, this tab lies left of the node's position, and the other
  // lies right of it.
  addTab(Tab::regular, "paketsoal/b_reguler", anchor::kBottomRight);
  addTab(Tab::packets, "paketsoal/b_paket", anchor::kBottomLeft);
  setPosition({runtime().view().visibleSize().width / 2, kBannerHeight});
}

void SourceTabs::slideAway() {
  run(moveTo(0.5s, {position().x, -tabHeight()}));
}

}  // namespace lumora
