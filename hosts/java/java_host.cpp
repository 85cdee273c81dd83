/*
 * Lets the app call static Java methods by name and signature, and converts text between UTF-8 and
 * Java's UTF-16. `call` wraps `invoke` in a local reference frame and turns any Java exception
 * into nullopt. `invoke` may therefore return early with an exception pending, and relies on
 * `call` to clear it.
 */
#include "java/java_host.h"

#include <utf8.h>

#include <array>
#include <cstring>
#include <vector>

#include "platform/core/log.h"
#include "platform/text/characters.h"

namespace lumora::java {
namespace {

/// Room for the texts of one call.
constexpr jint kLocalReferences = 8;

bool isLeadSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}

bool isTrailSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

}  // namespace

// Invalid bytes are replaced first, because the unchecked conversion trusts its input. The length
// counts UTF-16 units, so an emoji outside the basic plane counts as two.
jstring toJava(JNIEnv* env, std::string_view text) {
  const std::string valid = utf8::replace_invalid(text);
  std::vector<jchar> units;
  utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv* env, jstring text) {
  if (text == nullptr) return {};
  std::vector<jchar> units(env->GetStringLength(text));
  env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

  // A Java string may hold half of a pair, which UTF-8 cannot.
  for (std::size_t at = 0; at < units.size(); ++at) {
    // A whole pair is skipped as one. In D83D DE00 both units stay; in D83D 0041 the first is
    // replaced and the letter is kept.
    if (isLeadSurrogate(units[at]) && at + 1 < units.size() && isTrailSurrogate(units[at + 1])) {
      ++at;
    } else if (isLeadSurrogate(units[at]) || isTrailSurrogate(units[at])) {
      units[at] = kReplacementCharacter;
    }
  }
  std::string result;
  utf8::unchecked::utf16to8(units.begin(), units.end(), std::back_inserter(result));
  return result;
}

std::optional<HostValue> JavaHost::call(const char* method, const char* signature,
                                        std::span<const HostValue> arguments) {
  // The frame loop never returns to Java, so nothing else would release a call's references.
  const bool framed = env_->PushLocalFrame(kLocalReferences) == JNI_OK;
  auto result = framed ? invoke(method, signature, arguments) : std::nullopt;
  // Also covers a failed push of the frame, which leaves an OutOfMemoryError pending. Whatever
  // `invoke` returned is dropped, since the value of a call that threw means nothing.
  if (threw()) {
    env_->ExceptionClear();
    result.reset();
    debugLog("The host did not answer %s", method);
  }
  // Nothing has to outlive the frame, as text results are already copied into a std::string.
  if (framed) env_->PopLocalFrame(nullptr);
  return result;
}

std::optional<HostValue> JavaHost::invoke(const char* method, const char* signature,
                                          std::span<const HostValue> arguments) {
  // A failed lookup leaves a NoSuchMethodError pending, besides returning null.
  jmethodID id = env_->GetStaticMethodID(activity_, method, signature);
  if (id == nullptr) return std::nullopt;

  std::vector<jvalue> values;
  for (const HostValue& argument : arguments) {
    const auto* text = std::get_if<std::string>(&argument);
    values.push_back(text != nullptr ? jvalue{.l = toJava(env_, *text)}
                                     : jvalue{.i = std::get<int>(argument)});
    if (threw()) return std::nullopt;
  }

  // The character after the bracket is the return type: "(Ljava/lang/String;)V" gives 'V'. Types
  // without a case of their own are read as a String, so a signature returning another object or a
  // float must not be passed.
  switch (std::strchr(signature, ')')[1]) {
    case 'V':
      env_->CallStaticVoidMethodA(activity_, id, values.data());
      return HostValue();
    case 'Z':
      return env_->CallStaticBooleanMethodA(activity_, id, values.data()) != JNI_FALSE;
    case 'I':
      return env_->CallStaticIntMethodA(activity_, id, values.data());
    case 'J':
      return std::int64_t{env_->CallStaticLongMethodA(activity_, id, values.data())};
    default:
      jobject text = env_->CallStaticObjectMethodA(activity_, id, values.data());
      // Checked before the conversion, because JNI's string functions must not be called while an
      // exception is pending.
      if (threw()) return std::nullopt;
      return fromJava(env_, static_cast<jstring>(text));
  }
}

void JavaHost::openUrl(const std::string& url) {
  call("OpenIntentURL", "(Ljava/lang/String;)V", std::array{HostValue(url)});
}

}  // namespace lumora::java
