#pragma once

#include "platform/scene/scene.h"

namespace lumora {

/// To be called before a landscape screen is built. Asking twice is the same as asking once.
void turnToLandscape();

/// The way out of a landscape screen: restores portrait and builds the main menu.
ScenePtr mainMenuInPortrait();

}  // namespace lumora
