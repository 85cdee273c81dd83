/*
 * Plays the mini-games through touches and keys, judging by the positions of nodes in the scene.
 * The bee and squirrel players share Jumper, which works out the vertical speed and spaces the
 * taps, and Foresight, which searches coming taps against a test of obstacles that each player
 * supplies. The basketball player computes one throw, and the soccer player steers with held arrow
 * keys. Each move counts as one frame, so it has to be called once per frame.
 */
#include "driver/game_players.h"

#include <set>
#include <utility>

#include "frame/my_helper.h"
#include "platform/scene/director.h"

namespace lumora::test {
namespace {

constexpr float kGravity = 980;
/// A child taps no faster.
constexpr Seconds kQuickestTaps = 0.16s;

/// Searches the taps of the next two seconds for a way on.
class Foresight {
 public:
  /// Whether, so many seconds from now, that height is `margin` clear of everything.
  using IsClear = std::function<bool(float time, float y, float margin)>;

  Foresight(float jump, IsClear isClear) : jump_(jump), isClear_(std::move(isClear)) {}

  /// Whether to tap now. It does as it `wants` unless the other choice leaves a wider margin.
  bool saysTap(float y, float rise, bool wants) {
    // The widest margin comes first, and within it the wanted choice, so the other one wins only
    // where the wanted one fails at that margin.
    for (const float margin : {50.0F, 35.0F, 20.0F, 10.0F, 0.0F}) {
      margin_ = margin;
      for (const bool tap : {wants, !wants}) {
        // Dead ends found for another margin or another first choice say nothing about this one.
        tried_.clear();
        if (survives(1, y, tap ? jump_ : rise, tap ? kRest : 0)) return tap;
      }
    }
    return wants;
  }

 private:
  static constexpr float kStep = 1.0F / 30;
  static constexpr int kSteps = 60;
  // After a tap at step 0 the count reaches 0 at step 5, so the next tap comes 5/30 = 0.167
  // seconds later, just over kQuickestTaps.
  static constexpr int kRest = 4;

  bool survives(int step, float y, float rise, int rest) {
    // Half a step of gravity is taken off the speed, which makes the height exact under constant
    // gravity and not just an estimate.
    y += (rise - kGravity * kStep / 2) * kStep;
    rise -= kGravity * kStep;
    if (!isClear_(kStep * static_cast<float>(step), y, margin_)) return false;
    if (step == kSteps) return true;
    // Heights within the same 8 units and speeds within the same whole unit count as one state. A
    // state met before has led nowhere, or the search would have ended there; without this the
    // branches would multiply with each possible tap.
    if (!tried_.emplace(step, y / 8, rise).second) return false;
    return survives(step + 1, y, rise, std::max(rest - 1, 0)) ||
           (rest == 0 && survives(step + 1, y, jump_, kRest));
  }

  float jump_;
  IsClear isClear_;
  float margin_ = 0;
  std::set<std::tuple<int, int, int>> tried_;
};

}  // namespace

std::optional<float> Jumper::riseIfReady() {
  const float y = pupil_.find("bird").position().y;
  const float dt = pupil_.frameTime.count();
  // The distance over the frame gives the average speed, and half a frame of gravity turns that
  // into the speed at its end. Falling from rest for 0.1 seconds covers 4.9, so -49 - 49 = -98.
  // This runs before the check on taps, since the last height must be renewed in each frame. The
  // first call has no earlier height and takes the average as 0.
  const float rise = (y - std::exchange(heightWas_, y).value_or(y)) / dt - kGravity * dt / 2;
  sinceTap_ += pupil_.frameTime;
  return sinceTap_ < kQuickestTaps ? std::nullopt : std::optional(rise);
}

void Jumper::tap() {
  sinceTap_ = {};
  pupil_.touch(0, TouchPhase::began, {50, 300});
  pupil_.touch(0, TouchPhase::ended, {50, 300});
}

void BasketballPlayer::move() {
  const Vec2 ball = pupil_.find("ball").position();
  framesAtRest_ = std::exchange(ballWas_, ball) == ball ? framesAtRest_ + 1 : 0;
  // Throws once the ball has lain still for 0.6 seconds, about 36 frames of 1/60 second.
  if (pupil_.frameTime * framesAtRest_ < 0.6s) return;
  framesAtRest_ = 0;

  constexpr float kFlight = 1.7F;
  const Vec2 way = MyHelper::ToNormal(142, 180) - ball;
  // Solves way = velocity * t - gravity * t * t / 2 for the velocity. With a flight of 1.7
  // seconds, gravity adds 980 * 1.7 / 2 = 833 upwards.
  const Vec2 velocity = way * (1 / kFlight) + Vec2{0, kGravity * kFlight / 2};
  const Vec2 from{600, 600};
  pupil_.touch(0, TouchPhase::began, from);
  // The finger pulls against the throw, as with a sling, by half the velocity.
  pupil_.touch(0, TouchPhase::moved, from - velocity * 0.5F);
  pupil_.touch(0, TouchPhase::ended, from - velocity * 0.5F);
}

void BeePlayer::move() {
  const std::optional<float> rise = riseIfReady();
  if (!rise) return;
  const Vec2 bee = pupil_.find("bird").position();
  const float ceiling = pupil_.screen().height();
  const std::vector<Node*> gaps = pupil_.findAll("gap");

  Foresight foresight(500, [&](float time, float y, float margin) {
    return y > 290 && y < ceiling - 55 && std::ranges::none_of(gaps, [&](const Node* gap) {
             const Vec2 away = gap->position() - Vec2{bee.x + 300 * time, y};
             // Blocked when within 95 sideways of a gap's centre but too far above or below it. A
             // margin of 50 leaves 80 either way, a margin of 0 the full 130.
             return std::abs(away.x) < 95 && std::abs(away.y) > 130 - margin;
           });
  });
  if (foresight.saysTap(bee.y, *rise, bee.y < ceiling * 0.6F && *rise < 0)) tap();
}

void SquirrelPlayer::move() {
  const std::optional<float> rise = riseIfReady();
  if (!rise) return;
  const Node& squirrel = pupil_.find("bird");
  std::vector<Node*> spikes = pupil_.findAll("birdclimb/duri.png");
  // Spikes above are kept however far they are. A fall from rest covers 980 * 2 * 2 / 2 = 1960 in
  // the two seconds searched, which is within this limit.
  std::erase_if(spikes,
                [&](Node* spike) { return spike->position().y < squirrel.position().y - 2000; });

  constexpr float kRadius = 43;
  const float width = pupil_.screen().width();
  Foresight foresight(800, [&](float time, float y, float margin) {
    // Moves on as if there were no walls, half a width per second, to the left while the scale is
    // positive.
    const float unfolded = squirrel.position().x - squirrel.scale().x * time * width / 2;
    // Folds the straight path back between the walls. At a width of 768 the centre runs from 43 to
    // 725, so an unfolded 743, which is 18 too far, becomes 707.
    const float x =
        kRadius + std::abs(std::remainder(unfolded - kRadius, 2 * (width - 2 * kRadius)));
    return std::ranges::none_of(spikes, [&](const Node* spike) {
      const Vec2 away = spike->position() - Vec2{x, y};
      return std::abs(away.x) < 85 + margin / 2 && std::abs(away.y) < 80 + margin;
    });
  });
  if (foresight.saysTap(squirrel.position().y, *rise, *rise < 0)) tap();
}

void SoccerPlayer::move() {
  // The kick waits for the move after the decision, when the arrow has already been let go.
  if (std::exchange(kicksNext_, false)) {
    runtime().director().pressKey(Key::space);
    runtime().director().releaseKey(Key::space);
  }

  const Vec2 ball = pupil_.find("soccer/bola.png").position();
  const Vec2 foot = pupil_.find("soccer/player1.png").position() + Vec2{-6, -65};
  // Positive while the foot is to the right of the ball, the side from which it kicks to the left.
  const float behind = foot.x - ball.x;
  const float distance = (foot - ball).length();

  untilNextWhim_ -= pupil_.frameTime;
  backingOff_ -= pupil_.frameTime;
  if (untilNextWhim_ < 0s) {
    untilNextWhim_ = 1s;
    kickDistance_ = whims_.real(50, 75);
    // That frees a ball that is wedged between the two, and draws the opponent out of its goal.
    if (whims_.real(0, 1) < 0.3F) backingOff_ = 0.7s;
  }

  if (backingOff_ > 0s || behind < 35) return hold(Key::right);
  if (distance >= kickDistance_) {
    // With a kick distance of 60, a ball 40 across and 60 up is 72 away, yet the player stands
    // still and lets it come down.
    return hold(behind > kickDistance_ - 15 ? std::optional(Key::left) : std::nullopt);
  }
  // It stops first, since the power of a run-up would send a lob over the goal.
  hold(std::nullopt);
  kicksNext_ = true;
}

void SoccerPlayer::hold(std::optional<Key> arrow) {
  // The old arrow is let go before another is pressed, so the two are not held at once.
  if (held_ && held_ != arrow) runtime().director().releaseKey(*held_);
  // Pressed again and again, since a kick-off stops the player whatever is held.
  if (arrow) runtime().director().pressKey(*arrow);
  held_ = arrow;
}

}  // namespace lumora::test
