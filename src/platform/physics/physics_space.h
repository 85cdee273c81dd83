#pragma once

#include <map>

#include "platform/physics/physics_world.h"

struct cpArbiter;
struct cpSpace;

namespace lumora {

/// The inside of a PhysicsWorld: Chipmunk's space, which must not be changed during its step.
/// Bodies therefore only note what is wanted of them, and it is carried out before the next.
class PhysicsSpace {
 public:
  PhysicsSpace();
  ~PhysicsSpace();
  PhysicsSpace(const PhysicsSpace&) = delete;
  PhysicsSpace& operator=(const PhysicsSpace&) = delete;

  cpSpace* simulated() const { return space_; }
  void enrol(Body& body) { bodies_.push_back(&body); }
  void strikeOff(Body& body) { std::erase(bodies_, &body); }
  void step(Seconds dt);

  Vec2 gravity;
  std::function<bool(const Contact&)> onBegin;
  std::function<void(const Contact&)> onSeparate;

 private:
  struct Touching {
    int shapePairs = 0;
    bool collides = true;
  };

  static Contact contactOf(cpArbiter* arbiter);
  static std::pair<Body*, Body*> keyOf(const Contact& contact);
  static bool isReported(const Contact& contact);
  bool shapesMeet(const Contact& contact);
  void shapesPart(const Contact& contact);

  cpSpace* space_;
  std::vector<Body*> bodies_;
  std::map<std::pair<Body*, Body*>, Touching> touching_;
};

}  // namespace lumora
