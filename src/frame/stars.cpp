/*
 * Builds the action that shows an earned star: a wait, the growth, then the burst and the chime.
 */
#include "frame/stars.h"

#include "platform/audio/audio.h"
#include "platform/runtime.h"
#include "platform/scene/particles.h"

namespace lumora {

Action awardStar(Node* star, Seconds delay, Vec2 burstAt, float pan) {
  const auto spawnStarParticle = [=] {
    // Added to the parent, so the star needs one by then, and its own scale does not affect the
    // burst.
    star->parent()->add<Particles>({.at = burstAt}, "result/bintang_particle.plist");
  };
  const auto playStarSound = [=] { runtime().audio().play("sound/star.mp3", {.pan = pan}); };
  return sequence(
      {wait(delay), scaleTo(1s, 1, Ease::backOut), call(spawnStarParticle), call(playStarSound)});
}

}  // namespace lumora
