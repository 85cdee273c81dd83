#include "minigames/orientation.h"

#include "frame/admob_helper.h"
#include "frame/look.h"
#include "frame/my_helper.h"
#include "frame/routes.h"
#include "platform/core/log.h"
#include "platform/runtime.h"
#include "platform/scene/director.h"
#include "platform/scene/view.h"

namespace lumora {
namespace {

/// The last way that the device was asked to turn.
AdmobHelper::Orientation asked = AdmobHelper::kPortrait;

void turn(Size design, AdmobHelper::Orientation orientation) {
  runtime().view().setDesignSize(design);
  MyHelper::SetDesignResolutionSize(design);
  asked = orientation;
  // The screen before stays in view for the first half of a fade, and the device turns with the
  // picture, so that no frame is drawn of one shape into a window of the other.
  runtime().director().onceOrientedAs(design, [orientation] {
    if (orientation == asked) AdmobHelper::ChangeOrientation(orientation);
  });
}

}  // namespace

void turnToLandscape() {
  turn({kPortraitDesign.height, kPortraitDesign.width}, AdmobHelper::kLandscape);
  const Size visible = runtime().view().visibleSize();
  debugLog("Visible Size = %f, %f", visible.width, visible.height);
}

ScenePtr mainMenuInPortrait() {
  turn(kPortraitDesign, AdmobHelper::kPortrait);
  return routes::mainMenu();
}

}  // namespace lumora
