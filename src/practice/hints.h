#pragma once

#include <vector>

#include "platform/ui/button.h"

namespace lumora {

class MoreHintsBox;
class PracticeDialog;
class QuestionCard;

/// The hints of one question: their buttons on the card, the pupil's stock, the question that is
/// asked before a hint is given, and what each hint does. Add it at the screen's origin, above the
/// card.
class Hints : public Node {
 public:
  /// The room that the buttons need between the card's panel and its answers.
  static constexpr float kRowHeight = 138;

  /// `onChange` runs when one of the dialogs has opened or gone, or a hint has been given.
  Hints(QuestionCard& card, std::function<void()> onChange);

  const std::vector<Button*>& buttons() const { return buttons_; }
  /// Enables the hints that make sense for the question, unless one has been given already.
  void enableButtons(bool enabled);
  /// Forgets that a hint has been given; what it did stays.
  void offerAgain() { given_ = false; }

  bool showsDialog() const;
  /// What the back key does while a dialog is shown.
  void dismissDialog();

  /// Whether the pupil may give two answers at once.
  bool boleh_pilih2() const { return boleh_pilih2_; }

  /// The host grants the hint that was chosen last, at its cost.
  void showDialogHint();
  /// The host rewards a video.
  void addHintAmount();

 private:
  void addButtons();
  MoreHintsBox& box();
  bool showsBox() const;

  void hintClick(int button);
  void yaClick();
  void tidakClick();
  void habisCloseIklan();
  void give(int cost);
  void ruleOut(int count);
  void setStock(int hints);

  QuestionCard& card_;
  std::function<void()> onChange_;
  int total_hint_;      ///< The stock.
  int index_hint_ = 0;  ///< The kind that was chosen last.
  bool given_ = false;
  bool boleh_pilih2_ = false;
  std::vector<Button*> buttons_;
  Label* hint_teks_ = nullptr;  ///< Shows the stock.
  PracticeDialog* dialog_;
  MoreHintsBox* box_ = nullptr;  ///< Built when first needed.
};

}  // namespace lumora
