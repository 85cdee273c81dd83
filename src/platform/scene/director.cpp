/*
 * Holds the running scene and, during a transition, the one being left. A request is only stored
 * when made; `endFrame` carries it out between frames, and drawing then blends the two scenes by
 * the time passed. Touches and the wheel start from `inputRoot`, which is null during a change,
 * the overlay while the message box is open, and the scene otherwise. Keys follow the same order,
 * but a focused text field comes before the scene.
 */
#include "platform/scene/director.h"

#include <utility>

#include "platform/core/memory.h"
#include "platform/core/task_pool.h"
#include "platform/gfx/draw_list.h"
#include "platform/runtime.h"
#include "platform/scene/view.h"
#include "platform/ui/message_box.h"
#include "platform/ui/text_field.h"

namespace lumora {
namespace {

/// What a game is steered with, and may be held for as long as the pupil likes.
bool steers(Key key) {
  return key == Key::left || key == Key::right || key == Key::up || key == Key::space;
}

// A square counts as not landscape.
bool isLandscape(Size size) {
  return size.width > size.height;
}

/// Less is not worth the time that taking it again costs.
constexpr std::size_t kSpareAfterAScene = 8U << 20U;

}  // namespace

Scene::Scene() : Node(runtime().view().visibleSize()) {}

Director::Director() : messageBox_(overlay_.add<MessageBox>({.z = 1})) {}

Director::~Director() = default;

void Director::replaceScene(SceneFactory next, Transition transition, std::function<bool()> ready) {
  if (request_) return;
  request_ = {std::move(next), transition, std::move(ready)};
  if (scene_) scene_->retire();
}

void Director::endFrame(Seconds dt) {
  transitionTime_ += dt;
  if (transitionTime_ + kTimeSlack >= transition_.duration) releaseOutgoing();
  removed_.clear();

  if (request_ && (!request_->ready || request_->ready())) {
    // The request is taken out before `next` runs, so that a scene which asks for another while
    // being built finds the slot free.
    const Request request = *std::exchange(request_, std::nullopt);
    transition_ = request.transition;
    transitionTime_ = {};
    // This leaves `scene_` null until `next` returns, so a request made meanwhile cannot retire
    // the new scene itself; that is done below.
    outgoing_ = std::move(scene_);
    // Without a transition the old scene goes before the next is built, so the two are not held
    // side by side.
    if (transition_.duration <= Seconds::zero()) releaseOutgoing();
    scene_ = request.next();
    ++sceneNumber_;
    // A scene that asks for another while it is being built never runs.
    if (request_) scene_->retire();
  }
  overlay_.setPosition(area().centre());
  pressUnheardKeys();

  const bool landscape = isLandscape(area());
  // Those that still wait for the other orientation move to the front and stay; the rest are due.
  const auto oriented =
      std::partition(waitingForOrientation_.begin(), waitingForOrientation_.end(),
                     [&](const auto& waiting) { return waiting.first != landscape; });
  // Copied out and erased before any is called, because a callback may add to the list. What it
  // adds waits for the next `endFrame`.
  std::vector<std::pair<bool, std::function<void()>>> due(oriented, waitingForOrientation_.end());
  waitingForOrientation_.erase(oriented, waitingForOrientation_.end());
  for (const auto& [_, then] : due) then();
}

void Director::onceOrientedAs(Size shape, std::function<void()> then) {
  waitingForOrientation_.emplace_back(isLandscape(shape), std::move(then));
}

void Director::releaseOutgoing() {
  if (!outgoing_) return;
  outgoing_.reset();
  // What a game, the store or a review took would stay resident otherwise. It is counted and given
  // back on a worker, as the next screen is built.
  runtime().tasks().run(
      Owner::process(), [] { returnSpareMemoryBeyond(kSpareAfterAScene); }, [] {});
}

void Director::pressUnheardKeys() {
  // Comparing with `inputRoot` rules out both a change under way and an open message box.
  if (unheard_.empty() || !scene_ || inputRoot() != scene_.get() || focus() != nullptr) return;
  for (const Key key : std::exchange(unheard_, {})) scene_->onKeyPressed(key);
}

Node* Director::inputRoot() {
  if (isChanging()) return nullptr;
  return messageBox_->isOpen() ? &overlay_ : scene_.get();
}

Node* Director::touchTargetAt(Vec2 location) {
  Node* root = inputRoot();
  return root != nullptr ? TouchRouter::targetAt(*root, location) : nullptr;
}

void Director::touch(std::int64_t finger, TouchPhase phase, Vec2 location) {
  Node* root = inputRoot();
  if (root == nullptr) return;
  // A finger that lands anywhere but on the focused field takes the focus away before it is
  // routed.
  if (phase == TouchPhase::began && focus() != nullptr && touchTargetAt(location) != focus()) {
    setFocus(nullptr);
  }
  touches_.route(*root, finger, phase, location);
}

void Director::wheel(Vec2 location, Vec2 steps) {
  if (Node* root = inputRoot()) {
    // `onWheel` serves as the test, so nodes under the pointer are asked from the top down until
    // one uses the steps.
    root->topmostAt(location, [&](Node& node) { return node.onWheel(steps); });
  }
}

void Director::pressKey(Key key) {
  if (!steers(key)) {
    // Pressed while nothing takes input, it is heard by no scene, then or later.
    if (isChanging()) return;
    // Noted even while the message box is open, since `releaseKey` needs it to let the back key
    // close the box.
    sceneOfPress_[key] = sceneNumber_;
  }
  if (isChanging() || messageBox_->isOpen()) {
    if (steers(key)) unheard_.insert(key);
    return;
  }
  if (TextField* field = focus()) {
    field->onKey(key);
  } else if (scene_) {
    scene_->onKeyPressed(key);
  }
}

void Director::releaseKey(Key key) {
  unheard_.erase(key);
  if (!steers(key)) {
    const auto held = sceneOfPress_.find(key);
    // If back is pressed in scene 3 and let go in scene 4, the numbers differ and the release is
    // dropped. A press made during a change left no entry and is dropped too.
    const bool heardHere = held != sceneOfPress_.end() && held->second == sceneNumber_;
    if (held != sceneOfPress_.end()) sceneOfPress_.erase(held);
    if (!heardHere) return;
  }
  if (isChanging()) return;
  if (messageBox_->isOpen()) {
    if (key == Key::back) messageBox_->close();
  } else if (focus() != nullptr) {
    // As on a phone, the back key first puts the keyboard away.
    if (key == Key::back) setFocus(nullptr);
  } else if (scene_) {
    scene_->onKeyReleased(key);
  }
}

void Director::typeText(std::string_view text) {
  if (!messageBox_->isOpen() && focus() != nullptr) focus()->insert(text);
}

TextField* Director::focus() const {
  // The order matters: `focus_` is a plain pointer, and may be followed only once its owner is
  // known to be alive.
  return focus_ != nullptr && focusOwner_.alive() && focus_->reachable() ? focus_ : nullptr;
}

void Director::setFocus(TextField* field) {
  focus_ = field;
  if (field != nullptr) focusOwner_ = field->owner();
}

float Director::progress() const {
  // Asked only while `outgoing_` is set. `endFrame` releases that at once for a duration of zero,
  // so the division holds.
  return transitionTime_ / transition_.duration;
}

Size Director::area() const {
  // The two scenes of a fade differ in size when the device turns between them.
  if (outgoing_ && progress() < 0.5F) return outgoing_->size();
  return scene_ ? scene_->size() : runtime().view().visibleSize();
}

void Director::record(DrawList& list) {
  list.clear(inkOf(kBlack, kOpaque));
  const Brush brush{list, {}, kOpaque};
  if (outgoing_) {
    recordTransition(list);
  } else if (scene_) {
    scene_->render(brush);
  }
  overlay_.render(brush);
}

void Director::recordTransition(DrawList& list) {
  const Rect screen = list.clip();
  const auto show = [&](Scene& scene, const Transform& transform) {
    list.setClip(screen.intersection(transform(scene.box())));
    scene.render({list, transform, kOpaque});
    list.setClip(screen);
  };

  const float t = progress();
  // The scenes swap at the halfway point, where the fade is fully covered and the flip has no
  // width.
  Scene& nearer = t < 0.5F ? *outgoing_ : *scene_;
  switch (transition_.kind) {
    case Transition::Kind::fade:
      show(nearer, {});
      // The cover's opacity rises and falls: at t = 0.25 it is half, at 0.5 full, at 0.75 half
      // again.
      list.addFill({}, screen, inkOf(transition_.through, kOpaque * (1 - std::abs(1 - 2 * t))));
      break;
    case Transition::Kind::flip: {
      // The width runs from 1 through 0 to 1, about 0.71 at t = 0.25, and the origin keeps the
      // narrowed scene centred.
      const float width = std::abs(std::cos(toRadians(180 * t)));
      show(nearer, {.xAxis = {width, 0}, .origin = {screen.size.width * (1 - width) / 2, 0}});
      break;
    }
    case Transition::Kind::slideFromLeft:
      show(*outgoing_, Transform::translation({screen.size.width * t, 0}));
      // The new scene stays one screen width behind the old: on a screen 1000 wide at t = 0.25
      // they stand at -750 and 250.
      show(*scene_, Transform::translation({screen.size.width * (t - 1), 0}));
      break;
  }
}

}  // namespace lumora
