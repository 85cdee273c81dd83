#pragma once

#include "platform/ui/button.h"

namespace lumora {

/// The tools button of a question screen, and the panel that it slides in from the right. Add it
/// at the screen's origin.
///
/// A slide is no action of a node, so stopping the screen's actions never leaves it half-way.
class ToolsPanel : public Node {
 public:
  enum class Formulas { offered, withheld };

  /// `onOpening` runs as the panel starts to come in and `onClosed` once it has gone again; between
  /// the two the screen keeps what lies beneath disabled.
  ToolsPanel(Formulas formulas, std::function<void()> onOpening, std::function<void()> onClosed);

  /// The tools button. It starts at scale 0: the screen says when it comes in.
  Button* help() const { return help_; }

  /// From the tap on the tools button until the panel has gone again.
  bool isShown() const { return state_ != State::away; }

  /// The close button and the back key: ignored unless the panel is in view and at rest.
  void closeBantuanClick();
  /// Sends the panel away from wherever it is.
  void dismiss();

 private:
  enum class State { away, opening, inView, closing };

  struct Tool {
    std::string tabPicture;
    std::function<Node*()> build;
    Button* tab = nullptr;
    Node* layer = nullptr;  ///< Built when first shown: most questions need no tool.
  };

  void helpClick();
  void buildPanel();
  void addTab(const char* picture, Placement placement, std::function<Node*()> build,
              void (ToolsPanel::*click)());
  void CalcClick() { show(0); }
  void CoretClick() { show(1); }
  void RumusClick() { show(2); }
  void show(std::size_t tool);
  void slide(State during, Action move, std::function<void()> then);

  Formulas formulas_;
  std::function<void()> onOpening_;
  std::function<void()> onClosed_;
  State state_ = State::away;
  Button* help_;
  Node* panel_ = nullptr;
  std::vector<Tool> tools_;
};

}  // namespace lumora
