/*
 * Slides a panel of tabbed tools in and out, and builds both the panel and each tool when they are
 * first needed. state_ goes from away through opening and inView to closing and back to away, and
 * the click handlers check it to decide whether a tap counts. A slide moves this whole node, with
 * the help button and the panel as its children. Within the panel, show brings one tool to view
 * and hides the others, which keep their contents.
 */
#include "practice/tools_panel.h"

#include "frame/look.h"
#include "platform/runtime.h"
#include "platform/scene/view.h"
#include "practice/tools/calculator_pad.h"
#include "practice/tools/formula_sheet.h"
#include "practice/tools/scratch_pad.h"

namespace lumora {
namespace {

constexpr float kButtonMargin = 20;
constexpr float kCloseX = 55;
constexpr float kCloseDepth = 185;
constexpr Color kTabBar{141, 81, 23};
constexpr Seconds kSlideTime = 0.5s;
constexpr const char* kSlide = "slide";

// The tools lie under the tab bar, and that under the tabs and the close button.
constexpr int kBarZ = 1;
constexpr int kControlsZ = 2;

// The active tab has its two pictures swapped: "b_rumus" shows "b_rumus1.png" at rest when
// inactive and "b_rumus2.png" when active.
ButtonLook tabLook(const std::string& picture, bool active) {
  return {picture + (active ? "2.png" : "1.png"), picture + (active ? "1.png" : "2.png")};
}

}  // namespace

ToolsPanel::ToolsPanel(Formulas formulas, std::function<void()> onOpening,
                       std::function<void()> onClosed)
    : Node(runtime().view().visibleSize()),
      formulas_(formulas),
      onOpening_(std::move(onOpening)),
      onClosed_(std::move(onClosed)),
      help_(add<Button>({.scale = 0}, ButtonLook{"bermain/b_help.png", "bermain/b_help2.png"},
                        [this] { helpClick(); })) {
  help_->setPosition({width() - kButtonMargin - help_->width() / 2,
                      kBannerHeight + kButtonMargin + help_->height() / 2});
}

void ToolsPanel::helpClick() {
  if (state_ != State::away) return;
  if (panel_ == nullptr) buildPanel();
  panel_->setVisible(true);
  // The panel lies one width to the right inside this node, so on a width of 768 moving the node
  // to -768 brings the panel to 0. slide sets the state at once, so isShown() is already true when
  // onOpening_ runs.
  slide(State::opening, moveTo(kSlideTime, {-width(), 0}, Ease::backIn),
        [this] { state_ = State::inView; });
  onOpening_();
}

void ToolsPanel::closeBantuanClick() {
  if (state_ == State::inView) dismiss();
}

void ToolsPanel::dismiss() {
  if (state_ == State::away || state_ == State::closing) return;
  // Also reached while the panel is still opening. The state goes to away before onClosed_ runs,
  // so the screen finds isShown() false by then.
  slide(State::closing, moveTo(kSlideTime, {0, 0}, Ease::backInOut), [this] {
    state_ = State::away;
    panel_->setVisible(false);
    onClosed_();
  });
}

// `during` holds from this call on, and `then` runs in the frame in which `move` comes to its end.
void ToolsPanel::slide(State during, Action move, std::function<void()> then) {
  state_ = during;
  everyFrame(kSlide, [this, move = std::move(move), then = std::move(then)](Seconds dt) {
    if (Playback playback{*this}; !move.advance(playback, dt)) return;
    unschedule(kSlide);
    then();
  });
}

void ToolsPanel::buildPanel() {
  panel_ = add<Node>({.at = Vec2{width(), 0}}, size());
  const auto calculator = [this] { return panel_->add<CalculatorPad>({}, size()); };
  const auto scratchPad = [this] { return panel_->add<ScratchPad>({}, size()); };
  const auto formulaSheet = [this] { return panel_->add<FormulaSheet>({}, size()); };

  // Three tabs start at the thirds of the width; two meet in the middle.
  const bool three = formulas_ == Formulas::offered;
  const auto at = [this](float share, Vec2 anchor = anchor::kBottomLeft) {
    return Placement{.at = Vec2{width() * share, kBannerHeight}, .anchor = anchor, .z = kControlsZ};
  };
  // The order of these calls fixes the indices that CalcClick, CoretClick and RumusClick pass to
  // show: 0, 1 and 2. With three tabs on a width of 768 they start at 0, 256 and 512; with two,
  // both touch 384.
  addTab("bermain/b_kalkulator", three ? at(0) : at(0.5F, anchor::kBottomRight), calculator,
         &ToolsPanel::CalcClick);
  addTab("bermain/b_coretan", at(three ? 1.0F / 3 : 0.5F), scratchPad, &ToolsPanel::CoretClick);
  if (three) addTab("bermain/b_rumus", at(2.0F / 3), formulaSheet, &ToolsPanel::RumusClick);

  // Takes its height from the first tab, so the tabs must have been added by now.
  panel_->add<ColorLayer>({.at = Vec2{0, kBannerHeight}, .z = kBarZ}, kTabBar,
                          Size{width(), tools_.front().tab->height()});
  panel_->add<Button>({.at = Vec2{kCloseX, height() - kCloseDepth}, .z = kControlsZ},
                      ButtonLook{"bermain/b_exit.png"}, [this] { closeBantuanClick(); });
  // Needs the filled tools_, and builds the calculator along with the panel.
  CalcClick();
}

void ToolsPanel::addTab(const char* picture, Placement placement, std::function<Node*()> build,
                        void (ToolsPanel::*click)()) {
  placement.name = picture;
  auto* tab =
      panel_->add<Button>(placement, tabLook(picture, false), [this, click] { (this->*click)(); });
  tools_.push_back({picture, std::move(build), tab});
}

void ToolsPanel::show(std::size_t tool) {
  Tool& chosen = tools_[tool];
  // Built once and then kept, so a drawing or a sum is still there when the pupil comes back to
  // its tab. A tool that was never chosen has no layer to hide.
  if (chosen.layer == nullptr) chosen.layer = chosen.build();
  for (const Tool& each : tools_) {
    each.tab->setLook(tabLook(each.tabPicture, &each == &chosen));
    if (each.layer != nullptr) each.layer->setVisible(&each == &chosen);
  }
}

}  // namespace lumora
