#pragma once

#include "platform/scene/node.h"

struct cpBody;
struct cpShape;

namespace lumora {

class PhysicsSpace;

/// When two bodies meet, their restitutions multiply, and so do their frictions.
struct PhysicsMaterial {
  float density = 0.1F;
  float restitution = 0.5F;
  float friction = 0.5F;
};

/// In points from a node's anchor. One point makes a circle, two an edge, more a convex polygon.
struct BodyShape {
  std::vector<Vec2> points;
  float radius = 0;

  /// These three lie around the middle of `node`.
  static std::vector<BodyShape> box(const Node& node, Size size);
  static std::vector<BodyShape> hollowBox(const Node& node, Size size, float border);
  static std::vector<BodyShape> circle(const Node& node, float radius);
};

/// What the physics knows of the node whose child it is. Before each step it takes the place that
/// the node has on the screen, mirrored too, and a dynamic one moves the node afterwards. It goes
/// with its node. Anything about it may be changed at any time, also from a contact handler.
class Body : public Node {
 public:
  Body(std::shared_ptr<PhysicsSpace> space, std::vector<BodyShape> shapes,
       PhysicsMaterial material);
  ~Body() override;

  Node& node() const { return *parent(); }
  const std::vector<BodyShape>& shapes() const { return shapes_; }

  /// Only a label: every pair collides unless a contact handler rejects it. Contacts are reported
  /// when both bodies have a kind other than 0.
  int kind() const { return kind_; }
  void setKind(int kind) { kind_ = kind; }

  /// A body starts out static. One that is not `enabled()` is left out of the world.
  void setDynamic(bool dynamic) { wanted_.dynamic = dynamic; }
  void lockRotation() { wanted_.turns = false; }

  /// Points a second, and radians a second counter-clockwise.
  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 velocity) { velocity_ = velocity; }
  float angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(float velocity) { angularVelocity_ = velocity; }

 private:
  friend class PhysicsSpace;

  /// What cannot change without making the simulated body anew.
  struct Build {
    bool dynamic = false;
    bool turns = true;
    bool mirrored = false;

    bool operator==(const Build&) const = default;
  };

  bool takesPart() const { return enabled() && self_.alive(); }
  void followNode();
  void moveNode();
  void enterSpace(Vec2 position, float angle);
  void leaveSpace();

  std::shared_ptr<PhysicsSpace> space_;
  Owner self_ = owner();
  std::vector<BodyShape> shapes_;
  PhysicsMaterial material_;
  int kind_ = 0;
  Build wanted_;
  Build built_;
  Vec2 velocity_;
  float angularVelocity_ = 0;

  cpBody* simulated_ = nullptr;
  std::vector<cpShape*> simulatedShapes_;
};

}  // namespace lumora
