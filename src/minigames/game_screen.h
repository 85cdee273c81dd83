#pragma once

#include "frame/screen.h"
#include "platform/physics/physics_world.h"

namespace lumora {

/// Points a second squared.
inline constexpr float kGravity = 980;

inline constexpr const char* kGameFont = "flappy/flap.ttf";

/// Into a game and out of it.
inline Transition gameFade() {
  return Transition::fade(1s);
}

/// A screen with physics. Its rules and its bodies advance together in fixed steps, so a game plays
/// the same at any frame rate.
class GameScreen : public Screen {
 public:
  /// A static body for `node`.
  Body* addBody(Node& node, int kind, std::vector<BodyShape> shapes, PhysicsMaterial material = {});
  Body* addBoxBody(Node& node, int kind, PhysicsMaterial material = {});
  /// A dynamic body with the outline of that name or, if there is none, with the picture's box.
  Body* addOutlinedBody(Node& node, int kind, const char* outline, PhysicsMaterial material = {});

 protected:
  GameScreen();

  /// Before each step of the physics; `dt` is in seconds.
  virtual void update(float dt) = 0;
  /// False lets the two pass through each other.
  virtual bool onContactBegin(const Contact& contact) = 0;
  virtual void onContactSeparate(const Contact& /*contact*/) {}

  void setGravity(bool on) { physics_.setGravity({0, on ? -kGravity : 0}); }
  /// Runs `work` after that much of the game's time.
  void later(Seconds delay, std::function<void()> work);

 private:
  struct Appointment {
    long step;
    std::function<void()> work;
  };

  void advance(Seconds dt);
  void keepAppointments();

  PhysicsWorld physics_;
  Seconds owed_{};
  long steps_ = 0;
  std::vector<Appointment> appointments_;
};

}  // namespace lumora
