/*
 * Carries out the changes of screen and holds small helpers that screens share. The forms of
 * `goTo` all end in the director's `replaceScene`, and differ in whether they first wait for
 * pictures or note the screen that is left.
 */
#include "frame/screen.h"

#include "platform/core/main_queue.h"
#include "platform/gfx/texture_cache.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/director.h"
#include "platform/ui/message_box.h"

namespace lumora {

void goTo(SceneFactory route, Transition transition) {
  runtime().director().replaceScene(std::move(route), transition);
}

void goTo(SceneFactory route, Transition transition, std::vector<std::string> pictures) {
  // Shared, because the callback and the director's check both outlive this call.
  const auto decoded = std::make_shared<bool>(false);
  runtime().textures().prepare(runtime().pictureTasks(), std::move(pictures), Owner::process(),
                               [decoded] { *decoded = true; });
  runtime().director().replaceScene(std::move(route), transition, [decoded] { return *decoded; });
}

void decodeAhead(std::vector<std::string> pictures) {
  runtime().textures().prepare(runtime().pictureTasks(), std::move(pictures), Owner::process(),
                               [] {});
}

void goTo(SceneFactory route, PrevScene from) {
  goTo([route = std::move(route), from] {
    // Set as the next screen is built, not when the change is asked for, so the current screen can
    // read its own value until then.
    MyHelper::prevScene = from;
    return route();
  });
}

Action leaveTo(SceneFactory route) {
  return call([route = std::move(route)] { goTo(route); });
}

Action leaveTo(SceneFactory route, PrevScene from) {
  return call([route = std::move(route), from] { goTo(route, from); });
}

Node* addShade(Node& parent) {
  constexpr float kOpacity = 100;
  Node* shade = parent.add<ColorLayer>({.opacity = 0}, kBlack, parent.size());
  shade->run(fadeTo(0.5s, kOpacity));
  return shade;
}

std::function<void(int)> percentShownOn(Label* label, const char* text) {
  // The owner is read now, while the label is known to exist. `text` is kept as a pointer and must
  // outlive the function, as a literal does.
  return [label, text, owner = label->owner()](int percent) {
    runtime().mainQueue().post(owner,
                               [=] { label->setText(text + MyHelper::ToString(percent) + "%"); });
  };
}

void showMessage(std::string text, std::string title) {
  runtime().director().messageBox().show(std::move(text), std::move(title));
}

}  // namespace lumora
