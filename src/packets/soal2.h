#pragma once

#include "frame/routes.h"
#include "packets/packet_look.h"
#include "practice/question_grid.h"

namespace lumora {

/// The question grid of a packet.
class Soal2 : public QuestionGrid {
 public:
  static ScenePtr createScene(const std::string& packet) { return std::make_unique<Soal2>(packet); }

  explicit Soal2(const std::string& packet)
      : QuestionGrid(packet, {.home = routes::packetList,
                              .underlay = kSchoolRed,
                              .patternTint = kPacketPatternTint,
                              .firstChoiceStands = true}) {}
};

}  // namespace lumora
