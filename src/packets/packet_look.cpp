/*
 * Fits server text into a given width and formats percentages.
 */
#include "packets/packet_look.h"

#include "frame/my_helper.h"
#include "platform/text/characters.h"
#include "platform/text/label.h"

namespace lumora {

void fitLine(Label* label, float room) {
  constexpr float kSmallestScale = 0.7F;
  // Cut before scaling: a room of 550 lets 785 through at full size, which the shrinking then
  // brings down by about 0.7.
  label->setText(MyHelper::ToShort(oneLine(label->text()), static_cast<int>(label->style().size),
                                   static_cast<int>(room / kSmallestScale)));
  label->setScale(1);
  label->shrinkToWidth(room);
}

std::string percentText(float percent) {
  return MyHelper::ToString(std::round(percent)) + "%";
}

}  // namespace lumora
