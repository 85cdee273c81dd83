/*
 * Plays decoded files through OpenAL voices. An effect is decoded whole into a buffer, kept in a
 * list ordered by last use, and played on one of a fixed set of voices. Music is decoded piece by
 * piece into a small ring of buffers queued on a voice of its own, which `feedMusic` refills as
 * they are played. A device mixer sounds by itself, while a loopback mixer produces samples only
 * in `render`, which also feeds the music.
 */
#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/log.h"

namespace lumora {
namespace {

// Beyond this the effect used longest ago loses its buffer, and is decoded again when next needed.
constexpr std::size_t kMostEffectsKept = 32;
/// Ten seconds; a downloaded voice cannot take more memory than that.
constexpr sf_count_t kMostEffectFrames = 441'000;
// Four such buffers hold 32768 frames, about 0.74 s at 44.1 kHz, which is how late a refill may
// come before the music runs dry.
constexpr sf_count_t kMusicBufferFrames = 8192;

ALint query(ALuint voice, ALenum property) {
  ALint value = 0;
  alGetSourcei(voice, property, &value);
  return value;
}

void ignoreMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                   const char* /*format*/, ...) {}

}  // namespace

class Mixer::Decoder {
 public:
  // `info_` is declared before `file_`, so it is already zeroed when `sf_open` reads and fills it.
  explicit Decoder(const std::string& file) : file_(sf_open(file.c_str(), SFM_READ, &info_)) {
    if (!usable()) debugLog("Cannot decode the sound %s", file.c_str());
  }
  ~Decoder() {
    if (file_ != nullptr) sf_close(file_);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // `fill` knows a mono and a stereo format, so files with more channels are refused here.
  bool usable() const { return file_ != nullptr && info_.channels <= 2; }
  void rewind() { sf_seek(file_, 0, SEEK_SET); }

  /// Decodes at most `frames` into `buffer`; false at the end of the file.
  bool fill(ALuint buffer, sf_count_t frames) {
    // Keeps the allocation to the length of the file: a sound of 5000 frames takes room for 5000,
    // even if 441000 are allowed.
    frames = std::clamp<sf_count_t>(info_.frames, 0, frames);
    std::vector<short> samples(frames * info_.channels);
    const sf_count_t read = sf_readf_short(file_, samples.data(), frames);
    if (read <= 0) return false;
    // Sized by what was read, since the last piece of a file is usually shorter than asked for.
    alBufferData(buffer, info_.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(read * info_.channels * sizeof(short)),
                 info_.samplerate);
    return true;
  }

 private:
  SF_INFO info_{};
  SNDFILE* file_;
};

void Mixer::silenceDriverMessages() {
  // OpenAL loads ALSA by itself; loading it first is the only way to reach its message handler.
  if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
    using Install = int (*)(decltype(&ignoreMessage));
    // The library is not closed again, so the handler stays installed when OpenAL comes to use it.
    if (auto install = reinterpret_cast<Install>(dlsym(alsa, "snd_lib_error_set_handler"))) {
      install(ignoreMessage);
    }
  }
  // Without replacing, a level already set in the environment still wins.
  setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);
  setenv("PIPEWIRE_DEBUG", "0", /*replace=*/0);
}

std::unique_ptr<Mixer> Mixer::openSoundCard() {
  return open(alcOpenDevice(nullptr), {}, false);
}

std::unique_ptr<Mixer> Mixer::openLoopback(int rate) {
  // OpenAL would otherwise call on the sound server, which a loopback has no use for.
  setenv("ALSOFT_DRIVERS", "null", /*replace=*/0);
  return open(alcLoopbackOpenDeviceSOFT(nullptr),
              {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
               ALC_FLOAT_SOFT},
              true);
}

std::unique_ptr<Mixer> Mixer::open(ALCdevice* device, std::vector<int> attributes,
                                   bool isLoopback) {
  // The attributes are pairs of key and value, and the final 0 ends the list for OpenAL.
  attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
  ALCcontext* context = device != nullptr ? alcCreateContext(device, attributes.data()) : nullptr;
  if (context != nullptr) return std::unique_ptr<Mixer>(new Mixer(device, context, isLoopback));

  // No Mixer has taken the device over at this point, so it must be closed here.
  if (device != nullptr) alcCloseDevice(device);
  debugLog("No sound output; the app runs silent");
  return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, bool isLoopback)
    : device_(device), context_(context), isLoopback_(isLoopback) {
  // The `al` calls work on the current context, so this must come before voices and buffers are
  // made.
  alcMakeContextCurrent(context_);
  alGenSources(static_cast<ALsizei>(voices_.size()), voices_.data());
  alGenSources(1, &musicVoice_);
  alGenBuffers(static_cast<ALsizei>(musicBuffers_.size()), musicBuffers_.data());
}

Mixer::~Mixer() {
  // The context takes its voices with it, and the device its buffers.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

unsigned Mixer::effect(const std::string& file) {
  if (const auto known = std::ranges::find(effects_, file, &Effect::file);
      known != effects_.end()) {
    // Splicing moves the entry to the front without invalidating `known`, which is read next.
    effects_.splice(effects_.begin(), effects_, known);
    return known->buffer;
  }

  if (effects_.size() == kMostEffectsKept) forget(effects_.back().file);

  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // A file that cannot be decoded is kept with its empty buffer, so it stays silent and is not
  // tried again on each play.
  if (Decoder decoder(file); decoder.usable()) decoder.fill(buffer, kMostEffectFrames);
  effects_.push_front({file, buffer});
  return buffer;
}

void Mixer::forget(const std::string& file) {
  const auto known = std::ranges::find(effects_, file, &Effect::file);
  if (known == effects_.end()) return;

  for (const ALuint voice : voices_) {
    // OpenAL refuses to delete a buffer that a voice still holds, so it is first taken off each
    // voice, which has to be stopped for that.
    if (static_cast<ALuint>(query(voice, AL_BUFFER)) != known->buffer) continue;
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
  }
  alDeleteBuffers(1, &known->buffer);
  // `file` may refer to the name inside this very entry, as when `effect` makes room, so it must
  // not be used after this.
  effects_.erase(known);
}

void Mixer::forgetAmong(const std::string& prefix, const std::vector<std::string>& names) {
  // Names are copied out first, because `forget` erases from the list being walked. With the
  // prefix `/data/`, the file `/data/a.ogg` matches the name `a.ogg`.
  std::vector<std::string> known;
  for (const Effect& effect : effects_) {
    if (effect.file.starts_with(prefix) &&
        std::ranges::binary_search(names, std::string_view(effect.file).substr(prefix.size()))) {
      known.push_back(effect.file);
    }
  }
  for (const std::string& file : known) forget(file);
}

void Mixer::play(const std::string& file, EffectOptions options) {
  const ALuint buffer = effect(file);
  const auto* idle = std::ranges::find_if(
      voices_, [](ALuint voice) { return query(voice, AL_SOURCE_STATE) != AL_PLAYING; });
  // When all 16 voices are busy they are taken over in turn: the first time voice 0, then voice 1,
  // and after voice 15 voice 0 again.
  const ALuint voice = idle != voices_.end() ? *idle : voices_[nextVoice_++ % voices_.size()];

  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(voice, AL_PITCH, options.pitch);
  // On a half circle in front of the listener, so that panning keeps the loudness.
  alSource3f(voice, AL_POSITION, options.pan, 0, -std::sqrt(1 - options.pan * options.pan));
  alSourcePlay(voice);
}

void Mixer::stopEffects() {
  alSourceStopv(static_cast<ALsizei>(voices_.size()), voices_.data());
}

void Mixer::playMusic(const std::string& file) {
  // Comes before the new file is opened, so an unusable one leaves silence rather than the old
  // music.
  stopMusic();
  auto decoder = std::make_unique<Decoder>(file);
  if (!decoder->usable()) return;
  music_ = std::move(decoder);
  // The queue is filled before playing starts. A file of 10000 frames gives pieces of 8192, 1808,
  // 8192 and 1808, already looping.
  for (const ALuint buffer : musicBuffers_) queueMusic(buffer);
  alSourcePlay(musicVoice_);
}

void Mixer::stopMusic() {
  alSourceStop(musicVoice_);
  // Setting no buffer empties the queue, which frees the music buffers to be filled again.
  alSourcei(musicVoice_, AL_BUFFER, 0);
  music_.reset();
}

void Mixer::setMusicVolume(float volume) const {
  alSourcef(musicVoice_, AL_GAIN, volume);
}

void Mixer::queueMusic(unsigned buffer) {
  // The first failure means the end of the file, so the music loops from its start. If that yields
  // nothing either, the buffer stays out of the queue.
  if (!music_->fill(buffer, kMusicBufferFrames)) {
    music_->rewind();
    if (!music_->fill(buffer, kMusicBufferFrames)) return;
  }
  alSourceQueueBuffers(musicVoice_, 1, &buffer);
}

void Mixer::feedMusic() {
  if (!isStreaming()) return;
  // Asked first: a voice that ran dry plays its whole queue again, which must be fresh by then.
  const bool ranDry = query(musicVoice_, AL_SOURCE_STATE) != AL_PLAYING;
  for (ALint played = query(musicVoice_, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(musicVoice_, 1, &buffer);
    queueMusic(buffer);
  }
  if (ranDry) alSourcePlay(musicVoice_);
}

void Mixer::setPaused(bool paused) {
  paused_ = paused;
  // A loopback mixer has no mixing thread to hold; `render` looks at `paused_` instead.
  if (isLoopback_) return;
  // Pausing the device holds every voice and stops the mixing thread too.
  if (paused) {
    alcDevicePauseSOFT(device_);
  } else {
    alcDeviceResumeSOFT(device_);
  }
}

std::vector<float> Mixer::render(int frames) {
  constexpr int kSlice = 1024;
  // Starts out as zeros, so a paused mixer yields silence of the full length.
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  // Rendered in slices with a refill before each, so a long request does not outrun the queue:
  // 2500 frames go as 1024, 1024 and 452.
  for (int done = 0; done < frames && !paused_; done += kSlice) {
    feedMusic();
    alcRenderSamplesSOFT(device_, &samples[2 * static_cast<std::size_t>(done)],
                         std::min(kSlice, frames - done));
  }
  return samples;
}

}  // namespace lumora
