#pragma once

#include <typeinfo>

#include "driver/device.h"
#include "platform/scene/scene.h"

namespace lumora::test {

/// Uses the app as a child does: by what is on the screen, with fingers and keys, through the real
/// input path. What a child could not do throws, and so fails the test.
///
/// A control is named by the text on it, by its picture, or by its node's name.
class Pupil {
 public:
  explicit Pupil(Device& device) : device_(device) {}

  // --- Time.

  Seconds frameTime = Seconds(1) / 60;
  /// Whether a frame waits for background tasks, which makes a run repeat exactly.
  bool waitsForTasks = true;

  void frame();
  void wait(Seconds duration);
  /// Time spent on the network is real, and does not count towards `limit`.
  void waitUntil(const std::function<bool()>& condition, const std::string& what,
                 Seconds limit = 30s);

  /// Until the network has been quiet for `rest`.
  void waitForNetwork(Seconds rest);

  /// Until a screen of that class takes input.
  template <class T>
  T& waitFor() {
    waitUntil([this] { return isOn<T>(); }, typeid(T).name());
    return static_cast<T&>(screen());
  }

  /// Goes straight to a screen, and waits for `settle`.
  void open(SceneFactory route, Seconds settle = 2s);

  // --- Looking.

  Scene& screen() const;

  template <class T>
  bool isOn() const {
    return !isChanging() && dynamic_cast<T*>(&screen()) != nullptr;
  }

  /// What is shown under that name, in drawing order, also where a list has scrolled it away.
  std::vector<Node*> findAll(std::string_view name) const;
  /// The last of those; there must be one.
  Node& find(std::string_view name) const;
  bool sees(std::string_view name) const { return !findAll(name).empty(); }
  /// The text of every label that is shown, in drawing order.
  std::vector<std::string> texts() const;
  /// The message box as "title: text"; empty while it is closed.
  std::string message() const;

  /// Draws the screen into build/screens/.
  void picture(const std::string& name) const;

  // --- Acting. Each takes a few frames.

  /// Scrolls to the control if need be. It must be enabled and uncovered.
  void tap(std::string_view name);
  void tap(Node& control);
  /// Whether a finger would reach such a control where it is now.
  bool canTap(std::string_view name) const;
  void tapAt(Vec2 point);
  /// The finger lifts while still moving, unless it is to `rest` first.
  void drag(Vec2 from, Vec2 to, Seconds duration = 0.3s, Seconds rest = 0s);
  void touch(int finger, TouchPhase phase, Vec2 point);

  void press(Key key);
  void back() { press(Key::back); }
  void type(std::string_view text);

  static Vec2 centreOf(const Node& node) { return node.toScreen()(node.box().centre()); }

 private:
  static bool isChanging();
  std::vector<Node*> controls(std::string_view name) const;
  void scrollTo(Node& node);

  Device& device_;
};

}  // namespace lumora::test
