#include "minigames/orientation.h"

#include "frame/admob_helper.h"
#include "frame/look.h"
#include "frame/my_helper.h"
#include "frame/routes.h"
#include "platform/core/log.h"
#include "platform/runtime.h"
#include "platform/scene/view.h"

namespace lumora {
namespace {

void turn(Size design, AdmobHelper::Orientation orientation) {
  runtime().view().setDesignSize(design);
  MyHelper::SetDesignResolutionSize(design);
  AdmobHelper::ChangeOrientation(orientation);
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
