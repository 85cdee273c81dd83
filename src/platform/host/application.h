#pragma once

#include "platform/host/surface.h"

namespace lumora {

class Runtime;

/// What a host asks of the app that it runs.
class Application {
 public:
  virtual ~Application() = default;

  virtual const char* windowTitle() const = 0;
  virtual SurfaceAttributes surfaceAttributes() const = 0;

  /// Runs once, before the first frame.
  virtual bool launch(Runtime& runtime) = 0;
  virtual void enterBackground(Runtime& runtime) = 0;
  virtual void enterForeground(Runtime& runtime) = 0;
};

}  // namespace lumora
