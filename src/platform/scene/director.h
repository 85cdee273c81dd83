#pragma once

#include <map>
#include <set>

#include "platform/scene/scene.h"
#include "platform/scene/touch_router.h"

namespace lumora {

class MessageBox;
class TextField;

/// Runs one scene at a time, changes it between frames, and decides who gets the input.
class Director {
 public:
  Director();
  ~Director();

  /// Has `next` build the following scene at the end of this frame, or of the first frame after
  /// it in which `ready` is true. The first request wins: from it on, the running scene takes no
  /// input and whatever it still had going on is dropped, though it is still shown.
  void replaceScene(SceneFactory next, Transition transition = {},
                    std::function<bool()> ready = {});

  /// Null before the first frame.
  Scene* scene() const { return scene_.get(); }
  /// True from a request until its transition has ended.
  bool isChanging() const { return request_ || outgoing_; }

  MessageBox& messageBox() { return *messageBox_; }
  /// Drawn above every scene, with its origin in the middle of the screen.
  Node& overlay() { return overlay_; }

  void touch(std::int64_t finger, TouchPhase phase, Vec2 location);
  void cancelTouches() { touches_.cancelAll(); }
  /// The node that a finger at `location` would go to, or null.
  Node* touchTargetAt(Vec2 location);
  void wheel(Vec2 location, Vec2 steps);
  /// An arrow or the space bar pressed while the scene takes no input, and still held once it
  /// does, is pressed for it then: a finger that holds an arrow through a transition still steers.
  /// Any other key acts once, on the scene that took its press: its release there is heard, and
  /// one that comes after a change of scene is not.
  void pressKey(Key key);
  void releaseKey(Key key);
  void typeText(std::string_view text);

  /// The field that typing goes to, or null.
  TextField* focus() const;
  void setFocus(TextField* field);

  void keepUntilFrameEnds(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
  void endFrame(Seconds dt);

  /// The size, in points, of what `record` draws.
  Size area() const;
  /// Runs `then` at the end of the first frame, this one included, whose picture is oriented as
  /// `shape` is, wider than high or not, before that picture is drawn: a fade shows the scene
  /// before for its first half.
  void onceOrientedAs(Size shape, std::function<void()> then);
  void record(DrawList& list);

 private:
  struct Request {
    SceneFactory next;
    Transition transition;
    std::function<bool()> ready;
  };

  Node* inputRoot();
  void pressUnheardKeys();
  /// Lets the scene that was left go, and what it took with it.
  void releaseOutgoing();
  float progress() const;
  void recordTransition(DrawList& list);

  std::vector<std::unique_ptr<Node>> removed_;
  ScenePtr scene_;
  ScenePtr outgoing_;
  std::optional<Request> request_;
  Transition transition_;
  Seconds transitionTime_{};
  Node overlay_;
  MessageBox* messageBox_;
  TouchRouter touches_;
  /// Keys held since a moment when the scene took no input, which it has not been told of.
  std::set<Key> unheard_;
  /// Counts the scenes, so that a key's release can tell whether its press was heard by this one.
  std::uint64_t sceneNumber_ = 0;
  /// The number of the scene that heard the press of each other key that is held.
  std::map<Key, std::uint64_t> sceneOfPress_;
  /// By whether the picture is to be wider than high.
  std::vector<std::pair<bool, std::function<void()>>> waitingForOrientation_;
  TextField* focus_ = nullptr;
  Owner focusOwner_ = Owner::process();
};

}  // namespace lumora
