#pragma once

#include <jni.h>

#include "platform/host/host.h"

namespace lumora::java {

// JNI's own "UTF" functions use an encoding of their own, which would garble emoji.
jstring toJava(JNIEnv* env, std::string_view text);
/// Null is the empty text.
std::string fromJava(JNIEnv* env, jstring text);

/// Calls the static methods of the host activity, on the thread that made it. A method that is
/// missing or throws counts as lacking, and leaves no exception pending.
class JavaHost : public Host {
 public:
  /// `activity` is the class, and must stay valid for as long as this object is used.
  JavaHost(JNIEnv* env, jclass activity) : env_(env), activity_(activity) {}

  std::optional<HostValue> call(const char* method, const char* signature,
                                std::span<const HostValue> arguments) override;
  void openUrl(const std::string& url) override;

 private:
  std::optional<HostValue> invoke(const char* method, const char* signature,
                                  std::span<const HostValue> arguments);
  bool threw() const { return env_->ExceptionCheck() == JNI_TRUE; }

  JNIEnv* env_;
  jclass activity_;
};

}  // namespace lumora::java
