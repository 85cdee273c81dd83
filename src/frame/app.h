#pragma once

#include "platform/host/application.h"

namespace lumora {

/// The start-up entry: a host calls it once, before it opens a window. The application object is
/// new, and lives until the next call or the end of the process.
Application& startUp();

}  // namespace lumora
