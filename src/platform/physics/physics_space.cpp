/*
 * Runs the simulation step and turns Chipmunk's contacts between shapes into contacts between
 * bodies. Wishes noted by the bodies are carried out first, then Chipmunk steps, then dynamic
 * bodies move their nodes. Its callbacks count the touching shape pairs of two bodies, so that
 * handlers hear of the first touch and the last parting.
 */
#include "platform/physics/physics_space.h"

#include <chipmunk/chipmunk.h>

namespace lumora {

PhysicsSpace::PhysicsSpace() : space_(cpSpaceNew()) {
  cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space_);
  // The callbacks are plain C functions and cannot capture, so the space reaches them through this
  // pointer.
  handler->userData = this;
  handler->beginFunc = [](cpArbiter* arbiter, cpSpace*, void* self) -> cpBool {
    return static_cast<PhysicsSpace*>(self)->shapesMeet(contactOf(arbiter));
  };
  handler->separateFunc = [](cpArbiter* arbiter, cpSpace*, void* self) {
    static_cast<PhysicsSpace*>(self)->shapesPart(contactOf(arbiter));
  };
}

PhysicsSpace::~PhysicsSpace() {
  cpSpaceFree(space_);
}

void PhysicsSpace::step(Seconds dt) {
  cpSpaceSetGravity(space_, {gravity.x, gravity.y});
  // NOLINTNEXTLINE(modernize-loop-convert): a leaving body's handler may add another.
  for (std::size_t index = 0; index < bodies_.size(); ++index) bodies_[index]->followNode();
  cpSpaceStep(space_, dt.count());
  for (Body* body : bodies_) body->moveNode();
}

Contact PhysicsSpace::contactOf(cpArbiter* arbiter) {
  CP_ARBITER_GET_BODIES(arbiter, first, second);
  return {*static_cast<Body*>(cpBodyGetUserData(first)),
          *static_cast<Body*>(cpBodyGetUserData(second))};
}

std::pair<Body*, Body*> PhysicsSpace::keyOf(const Contact& contact) {
  // Ordering by address gives (a, b) and (b, a) the same key. The braces make minmax return values
  // rather than references to temporaries.
  return std::minmax({&contact.first, &contact.second}, std::less());
}

bool PhysicsSpace::isReported(const Contact& contact) {
  return contact.first.kind() != 0 && contact.first.takesPart() && contact.second.kind() != 0 &&
         contact.second.takesPart();
}

bool PhysicsSpace::shapesMeet(const Contact& contact) {
  // A new entry starts at zero. If three shape pairs meet, the first asks the handler and the
  // other two reuse its verdict.
  Touching& touching = touching_[keyOf(contact)];
  if (++touching.shapePairs == 1) {
    // A handler may have disabled one of them earlier in this step.
    touching.collides = contact.first.takesPart() && contact.second.takesPart();
    if (onBegin && isReported(contact)) touching.collides = onBegin(contact);
  }
  return touching.collides;
}

void PhysicsSpace::shapesPart(const Contact& contact) {
  const auto touching = touching_.find(keyOf(contact));
  if (touching == touching_.end() || --touching->second.shapePairs > 0) return;
  // Erased before the handler runs, so the next touch of these two counts as a first one.
  touching_.erase(touching);
  if (onSeparate && isReported(contact)) onSeparate(contact);
}

}  // namespace lumora
