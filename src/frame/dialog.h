#pragma once

#include "platform/ui/button.h"

namespace lumora {

/// A panel that grows out of its centre over a darkened screen. It takes one answer: from the
/// moment it starts to close, its controls are dead.
class Dialog : public Node {
 public:
  struct Shade {
    float opacity;
    Seconds fadeIn = 0.5s;
    Seconds fadeOut = 0.5s;
  };

  /// For a child that lies on the shade and under the panel.
  static constexpr int kOnShadeZ = -1;

  /// The panel's centre lies `raisedBy` above the middle of the screen.
  Dialog(std::string panelPicture, float raisedBy, Shade shade);

  Sprite* panel() const { return panel_; }

  /// The controls beneath, which are disabled from the opening until the panel has gone.
  void covers(std::vector<Node*> controls) { covered_ = std::move(controls); }

  void open();
  /// `then` runs once the panel has gone. Does nothing unless the dialog is open.
  void close(std::function<void()> then = {});

  /// From the opening until the closing begins.
  bool isOpen() const { return panel_->enabled(); }
  /// From the opening until the panel has gone.
  bool isShown() const { return isOpen() || panel_->scale().x > 0; }
  bool isMoving() const { return panel_->isAnimating(); }

 private:
  void enableCovered(bool enabled);

  Shade shading_;
  Node* shade_;
  Sprite* panel_;
  std::vector<Node*> covered_;
};

/// A title, a text, "Ya" and "Tidak", on a panel that is as tall as the text needs.
class ConfirmDialog : public Dialog {
 public:
  ConfirmDialog(float raisedBy, Shade shade, std::function<void()> yaClick,
                std::function<void()> tidakClick);

  void setTexts(std::string title, std::string text);
  Button* yes() const { return yes_; }

 private:
  Label* title_;
  Label* text_;
  Button* yes_;
};

/// The dark panel that asks before the app or a test is left.
class ExitDialog : public Dialog {
 public:
  struct Choice {
    std::string text;
    std::function<void()> click;
  };

  ExitDialog(float raisedBy, Shade shade, std::string question, float fontSize, Choice left,
             Choice right);
};

}  // namespace lumora
