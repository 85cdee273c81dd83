#pragma once

#include "platform/scene/director.h"
#include "play/app_test.h"

namespace lumora::test {

/// The platform on its own: an empty scene to put nodes on.
class EmptySceneTest : public AppTest {
 protected:
  void SetUp() override {
    device.start();
    pupil.open(emptyScene, 0s);
  }

  static ScenePtr emptyScene() { return std::make_unique<Scene>(); }
  static Director& director() { return runtime().director(); }
  static Scene& scene() { return *director().scene(); }
};

}  // namespace lumora::test
