/*
 * Drives actions and timers once per frame. Starting work puts its timeline on the scheduler's
 * awake list; each frame the scheduler walks that list, lets a timeline advance its own work, and
 * drops it once nothing is left. Stopping only sets a flag, and the entry is erased at the end of
 * an advance, so a callback can stop work, its own included, while the lists are being walked.
 */
#include "platform/actions/scheduler.h"

namespace lumora {

Timeline::~Timeline() {
  // Nulled rather than erased, because erasing would shift later timelines away from the index in
  // their `slot_`.
  if (slot_ != kAsleep) scheduler_.awake_[slot_] = nullptr;
}

void Timeline::run(Action action) {
  actions_.push_back({std::move(action), {node_}, scheduler_.frame_});
  wake();
}

void Timeline::stopActions() {
  for (Running& running : actions_) running.playback.stopped = true;
}

bool Timeline::hasActions() const {
  return std::ranges::any_of(actions_,
                             [](const Running& running) { return !running.playback.stopped; });
}

void Timeline::schedule(std::string name, Seconds interval, std::function<void(Seconds)> callback) {
  unschedule(name);
  timers_.push_back({std::move(name), interval, std::move(callback), scheduler_.frame_});
  wake();
}

void Timeline::unschedule(std::string_view name) {
  for (Timer& timer : timers_) timer.stopped = timer.stopped || timer.name == name;
}

void Timeline::stopEverything() {
  stopActions();
  for (Timer& timer : timers_) timer.stopped = true;
}

void Timeline::wake() {
  if (slot_ != kAsleep) return;
  slot_ = scheduler_.awake_.size();
  scheduler_.awake_.push_back(this);
}

bool Timeline::advance(Seconds dt) {
  for (auto& [action, playback, startFrame] : actions_) {
    if (playback.stopped || startFrame == scheduler_.frame_) continue;
    if (action.advance(playback, dt)) playback.stopped = true;
  }
  for (Timer& timer : timers_) {
    if (!timer.stopped && timer.startFrame != scheduler_.frame_) advance(timer, dt);
  }
  actions_.remove_if([](const Running& running) { return running.playback.stopped; });
  timers_.remove_if([](const Timer& timer) { return timer.stopped; });
  return !actions_.empty() || !timers_.empty();
}

void Timeline::advance(Timer& timer, Seconds dt) {
  if (timer.interval <= Seconds::zero()) {
    timer.callback(dt);
    return;
  }
  // The remainder is kept, so that a clock counted in ticks stays true over uneven frames.
  timer.waited += dt;
  // With an interval of 0.1 s and 0.25 s waited, it fires twice and keeps 0.05 s. A callback may
  // stop its own timer, which ends the catching up.
  while (!timer.stopped && timer.waited + kTimeSlack >= timer.interval) {
    timer.waited -= timer.interval;
    timer.callback(timer.interval);
  }
}

void Scheduler::advance(Seconds dt) {
  // Counted up first: work started between frames has an older number and advances now, while work
  // started by a callback below matches and is skipped.
  ++frame_;
  std::size_t kept = 0;
  // NOLINTNEXTLINE(modernize-loop-convert): callbacks wake further timelines.
  for (std::size_t slot = 0; slot < awake_.size(); ++slot) {
    Timeline* timeline = awake_[slot];
    if (timeline == nullptr) continue;
    if (timeline->advance(dt)) {
      // `kept` never exceeds `slot`, so packing the list overwrites no timeline still to be
      // visited.
      timeline->slot_ = kept;
      awake_[kept++] = timeline;
    } else {
      timeline->slot_ = Timeline::kAsleep;
    }
  }
  awake_.resize(kept);
}

}  // namespace lumora
