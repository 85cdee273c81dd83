#pragma once

#include <array>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/gfx/image.h"

namespace lumora {

class RenderTarget;
class Shader;
class Texture;

enum class Blend { over, erase };

/// What consecutive triangles must share to be drawn in one call.
struct Material {
  Texture* texture = nullptr;  ///< Null draws plain colour.
  Shader* shader = nullptr;    ///< Null draws the texture times the colour.
  Blend blend = Blend::over;
  bool repeating = false;

  bool operator==(const Material&) const = default;
};

struct Vertex {
  Vec2 position;
  Vec2 texturePoint;  ///< Fractions of the texture, from its top left.
  Pixel color;

  bool operator==(const Vertex&) const = default;
};

/// `color` at an opacity from 0 to 255, as a vertex holds it.
Pixel inkOf(Color color, float opacity);

/// Everything that one picture is made of, in drawing order. Recording touches no GL, so what is
/// out of view or hidden is dropped here and never reaches the driver.
class DrawList {
 public:
  struct Batch {
    Material material;
    Rect clip;
    int firstVertex = 0;
    int vertexCount = 0;

    bool operator==(const Batch&) const = default;
  };

  /// Starts a picture of `area` points that will be shown at `pixelsPerPoint`.
  void reset(Size area, float pixelsPerPoint);

  /// Drops what has been recorded; the picture starts from `color` instead of from what is there.
  void clear(Pixel color);

  /// `shape` of a node, showing `part` of the texture (fractions, from its top left).
  void addQuad(const Material& material, const Transform& transform, const Rect& shape,
               const Rect& part, Pixel color);
  void addQuad(const Material& material, const std::array<Vertex, 4>& ring);
  void addTriangle(const Material& material, const std::array<Vertex, 3>& corners);
  void addFill(const Transform& transform, const Rect& shape, Pixel color);

  /// Has the strokes that `target` has gathered drawn into it before this list is.
  void dependOn(RenderTarget& target) { targets_.push_back(&target); }

  /// Whether the two give the same commands, with the same textures. Whether those have kept their
  /// pixels is for the caller to know.
  bool sameCommandsAs(const DrawList& other) const;

  const Rect& clip() const { return clip_; }
  void setClip(const Rect& clip) { clip_ = clip; }

  Size area() const { return area_; }
  float pixelsPerPoint() const { return pixelsPerPoint_; }
  const std::optional<Pixel>& clearColor() const { return clearColor_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }
  const std::vector<RenderTarget*>& targets() const { return targets_; }

 private:
  Size area_;
  float pixelsPerPoint_ = 1;
  Rect clip_;
  std::optional<Pixel> clearColor_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<RenderTarget*> targets_;
};

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

}  // namespace lumora
