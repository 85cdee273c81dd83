#pragma once

#include "platform/scene/node.h"
#include "platform/text/text_style.h"

namespace lumora {

/// Text. Its size is that of its lines; it is drawn at the window's own resolution.
class Label : public Node {
 public:
  Label(std::string text, const TextStyle& style);
  ~Label() override;

  /// The size that a label of this text would have.
  static Size measure(std::string_view text, const TextStyle& style);

  const std::string& text() const { return text_; }
  void setText(std::string text);

  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& style);
  void setColor(Color color) { style_.color = color; }

  /// Where the next character would go, on the baseline.
  Vec2 endOfText() const;

 protected:
  void draw(const Brush& brush) override;

 private:
  struct Lettering;

  void layOut();

  std::string text_;
  TextStyle style_;
  std::unique_ptr<Lettering> lettering_;
};

}  // namespace lumora
