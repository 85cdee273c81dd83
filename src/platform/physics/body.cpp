/*
 * Keeps a node and its Chipmunk body in agreement. A Body enrols itself in the shared space, which
 * then calls followNode before each simulated step and moveNode after it. Setters only note
 * wishes; followNode compares them with what was built and, through leaveSpace and enterSpace,
 * makes the simulated body anew where the two differ.
 */
#include "platform/physics/body.h"

#include <chipmunk/chipmunk.h>

#include "platform/physics/physics_space.h"

namespace lumora {
namespace {

Vec2 anchorPointOf(const Node& node) {
  return {node.anchor().x * node.width(), node.anchor().y * node.height()};
}

// The anchor is the origin of all shape points: with the anchor at the lower left corner, the
// middle of a 100 by 40 node is (50, 20).
Vec2 middleOf(const Node& node) {
  return node.size().centre() - anchorPointOf(node);
}

cpVect toVector(Vec2 point) {
  return {point.x, point.y};
}

Vec2 toPoint(cpVect vector) {
  return {static_cast<float>(vector.x), static_cast<float>(vector.y)};
}

// Mirroring reverses the winding of a polygon, which does no harm because cpPolyShapeNew computes
// the convex hull itself.
cpShape* makeShape(cpBody* body, const BodyShape& shape, bool mirrored) {
  std::vector<cpVect> points;
  for (const Vec2 point : shape.points) points.push_back({mirrored ? -point.x : point.x, point.y});
  if (points.size() == 1) return cpCircleShapeNew(body, shape.radius, points[0]);
  if (points.size() == 2) return cpSegmentShapeNew(body, points[0], points[1], shape.radius);
  return cpPolyShapeNew(body, static_cast<int>(points.size()), points.data(), cpTransformIdentity,
                        shape.radius);
}

}  // namespace

// The corners run round the box, so neighbours in the list share an edge; hollowBox relies on
// that.
std::vector<BodyShape> BodyShape::box(const Node& node, Size size) {
  const Rect area{middleOf(node) - size.centre(), size};
  return {{{{area.left(), area.bottom()},
            {area.right(), area.bottom()},
            {area.right(), area.top()},
            {area.left(), area.top()}}}};
}

std::vector<BodyShape> BodyShape::hollowBox(const Node& node, Size size, float border) {
  const std::vector<Vec2> corners = box(node, size).front().points;
  std::vector<BodyShape> edges;
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    // The remainder closes the ring by joining corner 3 to corner 0. The border is the radius of
    // the edge, so it reaches that far to both sides of the line.
    edges.push_back({{corners[corner], corners[(corner + 1) % corners.size()]}, border});
  }
  return edges;
}

std::vector<BodyShape> BodyShape::circle(const Node& node, float radius) {
  return {{{middleOf(node)}, radius}};
}

Body::Body(std::shared_ptr<PhysicsSpace> space, std::vector<BodyShape> shapes,
           PhysicsMaterial material)
    : space_(std::move(space)), shapes_(std::move(shapes)), material_(material) {
  space_->enrol(*this);
}

Body::~Body() {
  // Removing touching shapes makes Chipmunk report a separation. Disabled first, the body no
  // longer counts as taking part, so no contact handler is handed one that is being destroyed.
  setEnabled(false);
  leaveSpace();
  space_->strikeOff(*this);
}

void Body::followNode() {
  if (!takesPart()) return leaveSpace();

  const Transform place = node().toScreen();
  const Vec2 position = place(anchorPointOf(node()));
  // Mirroring turns the x axis round, so the y axis is the one that tells the rotation.
  const float angle = std::atan2(-place.yAxis.x, place.yAxis.y);
  // A flip of one axis makes the determinant negative; flips of both cancel out and are a plain
  // half turn.
  wanted_.mirrored = place.determinant() < 0;

  if (simulated_ == nullptr || wanted_ != built_) {
    leaveSpace();
    enterSpace(position, angle);
  } else if (toPoint(cpBodyGetPosition(simulated_)) != position ||
             cpBodyGetAngle(simulated_) != angle) {
    // The angle goes first: Chipmunk turns a body about its centre of gravity, which can shift its
    // position, and the next call puts that right.
    cpBodySetAngle(simulated_, angle);
    cpBodySetPosition(simulated_, toVector(position));
    // A step refreshes the index for moving shapes only, so a static body that was moved would
    // still be hit at its old place.
    if (!built_.dynamic) cpSpaceReindexShapesForBody(space_->simulated(), simulated_);
  }

  if (built_.dynamic) {
    cpBodySetVelocity(simulated_, toVector(velocity_));
    cpBodySetAngularVelocity(simulated_, angularVelocity_);
  }
}

void Body::moveNode() {
  // A handler may have disabled the body or made its node go during the step; the node then stays
  // where it was.
  if (simulated_ == nullptr || !built_.dynamic || !takesPart()) return;
  const Transform fromScreen = node().parent()->toScreen().inverse();
  node().setPosition(fromScreen(toPoint(cpBodyGetPosition(simulated_))));
  // Nodes turn clockwise in degrees and Chipmunk counter-clockwise in radians: half of pi becomes
  // -90.
  node().setRotation(static_cast<float>(-cpBodyGetAngle(simulated_)) / toRadians(1));
  velocity_ = toPoint(cpBodyGetVelocity(simulated_));
  angularVelocity_ = static_cast<float>(cpBodyGetAngularVelocity(simulated_));
}

void Body::enterSpace(Vec2 position, float angle) {
  built_ = wanted_;
  cpSpace* space = space_->simulated();
  simulated_ = cpSpaceAddBody(space, built_.dynamic ? cpBodyNew(0, 0) : cpBodyNewStatic());
  cpBodySetUserData(simulated_, this);
  cpBodySetAngle(simulated_, angle);
  cpBodySetPosition(simulated_, toVector(position));

  for (const BodyShape& shape : shapes_) {
    cpShape* added = cpSpaceAddShape(space, makeShape(simulated_, shape, built_.mirrored));
    cpShapeSetElasticity(added, material_.restitution);
    cpShapeSetFriction(added, material_.friction);
    // Chipmunk derives mass, moment and centre of gravity from the densities and areas of the
    // shapes, which is why the body itself starts with zeros.
    if (built_.dynamic) cpShapeSetDensity(added, material_.density);
    simulatedShapes_.push_back(added);
  }
  if (!built_.dynamic) return;

  // Shapes without an area weigh nothing, and the solver divides by the mass.
  if (!(cpBodyGetMass(simulated_) > 0)) cpBodySetMass(simulated_, 1);
  // With an infinite moment no impact can turn the body.
  if (!built_.turns || !(cpBodyGetMoment(simulated_) > 0)) cpBodySetMoment(simulated_, INFINITY);
}

void Body::leaveSpace() {
  if (simulated_ == nullptr) return;
  // This can run the separation handler, since shapes in contact part when they are removed. Each
  // shape leaves the space before it is freed, and the null pointer at the end makes a second call
  // harmless.
  for (cpShape* shape : simulatedShapes_) {
    cpSpaceRemoveShape(space_->simulated(), shape);
    cpShapeFree(shape);
  }
  simulatedShapes_.clear();
  cpSpaceRemoveBody(space_->simulated(), simulated_);
  cpBodyFree(simulated_);
  simulated_ = nullptr;
}

}  // namespace lumora
