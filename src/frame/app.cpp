/*
 * Supplies the application object that the host drives. startUp creates it; launch then sets up
 * sound, frame rate, design size, files and messages, and only as its last step goes to the splash
 * screen, so that no screen runs on a half-prepared runtime. Going to the background pauses the
 * runtime and the audio, and coming back resumes both. Failed writes are turned into messages by a
 * handler that launch registers.
 */
#include "frame/app.h"

#include <array>
#include <atomic>

#include "frame/look.h"
#include "frame/routes.h"
#include "frame/screen.h"
#include "frame/sounds.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/main_queue.h"
#include "platform/net/staging_area.h"
#include "platform/scene/director.h"
#include "platform/scene/view.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/message_box.h"

namespace lumora {
namespace {

constexpr float kMusicVolume = 0.3F;

MessageBox::Look messageBoxLook() {
  return {.panel = "hint/kotak.png",
          .bandHeight = 90,
          .title = {.font = kTitleFont, .size = 44},
          .text = {.font = kTitleFont, .size = 36, .color = kBlack},
          .button = {"mainmenu/btn.png", "mainmenu/btn2.png"},
          .buttonText = kButtonText};
}

/// What the pupil is told of a failed write: that storage is full only when it is.
const char* noticeOf(WriteFailure failure) {
  // Without a default, a compiler can warn when a new cause has no case; such a cause would get
  // the general text below.
  switch (failure) {
    case WriteFailure::storageFull:
      return "Kemajuanmu tidak dapat disimpan. Ruang penyimpanan mungkin penuh.";
    case WriteFailure::heldElsewhere:
      return "Kemajuanmu tidak dapat disimpan. Datanya sedang dipakai aplikasi lain.";
    case WriteFailure::readOnly:
      return "Kemajuanmu tidak dapat disimpan. Penyimpanan tidak boleh diubah.";
    case WriteFailure::other:
      break;
  }
  return "Kemajuanmu tidak dapat disimpan. Penyimpanan sedang bermasalah.";
}

/// A full disk fails every write; the pupil needs to hear of each cause only once.
void warnOnceOfFailedWrites(Runtime& runtime) {
  // The handler shares ownership of the flags, so they outlive this function and a copy of the
  // handler would use the same ones. They start out false.
  const auto warned = std::make_shared<std::array<std::atomic<bool>, kWriteFailureCount>>();
  runtime.settings().onWriteFailed([&queue = runtime.mainQueue(), warned](WriteFailure failure) {
    // exchange sets the flag and returns its old value in one step, so of two threads that fail
    // for one cause only one goes on. Two storageFull failures and a readOnly one give two
    // messages. The enum values serve as unchecked indices and have to stay below
    // kWriteFailureCount.
    if ((*warned)[static_cast<size_t>(failure)].exchange(true)) return;
    queue.post(Owner::process(), [failure] { showMessage(noticeOf(failure), "Perhatian"); });
  });
}

class App : public Application {
 public:
  const char* windowTitle() const override { return "Lumora UN SD 2019"; }

  SurfaceAttributes surfaceAttributes() const override {
    return {
        .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
  }

  bool launch(Runtime& runtime) override {
    // Music that is switched off is silenced through its volume.
    runtime.audio().setMusicVolume(isMusicOff() ? 0 : kMusicVolume);
    runtime.setFrameInterval(Seconds(1) / 60);
    runtime.view().setDesignSize(kPortraitDesign);
    // The view and MyHelper are each given the design size, so a change has to reach both.
    MyHelper::SetDesignResolutionSize(kPortraitDesign);
    // Recovery and clean-up come before the writable directory takes precedence in searches, and
    // before a screen can read from it.
    StagingArea::recover(runtime.files(), runtime.settings());
    removePartialFiles(runtime.files().writablePath());
    runtime.files().searchWritableFirst();
    runtime.director().messageBox().setLook(messageBoxLook());
    warnOnceOfFailedWrites(runtime);
    goTo(routes::splash);
    return true;
  }

  void enterBackground(Runtime& runtime) override {
    runtime.pause();
    runtime.audio().pause();
  }

  void enterForeground(Runtime& runtime) override {
    runtime.resume();
    runtime.audio().resume();
  }
};

}  // namespace

Application& startUp() {
  debugLog("main: Lumora is starting");
  static std::unique_ptr<Application> application;
  // A second call destroys the earlier object, so references from the first call end here.
  application = std::make_unique<App>();
  return *application;
}

}  // namespace lumora
