#include "play/app_test.h"

#include "frame/main_menu.h"

namespace lumora::test {

void AppTest::TearDown() {
  EXPECT_THAT(device.missingAssets(), testing::IsEmpty());
  if (HasFailure() && device.isRunning()) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    pupil.picture(std::string("failed/") + test->test_suite_name() + "." + test->name());
  }
}

void AppTest::launch() {
  device.start();
  pupil.waitFor<MainMenu>();
  pupil.wait(1.5s);
}

void AppTest::atEveryShape(const std::function<void()>& story) {
  for (const Shape& shape : {kDesignShape, kTallShape, kWideShape}) {
    SCOPED_TRACE(std::string("at the shape") + shape.suffix);
    device.wipe();
    device.shape = shape;
    story();
  }
}

}  // namespace lumora::test
