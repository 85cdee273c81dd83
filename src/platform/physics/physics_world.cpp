#include "platform/physics/physics_world.h"

#include "platform/physics/physics_space.h"

namespace lumora {

PhysicsWorld::PhysicsWorld() : space_(std::make_shared<PhysicsSpace>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Bodies that go later still part from each other, and nobody is there to hear of it.
  onContact({}, {});
}

Body* PhysicsWorld::attach(Node& node, std::vector<BodyShape> shapes, PhysicsMaterial material) {
  return node.add<Body>({}, space_, std::move(shapes), material);
}

void PhysicsWorld::setGravity(Vec2 gravity) {
  space_->gravity = gravity;
}

void PhysicsWorld::onContact(std::function<bool(const Contact&)> begin,
                             std::function<void(const Contact&)> separate) {
  space_->onBegin = std::move(begin);
  space_->onSeparate = std::move(separate);
}

void PhysicsWorld::step() {
  space_->step(kStep);
}

}  // namespace lumora
