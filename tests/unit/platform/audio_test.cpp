/*
 * Plays sounds into a loopback output and judges them by the peaks of the samples it returns, so
 * no sound device is needed. The fixture's listen() takes the next stretch of output and
 * tenthsUntilSilence() repeats it to measure how long something lasts; both use up what they hear,
 * so the order of calls matters.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>

#include <cmath>

#include "platform/runtime_config.h"
#include "platform/storage/files.h"
#include "support/temporary_directory.h"

namespace lumora {
namespace {

// The two thresholds lie apart on purpose: a peak between them counts neither as silent nor as
// clearly heard.
constexpr float kSilence = 0.001F;
constexpr float kClearlyHeard = 0.02F;

class Sound : public testing::Test {
 protected:
  struct Peaks {
    float left = 0;
    float right = 0;
  };

  Peaks listen(double seconds) {
    Peaks peaks;
    const auto samples = audio.listen(static_cast<int>(seconds * Audio::kLoopbackRate));
    // Samples alternate between the channels, left at even and right at odd positions.
    for (std::size_t at = 0; at < samples.size(); ++at) {
      float& peak = at % 2 == 0 ? peaks.left : peaks.right;
      peak = std::max(peak, std::abs(samples[at]));
    }
    return peaks;
  }

  /// For how many tenths of a second something is still heard.
  int tenthsUntilSilence() {
    int tenths = 0;
    while (tenths < 100 && listen(0.1).left > kSilence) ++tenths;
    return tenths;
  }

  test::TemporaryDirectory directory;
  // The temporary directory is the writable one, so a test can add sounds there beside those
  // shipped with the program.
  Files files{directory.path(), assetRootsIn(programDirectory())};
  Audio audio{files, Audio::Output::loopback};
};

TEST_F(Sound, EffectsArePannedPitchedAndStopped) {
  audio.play("sound/star.mp3", {.pan = 1});
  const Peaks panned = listen(5);
  EXPECT_GT(panned.right, kClearlyHeard);
  EXPECT_LT(panned.left, panned.right / 4);

  audio.play("sound/title.mp3");
  const int plain = tenthsUntilSilence();
  audio.stopEffects();
  audio.play("sound/title.mp3", {.pitch = 2});
  // Twice the pitch plays in half the time; a plain length of 30 tenths allows 13 to 17 here.
  EXPECT_NEAR(tenthsUntilSilence(), plain / 2.0, 2);

  audio.play("sound/title.mp3");
  listen(0.1);
  audio.stopEffects();
  EXPECT_LE(tenthsUntilSilence(), 1);
}

TEST_F(Sound, MusicLoopsFollowsItsVolumeAndHoldsWhilePaused) {
  audio.playMusic("sound/title.mp3");
  // Lets enough time pass that a shorter sound is heard afterwards only if it has started over.
  listen(20);
  const float full = listen(5).left;
  EXPECT_GT(full, kClearlyHeard);

  audio.pause();
  EXPECT_LT(listen(1).left, kSilence);
  audio.resume();
  audio.setMusicVolume(0.25F);
  // Drops a tenth that may still carry the old volume, since one loud sample would set the peak.
  listen(0.1);
  EXPECT_NEAR(listen(5).left, full / 4, full / 20);

  audio.stopMusic();
  EXPECT_LE(tenthsUntilSilence(), 1);
}

TEST_F(Sound, AVoiceThatADownloadReplacesIsHeardAnew) {
  writeFileAtomically(directory.path() / "suara.mp3", *files.read("sound/touch.mp3"));
  audio.play("suara.mp3");
  const int before = tenthsUntilSilence();

  writeFileAtomically(directory.path() / "suara.mp3", *files.read("sound/title.mp3"));
  // The same name now has other content; without this call a sound kept from the first play could
  // be heard again.
  files.invalidate("suara.mp3");
  audio.play("suara.mp3");
  EXPECT_GT(tenthsUntilSilence(), before + 2);
}

TEST_F(Sound, WhatCannotBeDecodedIsSilentAndWhatIsMissingIsReported) {
  std::vector<std::string> missing;
  files.onMissingAsset([&](const std::string& path) { missing.push_back(path); });
  writeFileAtomically(directory.path() / "rusak.mp3", "not a sound");
  audio.play("rusak.mp3");
  audio.playMusic("rusak.mp3");
  audio.play("hilang.mp3");
  EXPECT_LT(listen(1).left, kSilence);
  // The undecodable file does exist, so only the absent one is reported.
  EXPECT_THAT(missing, testing::ElementsAre("hilang.mp3"));
}

}  // namespace
}  // namespace lumora
