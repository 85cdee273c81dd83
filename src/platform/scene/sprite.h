#pragma once

#include "platform/scene/node.h"

namespace lumora {

class Shader;
class Texture;

/// A picture, one pixel to the point, anchored at its centre.
class Sprite : public Node {
 public:
  /// A picture that ships with the app.
  explicit Sprite(std::string picture);
  /// A picture from elsewhere; `picture` only says which it is.
  explicit Sprite(std::shared_ptr<Texture> texture, std::string picture = {});

  const std::string& picture() const { return picture_; }
  /// The node takes the new picture's size, unless it is sliced.
  void setPicture(std::string picture);

  /// An action for this sprite that shows the pictures one after another.
  Action showFrames(const std::vector<std::string>& pictures, Seconds each);

  const std::shared_ptr<Texture>& texture() const { return texture_; }

  /// Fills `size` by stretching only the middle third of the picture; the corners keep their shape.
  void sliceTo(Size size);

  /// Null draws the picture as it is.
  void setShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

 protected:
  void draw(const Brush& brush) override { drawTinted(brush, tint()); }
  void drawTinted(const Brush& brush, Color tint);

  /// Shows `texture` over the node's present size, which it keeps even if the texture has fewer
  /// pixels than that.
  void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

 private:
  std::string picture_;
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<Shader> shader_;
  bool sliced_ = false;
};

class NineSlice : public Sprite {
 public:
  NineSlice(std::string picture, Size size) : Sprite(std::move(picture)) { sliceTo(size); }
};

/// An area covered with repeats of a picture, whose sides must be powers of two.
class TiledSprite : public Sprite {
 public:
  TiledSprite(std::string picture, Size size) : Sprite(std::move(picture)) { setSize(size); }

  /// The point of the picture, from its top left, that lies at the area's top left.
  void setOffset(Vec2 offset) { offset_ = offset; }

  /// Shows the offset rounded to whole pixels of the screen. A slow drift then changes the picture
  /// only in the frames in which it has come to the next pixel, and the others need no drawing.
  void moveByWholePixels() { wholePixels_ = true; }

 protected:
  void draw(const Brush& brush) override;

 private:
  Vec2 offset_;
  bool wholePixels_ = false;
};

}  // namespace lumora
