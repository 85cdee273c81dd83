#include <cstdio>

#include "desktop/desktop_host.h"
#include "desktop/frame_loop.h"
#include "frame/app.h"
#include "frame/look.h"
#include "platform/runtime.h"

int main() {
  using namespace lumora;
  try {
    Application& application = startUp();
    desktop::Window window(application, kPortraitDesign);
    desktop::DesktopHost host(window);
    Runtime runtime(desktop::userConfig(programDirectory()), host, window);
    application.launch(runtime);
    desktop::FrameLoop(application, runtime, window).run();
    return 0;
  } catch (const NoGraphics& error) {
    std::fprintf(stderr, "lumora: cannot open a window with OpenGL ES 2: %s\n", error.what());
    return 1;
  }
}
