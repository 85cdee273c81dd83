/*
 * Drives the app frame by frame and acts on it through the director's touch, key and text input.
 * Looking starts from one walk over the scene and then the overlay. Names are matched against the
 * nodes found there, and a match becomes a control by climbing to the nearest node that takes
 * touches. Waiting means running frames too, and apart from a bare `touch` the actions run frames
 * after their input, so the app has had a chance to react when they return.
 */
#include "driver/pupil.h"

#include <thread>

#include "platform/core/task_pool.h"
#include "platform/gfx/image.h"
#include "platform/net/http_client.h"
#include "platform/runtime_config.h"
#include "platform/scene/director.h"
#include "platform/storage/files.h"
#include "platform/ui/message_box.h"
#include "platform/ui/scroll_view.h"

namespace lumora::test {
namespace {

Director& director() {
  return runtime().director();
}

void collectShown(Node& node, std::vector<Node*>& shown) {
  // A hidden node or one scaled to nothing takes its whole subtree with it. Zero opacity does not:
  // the node itself is still listed if it takes touches, and its children are visited either way.
  if (!node.visible() || node.scale().x == 0 || node.scale().y == 0) return;
  if (node.opacity() > 0 || node.takesTouches()) shown.push_back(&node);
  for (const auto& child : node.children()) collectShown(*child, shown);
}

std::vector<Node*> everythingShown() {
  std::vector<Node*> shown;
  // The overlay comes after the scene, so `find`, which takes the last match, prefers a node in
  // the overlay to one of the same name in the scene.
  collectShown(*director().scene(), shown);
  collectShown(director().overlay(), shown);
  return shown;
}

bool goesBy(const Node& node, std::string_view name) {
  if (const auto* label = dynamic_cast<const Label*>(&node); label && label->text() == name) {
    return true;
  }
  if (const auto* button = dynamic_cast<const Button*>(&node)) {
    if (button->look().normal == name) return true;
  }
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  return node.name() == name || (sprite != nullptr && sprite->picture() == name);
}

bool isUnderFinger(const Node& control) {
  // The centre must also lie within the scene's box, or a control beyond the edge of the screen
  // would count as reachable.
  return director().touchTargetAt(Pupil::centreOf(control)) == &control &&
         director().scene()->box().contains(Pupil::centreOf(control));
}

}  // namespace

void Pupil::frame() {
  device_.frame(frameTime);
  // Waiting after the device's frame means that work this frame started is finished before the
  // next one begins, however fast the machine is.
  if (waitsForTasks) {
    runtime().tasks().waitUntilIdle();
    runtime().pictureTasks().waitUntilIdle();
    runtime().decodings().waitUntilIdle();
  }
  // The network runs in real time, so a short sleep keeps the frames from racing ahead of a reply.
  if (runtime().http().busy()) std::this_thread::sleep_for(1ms);
}

void Pupil::wait(Seconds duration) {
  // Rounds to whole frames: 0.1 s at 60 frames a second is 6 frames, and less than half a frame is
  // none.
  for (auto left = std::lround(duration / frameTime); left > 0; --left) frame();
}

void Pupil::waitUntil(const std::function<bool()>& condition, const std::string& what,
                      Seconds limit) {
  // There are two bounds. `limit` is used up by frames with an idle network, so 30 s is about 1800
  // of them at 60 a second. The real clock ends the wait after 120 s, and it is the only bound
  // while the network stays busy or `waitsForTasks` is off.
  const auto patienceEnds = std::chrono::steady_clock::now() + 120s;
  while (!condition()) {
    if (limit < 0s || std::chrono::steady_clock::now() > patienceEnds) {
      const Scene& shown = screen();
      throw std::runtime_error("waited in vain for " + what + " on " + typeid(shown).name());
    }
    frame();
    if (waitsForTasks && !runtime().http().busy()) limit -= frameTime;
  }
}

void Pupil::waitForNetwork(Seconds rest) {
  Seconds quiet{};
  waitUntil(
      [&] {
        // The condition does the counting itself and relies on `waitUntil` asking it once a frame.
        // One busy frame starts the count again. Idle frames also use up the default limit there,
        // so `rest` has to be shorter than that.
        quiet = runtime().http().busy() ? 0s : quiet + frameTime;
        return quiet > rest;
      },
      "the network");
}

void Pupil::open(SceneFactory route, Seconds settle) {
  director().replaceScene(std::move(route));
  frame();
  wait(settle);
}

Scene& Pupil::screen() const {
  return *director().scene();
}

bool Pupil::isChanging() {
  return director().isChanging();
}

std::vector<Node*> Pupil::findAll(std::string_view name) const {
  std::vector<Node*> found = everythingShown();
  std::erase_if(found, [&](const Node* node) { return !goesBy(*node, name); });
  return found;
}

Node& Pupil::find(std::string_view name) const {
  const std::vector<Node*> found = findAll(name);
  if (found.empty()) throw std::runtime_error("nothing shown is \"" + std::string(name) + "\"");
  return *found.back();
}

std::vector<std::string> Pupil::texts() const {
  std::vector<std::string> texts;
  for (const Node* node : everythingShown()) {
    if (const auto* label = dynamic_cast<const Label*>(node)) texts.push_back(label->text());
  }
  return texts;
}

std::string Pupil::message() const {
  const MessageBox& box = director().messageBox();
  return box.isOpen() ? box.current().title + ": " + box.current().text : "";
}

void Pupil::picture(const std::string& name) const {
  const auto file =
      programDirectory().parent_path() / "screens" / (name + device_.shape.suffix + ".png");
  if (!writeFileAtomically(file, encodePng(runtime().drawToImage()))) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

std::vector<Node*> Pupil::controls(std::string_view name) const {
  std::vector<Node*> controls;
  for (Node* node : findAll(name)) {
    while (node != nullptr && !node->takesTouches()) node = node->parent();
    const bool isControl = node != nullptr && dynamic_cast<ScrollView*>(node) == nullptr;
    if (isControl && node->reachable()) controls.push_back(node);
  }
  return controls;
}

bool Pupil::canTap(std::string_view name) const {
  return std::ranges::any_of(controls(name), [](Node* node) { return isUnderFinger(*node); });
}

void Pupil::tap(std::string_view name) {
  const std::vector<Node*> named = controls(name);
  if (named.empty()) throw std::runtime_error("no live control is \"" + std::string(name) + "\"");
  // Of several controls with the name, one that a finger reaches now is preferred. Otherwise the
  // first is taken, and the other overload scrolls to it.
  const auto inView = std::ranges::find_if(named, [](Node* node) { return isUnderFinger(*node); });
  tap(inView != named.end() ? **inView : *named.front());
}

void Pupil::tap(Node& control) {
  if (!isUnderFinger(control)) scrollTo(control);
  if (!isUnderFinger(control)) {
    const auto* sprite = dynamic_cast<Sprite*>(&control);
    throw std::runtime_error("a finger does not reach the control " + control.name() + " " +
                             (sprite != nullptr ? sprite->picture() : ""));
  }
  tapAt(centreOf(control));
}

void Pupil::scrollTo(Node& node) {
  for (Node* above = node.parent(); above != nullptr; above = above->parent()) {
    auto* view = dynamic_cast<ScrollView*>(above);
    if (view == nullptr || !view->reachable()) continue;
    // The node's centre is computed anew for each view, from the innermost outwards, because every
    // jump moves the node on the screen. The distance is taken in the view's own coordinates. For
    // a vertical view the sign turns: an `away.y` of -100 adds 100 to the offset.
    const Vec2 away = view->toScreen().inverse()(centreOf(node)) - view->box().centre();
    view->jumpTo(view->offset() + (view->axis() == ScrollView::Axis::vertical ? -away.y : away.x));
  }
}

void Pupil::tapAt(Vec2 point) {
  touch(0, TouchPhase::began, point);
  frame();
  touch(0, TouchPhase::ended, point);
  frame();
}

void Pupil::drag(Vec2 from, Vec2 to, Seconds duration, Seconds rest) {
  touch(0, TouchPhase::began, from);
  // At least one step, so that a drag of no duration still moves. The default 0.3 s makes 18 steps
  // at 60 frames a second, and the last one, with the fraction 18/18, is at `to`.
  const long steps = std::max(std::lround(duration / frameTime), 1L);
  for (long step = 1; step <= steps; ++step) {
    touch(0, TouchPhase::moved,
          from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    frame();
  }
  wait(rest);
  touch(0, TouchPhase::ended, to);
  frame();
}

void Pupil::touch(int finger, TouchPhase phase, Vec2 point) {
  director().touch(finger, phase, point);
}

void Pupil::press(Key key) {
  director().pressKey(key);
  frame();
  director().releaseKey(key);
  frame();
}

void Pupil::type(std::string_view text) {
  director().typeText(text);
  frame();
}

}  // namespace lumora::test
