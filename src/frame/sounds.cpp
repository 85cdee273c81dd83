/*
 * Plays the tap sound and starts the menu music, looking up the music switch in the settings at
 * each call.
 */
#include "frame/sounds.h"

#include "frame/keys.h"
#include "platform/audio/audio.h"
#include "platform/runtime.h"
#include "platform/storage/settings_store.h"

namespace lumora {

void playTap() {
  runtime().audio().play("sound/touch.mp3");
}

bool isMusicOff() {
  return runtime().settings().getBool(keys::kMusicOff);
}

void startMusic() {
  Audio& audio = runtime().audio();
  if (!audio.isMusicPlaying() && !isMusicOff()) audio.playMusic(kMenuMusic);
}

}  // namespace lumora
