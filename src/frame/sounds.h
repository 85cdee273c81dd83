#pragma once

namespace lumora {

inline constexpr const char* kMenuMusic = "sound/bgm.mp3";

void playTap();

bool isMusicOff();

/// Starts the menu music, unless some music is playing already or the pupil has switched it off.
void startMusic();

}  // namespace lumora
