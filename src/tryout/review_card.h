#pragma once

#include "platform/scene/sprite.h"
#include "platform/text/text_style.h"
#include "tryout/hasil_xml.h"

namespace lumora {

/// One question of the review, with its right answer and, where it differs, the pupil's. It is as
/// tall as they need, and anchored at the middle of its top edge.
class ReviewCard : public NineSlice {
 public:
  ReviewCard(int number, const ResultItem& item);

 private:
  // Each adds a part from `depth` below the card's top, and returns the depth of its lower edge.
  float addQuestion(int number, const ResultItem& item, float depth);
  float addAnswer(const char* heading, Color color, const Answer& answer, float width, float depth);
  float addBlock(const Answer& content, const TextStyle& style, float left, float depth);

  /// Holds the parts. It lies at the card's top left, since the height is only known at the end.
  Node* parts_;
};

}  // namespace lumora
