#include <cstdio>

#include "desktop/desktop_host.h"
#include "desktop/frame_loop.h"
#include "desktop/online_probe.h"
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
    // On a phone the host says whether it is online. This program is its own host, and finds out.
    desktop::OnlineProbe probe(runtime.http());
    desktop::FrameLoop(application, runtime, window).run([&](Seconds dt) { probe.advance(dt); });
    return 0;
  } catch (const NoGraphics& error) {
    std::fprintf(stderr, "lumora: cannot open a window with OpenGL ES 2: %s\n", error.what());
    return 1;
  }
}
