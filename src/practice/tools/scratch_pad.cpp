/*
 * Lets the pupil draw and erase on a see-through layer by stamping dots along the path of a touch.
 * The tool bar and the palette change one shared brush_, which holds colour, blend and scale, and
 * drawWith uses it as it stands for each touch. Pen and eraser are the same brush with a different
 * blend, so the blend is also what tells which tool is chosen. The constructor makes the canvas
 * first, then the palette and the bar, and last gives the brush its size.
 */
#include "practice/tools/scratch_pad.h"

#include <array>

#include "frame/motions.h"
#include "frame/my_helper.h"
#include "platform/gfx/texture_cache.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/touch_area.h"

namespace lumora {
namespace {

constexpr const char* kDot = "bermain/dot.png";
constexpr float kPaperOpacity = 100;
constexpr Vec2 kCanvasCorner{0, 273};
// The canvas starts 273 above the bottom, so of these 400 points 127 are left free at the top.
constexpr float kCanvasMargins = 400;
constexpr float kDotSpacing = 2;

constexpr std::array<Color, 7> kColors{
    {kBlack, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}, {255, 127, 0}}};
constexpr float kSwatchPitch = 80;
constexpr float kOpenSwatchScale = 1.4F;
constexpr float kPaletteOpenY = 340;
constexpr float kPaletteClosedY = 255;
constexpr float kPaletteChosenY = 243;

// In the design's width, from the bottom of the screen.
constexpr float kBarY = 248;
constexpr Vec2 kColorButton{97, 250};
constexpr Vec2 kSizeSlider{270, 250};
constexpr Vec2 kPenButton{450, 250};
constexpr Vec2 kEraserButton{530, 250};
constexpr Vec2 kClearButton{642, 250};

constexpr int kFirstBrushPercent = 50;
constexpr float kSmallestBrush = 0.35F;

}  // namespace

ScratchPad::ScratchPad(Size size)
    : ColorLayer(kWhite, size),
      brush_{.picture = runtime().textures().builtIn(kDot), .color = kBlack},
      canvas_(add<Canvas>({.at = kCanvasCorner, .anchor = anchor::kBottomLeft},
                          Size{size.width, size.height - kCanvasMargins})),
      eraserCursor_(add<Sprite>({.visible = false}, "bermain/eraser.png")) {
  setOpacity(kPaperOpacity);
  canvas_->add<TouchArea>({}, canvas_->size(), [this](const Touch& touch) { drawWith(touch); });
  addPalette();
  addToolBar();
  // The slider starts at the same percentage, so the brush agrees with it before it is first
  // moved.
  brushSizeChanged(kFirstBrushPercent);
}

void ScratchPad::addPalette() {
  palette_ = add<Node>({.name = "palette"});
  // Centres the row: seven swatches have six gaps, 480 points in all, so on a width of 768 they
  // run from 144 to 624. They start at scale 0, which is the closed state.
  Vec2 place{(width() - kSwatchPitch * (kColors.size() - 1)) / 2, kPaletteClosedY};
  for (const Color color : kColors) {
    palette_->add<Button>({.at = place, .scale = 0, .tint = color}, ButtonLook{kDot},
                          [this, color] { colorSelected(color); });
    place.x += kSwatchPitch;
  }
}

void ScratchPad::addToolBar() {
  add<Sprite>({.at = Vec2{width() / 2, kBarY}}, "bermain/bottom_bar.png")->setScale({width(), 1});

  Node* bar = add<Node>({.at = Vec2{MyHelper::AddX, 0}});
  colorButton_ =
      bar->add<Button>({.at = kColorButton, .scale = 1.2F, .tint = brush_.color, .name = "color"},
                       ButtonLook{kDot}, [this] { colorClick(); });
  // The pen starts with the picture that showTool gives to the chosen tool, and the eraser with
  // that of the tool not in use.
  penButton_ = bar->add<Button>({.at = kPenButton}, ButtonLook{"bermain/b_pensil2.png"},
                                [this] { pencilClick(); });
  eraserButton_ = bar->add<Button>({.at = kEraserButton}, ButtonLook{"bermain/b_penghapus.png"},
                                   [this] { eraserClick(); });
  bar->add<Button>({.at = kClearButton}, ButtonLook{"bermain/b_clear.png"},
                   [this] { clearClick(); });
  bar->add<Sprite>({.at = kSizeSlider}, "bermain/brush.png");
  bar->add<Slider>({.at = kSizeSlider}, "bermain/brush2.png", "bermain/brush_bar.png",
                   kFirstBrushPercent, [this](int percent) { brushSizeChanged(percent); });
}

void ScratchPad::drawWith(const Touch& touch) {
  // Touches come in screen coordinates, and the canvas takes stamps in its own.
  const Transform toCanvas = canvas_->toScreen().inverse();
  const Vec2 to = toCanvas(touch.location);
  if (touch.phase == TouchPhase::moved) {
    const Vec2 from = toCanvas(touch.previous);
    // A move of 10 points gives 5 dots, at 0, 2, 4, 6 and 8 points from the start. The end point
    // is left to the next move, which starts there, or to the stamp when the finger lifts. A move
    // of no length gives 0 dots, so the loop with its division is not entered.
    const float dots = (to - from).length() / kDotSpacing;
    for (int dot = 0; static_cast<float>(dot) < dots; ++dot) {
      canvas_->stamp(brush_, from + (to - from) * (static_cast<float>(dot) / dots));
    }
  } else if (touch.phase != TouchPhase::cancelled) {
    canvas_->stamp(brush_, to);
  }

  const bool down = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
  eraserCursor_->setVisible(down && erasing());
  // From canvas coordinates back to this layer's, whose child the cursor is.
  eraserCursor_->setPosition(to + kCanvasCorner);
  eraserCursor_->setScale(brush_.scale);
}

void ScratchPad::colorClick() {
  // The swatches move together, so the first stands for all. The comparison is exact: a palette
  // still on its way, at a scale of 0.9 for instance, counts as closed and is opened.
  if (palette_->children().front()->scale().x == kOpenSwatchScale) {
    movePalette(0, kPaletteClosedY, -360);
  } else {
    movePalette(kOpenSwatchScale, kPaletteOpenY, 360);
  }
}

void ScratchPad::colorSelected(Color color) {
  // The blend stays as it is, so choosing a colour while erasing keeps the eraser and sets the
  // colour the pen will have later.
  brush_.color = color;
  colorButton_->setTint(color);
  movePalette(0, kPaletteChosenY, -360);
}

void ScratchPad::movePalette(float scale, float y, float turn) {
  for (const auto& swatch : palette_->children()) {
    // Ends a movement still under way, which would otherwise pull the swatch towards another place
    // and scale at the same time.
    swatch->stopActions();
    swatch->run(together({grow(scale), moveTo(kPopTime, {swatch->position().x, y}, Ease::backOut),
                          rotateBy(kPopTime, turn)}));
  }
}

void ScratchPad::pencilClick() {
  brush_.blend = Blend::over;
  showTool();
}

void ScratchPad::eraserClick() {
  brush_.blend = Blend::erase;
  showTool();
}

void ScratchPad::showTool() {
  penButton_->setLook({erasing() ? "bermain/b_pensil.png" : "bermain/b_pensil2.png"});
  eraserButton_->setLook({erasing() ? "bermain/b_penghapus2.png" : "bermain/b_penghapus.png"});
}

void ScratchPad::clearClick() {
  canvas_->clear();
}

void ScratchPad::brushSizeChanged(int percent) {
  // Maps 0 to 100 percent onto scales from 0.35 to 1; the first 50 percent gives 0.675.
  brush_.scale = std::lerp(kSmallestBrush, 1.0F, static_cast<float>(percent) / 100);
}

}  // namespace lumora
