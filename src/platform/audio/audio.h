#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/lifetime.h"

namespace lumora {

class Files;
class Mixer;

struct EffectOptions {
  float pitch = 1;
  float pan = 0;  ///< From -1 (left) to 1 (right).
};

/// One looped piece of music and any number of effects. Decoding and streaming happen on a thread
/// of their own, so no call costs a frame anything. Without a sound card all is silent, but the
/// state is kept the same.
class Audio {
 public:
  enum class Output {
    device,
    loopback,  ///< Nothing sounds until `listen` asks for it.
    none,
  };

  static constexpr int kLoopbackRate = 44100;

  Audio(Files& files, Output output);
  ~Audio();

  void play(const std::string& path, EffectOptions options = {});
  void preload(const std::string& path);
  void stopEffects();

  /// From its start, in place of what was playing.
  void playMusic(const std::string& path);
  void stopMusic();
  bool isMusicPlaying() const { return musicPlaying_; }
  void setMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }

  /// Holds the music and every effect where it is.
  void pause();
  void resume();

  /// The next `frames` of the loopback mix, left and right by turns.
  std::vector<float> listen(int frames);
  /// `listener` hears the name of every effect that is played.
  void onEffect(std::function<void(const std::string& path)> listener);

 private:
  class Thread;
  using Command = std::function<void(Mixer&)>;

  void send(Command command);
  /// Empty, and reported, when there is no such sound.
  std::string locate(const std::string& path) const;

  Files& files_;
  std::unique_ptr<Thread> thread_;
  std::unique_ptr<Mixer> loopback_;
  std::function<void(const std::string&)> effectListener_;
  bool musicPlaying_ = false;
  float musicVolume_ = 1;
  Lifetime lifetime_;
};

}  // namespace lumora
