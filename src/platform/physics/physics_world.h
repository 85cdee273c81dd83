#pragma once

#include "platform/physics/body.h"

namespace lumora {

/// Two bodies that touch, in no particular order.
struct Contact {
  Body& first;
  Body& second;

  /// The body that one of that kind touches here; null when neither is of that kind.
  Body* partnerOf(int kind) const {
    return first.kind() == kind ? &second : second.kind() == kind ? &first : nullptr;
  }
};

/// Rigid bodies in the points of the screen.
class PhysicsWorld {
 public:
  /// Small enough that a ball at several thousand points a second skips nothing.
  static constexpr Seconds kStep = Seconds(1) / 240;

  PhysicsWorld();
  ~PhysicsWorld();

  /// Gives `node`, which must have a parent, a static body.
  Body* attach(Node& node, std::vector<BodyShape> shapes, PhysicsMaterial material = {});

  /// Points a second squared; none at first.
  void setGravity(Vec2 gravity);

  /// Once for a pair of bodies, however many of their shapes touch. With false from `begin` the
  /// two pass through each other until they have parted.
  void onContact(std::function<bool(const Contact&)> begin,
                 std::function<void(const Contact&)> separate = {});

  /// Advances by `kStep`.
  void step();

 private:
  // Shared with the bodies, whose nodes may outlast the world.
  std::shared_ptr<PhysicsSpace> space_;
};

}  // namespace lumora
