#pragma once

#include <array>
#include <list>
#include <string>
#include <vector>

#include "platform/audio/audio.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace lumora {

/// Sound files played through OpenAL, from one thread. A file that cannot be decoded is silent.
class Mixer {
 public:
  /// Keeps the sound libraries from complaining on stderr about a machine without a sound card.
  static void silenceDriverMessages();

  /// Null when there is no such output.
  static std::unique_ptr<Mixer> openSoundCard();
  static std::unique_ptr<Mixer> openLoopback(int rate);
  ~Mixer();

  void play(const std::string& file, EffectOptions options);
  void preload(const std::string& file) { effect(file); }
  /// The file has changed: it is decoded again when next played.
  void forget(const std::string& file);
  /// Forgets the effects of files that start with `prefix` and go on with one of the sorted
  /// `names`.
  void forgetAmong(const std::string& prefix, const std::vector<std::string>& names);
  void stopEffects();

  void playMusic(const std::string& file);
  void stopMusic();
  void setMusicVolume(float volume) const;
  /// While true, `feedMusic` must be called a few times a second.
  bool isStreaming() const { return music_ && !paused_; }
  void feedMusic();

  void setPaused(bool paused);
  std::vector<float> render(int frames);

 private:
  class Decoder;

  struct Effect {
    std::string file;
    unsigned buffer;
  };

  Mixer(ALCdevice_struct* device, ALCcontext_struct* context, bool isLoopback);
  static std::unique_ptr<Mixer> open(ALCdevice_struct* device, std::vector<int> attributes,
                                     bool isLoopback);
  unsigned effect(const std::string& file);
  void queueMusic(unsigned buffer);

  ALCdevice_struct* device_;
  ALCcontext_struct* context_;
  bool isLoopback_;
  bool paused_ = false;

  std::array<unsigned, 16> voices_{};
  std::size_t nextVoice_ = 0;
  std::list<Effect> effects_;  // The one played last comes first.

  unsigned musicVoice_ = 0;
  std::array<unsigned, 4> musicBuffers_{};
  std::unique_ptr<Decoder> music_;
};

}  // namespace lumora
