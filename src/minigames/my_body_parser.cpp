/*
 * Builds physics bodies from polygon outlines in a JSON document that one shared instance holds.
 * An outline is looked up by name or image path, and `build` scales its points to the node;
 * without a match the result is null, and the caller has to provide another shape.
 */
#include "minigames/my_body_parser.h"

#include "platform/core/log.h"
#include "platform/runtime.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace lumora {
namespace {

/// An outline lies on its picture; a point far beyond is damage that the solver would choke on.
float fraction(const Variant& coordinate) {
  constexpr float kFarthest = 100;
  return std::clamp(coordinate.asFloat(), -kFarthest, kFarthest);
}

}  // namespace

MyBodyParser& MyBodyParser::getInstance() {
  static MyBodyParser instance;
  return instance;
}

bool MyBodyParser::parseJsonFile(const std::string& path) {
  return parse(runtime().files().read(path).value_or(""));
}

bool MyBodyParser::parse(std::string_view bytes) {
  std::optional<Variant> document = parseJson(bytes);
  // Replaced only on success, so a failed parse keeps the earlier outlines.
  if (document) document_ = std::move(*document);
  return document.has_value();
}

Body* MyBodyParser::bodyFromJson(PhysicsWorld& world, Node& node, std::string_view name,
                                 PhysicsMaterial material) const {
  return build(world, node, find("name", name), material);
}

Body* MyBodyParser::bodyFromImageFile(PhysicsWorld& world, Node& node, std::string_view path,
                                      PhysicsMaterial material) const {
  const Variant* outline = find("imagePath", path);
  if (outline != nullptr) debugLog("ada");
  return build(world, node, outline, material);
}

const Variant* MyBodyParser::find(std::string_view member, std::string_view value) const {
  for (const Variant& outline : document_["rigidBodies"].asList()) {
    // The pointer leads into `document_`, so it must not be kept across another parse. Among
    // duplicates the first wins.
    if (outline[member] == value) return &outline;
  }
  return nullptr;
}

Body* MyBodyParser::build(PhysicsWorld& world, Node& node, const Variant* outline,
                          PhysicsMaterial material) {
  if (outline == nullptr) return nullptr;

  const Vec2 anchor{node.anchor().x * node.width(), node.anchor().y * node.height()};
  std::vector<BodyShape> shapes;
  for (const Variant& polygon : (*outline)["polygons"].asList()) {
    // Fewer than three points enclose no area.
    if (polygon.asList().size() < 3) continue;
    BodyShape& shape = shapes.emplace_back();
    for (const Variant& point : polygon.asList()) {
      // Both coordinates are fractions of the width.
      shape.points.push_back(Vec2{fraction(point["x"]), fraction(point["y"])} * node.width() -
                             anchor);
    }
    // Reversing the list switches the direction in which the points go round the polygon.
    std::ranges::reverse(shape.points);
  }
  Body* body = world.attach(node, std::move(shapes), material);
  body->setDynamic(true);
  return body;
}

}  // namespace lumora
