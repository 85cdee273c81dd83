// The native methods of id.lumora.unsd.HostActivity.

#include "desktop/frame_loop.h"
#include "frame/app.h"
#include "frame/entry_points.h"
#include "java/java_host.h"
#include "platform/runtime.h"

namespace {

// Set when Java loads the library, which comes before it can call `runApp`. It points at what
// `startUp` returned and is not deleted here.
lumora::Application* application = nullptr;

}  // namespace

using namespace lumora;

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* /*vm*/, void* /*reserved*/) {
  application = &startUp();
  return JNI_VERSION_1_6;
}

/// Runs the app on the calling thread, which becomes its main thread, until the app ends.
JNIEXPORT void JNICALL Java_id_lumora_unsd_HostActivity_runApp(JNIEnv* env, jclass activity,
                                                               jstring assetDirectory,
                                                               jstring dataDirectory, jint width,
                                                               jint height) {
  // A C++ exception must not unwind into Java's frames, so it is caught here and raised again as a
  // Java one.
  try {
    if (width <= 0 || height <= 0) throw std::invalid_argument("the screen has no size");
    RuntimeConfig config = desktop::userConfig(java::fromJava(env, assetDirectory));
    // Replaces the desktop's data directory; the asset roots and the seed from `userConfig` stay.
    config.dataDirectory = java::fromJava(env, dataDirectory);

    // The order matters: the runtime refers to the host and the window, and being declared last it
    // is destroyed first.
    desktop::Window window(*application, {static_cast<float>(width), static_cast<float>(height)});
    java::JavaHost host(env, activity);
    Runtime runtime(config, host, window);
    application->launch(runtime);
    desktop::FrameLoop(*application, runtime, window).run();
  } catch (const std::exception& error) {
    // This only marks the exception as pending; Java sees it once this function returns.
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
  }
}

// The name is pasted into the exported symbol and also picks the function in `entry`, so it must
// match the Java method exactly.
#define LUMORA_ENTRY_POINT(name)                                                     \
  JNIEXPORT void JNICALL Java_id_lumora_unsd_HostActivity_##name(JNIEnv*, jobject) { \
    entry::name();                                                                   \
  }

LUMORA_ENTRY_POINT(callDapetAds)
LUMORA_ENTRY_POINT(callGakDapetAds)
LUMORA_ENTRY_POINT(callHintBox)
LUMORA_ENTRY_POINT(callAddHintAmount)
LUMORA_ENTRY_POINT(callFailedDialogHint)
LUMORA_ENTRY_POINT(callResumeGame)

}  // extern "C"
