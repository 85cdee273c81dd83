#pragma once

#include <list>
#include <string>

#include "platform/actions/action.h"

namespace lumora {

class Scheduler;

/// What one node has going on: actions, timers and a per-frame step. Any of them may start or stop
/// any other, or itself, from inside its own callback.
class Timeline {
 public:
  Timeline(Scheduler& scheduler, Node& node) : scheduler_(scheduler), node_(node) {}
  ~Timeline();
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;

  void run(Action action);
  void stopActions();
  bool hasActions() const;

  /// With an interval of 0 the callback runs once a frame and is given the frame's time.
  void schedule(std::string name, Seconds interval, std::function<void(Seconds)> callback);
  void unschedule(std::string_view name);

  void stopEverything();

 private:
  friend class Scheduler;

  struct Running {
    Action action;
    Playback playback;
    std::uint64_t startFrame;
  };

  struct Timer {
    std::string name;
    Seconds interval;
    std::function<void(Seconds)> callback;
    std::uint64_t startFrame;
    Seconds waited{};
    bool stopped = false;
  };

  static constexpr std::size_t kAsleep = -1;

  void wake();
  /// False when nothing is left to do.
  bool advance(Seconds dt);
  static void advance(Timer& timer, Seconds dt);

  Scheduler& scheduler_;
  Node& node_;
  // Lists, because entries are added while another one's callback is running.
  std::list<Running> actions_;
  std::list<Timer> timers_;
  std::size_t slot_ = kAsleep;
};

/// Advances the timelines that have something going on; a node at rest costs a frame nothing.
/// What is started during a frame first advances in the next.
class Scheduler {
 public:
  void advance(Seconds dt);

 private:
  friend class Timeline;

  std::vector<Timeline*> awake_;  // Null where one has gone since the last frame.
  std::uint64_t frame_ = 0;
};

}  // namespace lumora
