#pragma once

#include "platform/physics/physics_world.h"
#include "platform/storage/variant.h"

namespace lumora {

/// Turns the outlines that were drawn over the games' pictures into bodies.
class MyBodyParser {
 public:
  static MyBodyParser& getInstance();

  /// After a failure the outlines read before are kept.
  bool parseJsonFile(const std::string& path);
  bool parse(std::string_view bytes);
  void clearCache() { document_ = {}; }

  /// A dynamic body for `node`, fitted to its width and anchor; null when there is no such outline.
  Body* bodyFromJson(PhysicsWorld& world, Node& node, std::string_view name,
                     PhysicsMaterial material) const;
  Body* bodyFromImageFile(PhysicsWorld& world, Node& node, std::string_view path,
                          PhysicsMaterial material) const;

 private:
  const Variant* find(std::string_view member, std::string_view value) const;
  static Body* build(PhysicsWorld& world, Node& node, const Variant* outline,
                     PhysicsMaterial material);

  Variant document_;
};

}  // namespace lumora
