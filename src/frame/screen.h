#pragma once

#include "frame/my_helper.h"
#include "platform/runtime.h"
#include "platform/scene/scene.h"

namespace lumora {

class Label;

/// What every screen is built on. A screen builds its nodes in its constructor, which throws a
/// DataError when the data that it should show cannot be read.
class Screen : public Scene {
 public:
  void onKeyReleased(Key key) override {
    if (key == Key::back) onBack();
  }

 protected:
  virtual void onBack() {}

  /// Stops the animations of everything on the screen, and with them a leave that was under way.
  void beginLeave() const { MyHelper::StopAllChildAction(*this); }

  static Audio& audio() { return runtime().audio(); }
  static Files& files() { return runtime().files(); }
  static SettingsStore& settings() { return runtime().settings(); }
  static Random& random() { return runtime().random(); }
};

/// Changes the screen at the end of this frame, and leaves `MyHelper::prevScene` as it is.
void goTo(SceneFactory route, Transition transition = {});
/// The same, once `pictures` are decoded on a worker, so that building the next screen holds no
/// frame: the screen stays as it is, taking no input, for the few frames that takes.
void goTo(SceneFactory route, Transition transition, std::vector<std::string> pictures);
/// Changes the screen at the end of this frame, and tells the next one where the pupil came from.
void goTo(SceneFactory route, PrevScene from);
/// Begins to decode `pictures` on the pictures' worker, for the screen that this one is leaving
/// for: building it then decodes none of those that are ready.
void decodeAhead(std::vector<std::string> pictures);

/// The last step of a leave animation.
Action leaveTo(SceneFactory route);
Action leaveTo(SceneFactory route, PrevScene from);

/// Darkens all that `parent` shows so far, for what is added after it to stand out.
Node* addShade(Node& parent);

/// A function, for a background task to call, that has `label` show `text` and a percentage.
std::function<void(int percent)> percentShownOn(Label* label, const char* text);

/// Tells the pupil something in the message box.
void showMessage(std::string text, std::string title);

}  // namespace lumora
