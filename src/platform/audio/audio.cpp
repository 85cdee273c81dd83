/*
 * Turns sound requests into commands on a mixer. With a device they queue for a thread that opens
 * the mixer, runs them in order and tops up the music; in loopback they run at once on the calling
 * thread; with neither they are dropped. File names are resolved, and the music state recorded,
 * before a command is sent.
 */
#include "platform/audio/audio.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/audio/mixer.h"
#include "platform/storage/files.h"

namespace lumora {

/// Owns the sound card: carries out commands and keeps the music fed.
class Audio::Thread {
 public:
  ~Thread() {
    {
      const std::scoped_lock lock(mutex_);
      closing_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  void send(Command command) {
    {
      const std::scoped_lock lock(mutex_);
      commands_.push_back(std::move(command));
    }
    wake_.notify_one();
  }

 private:
  void run() {
    constexpr std::chrono::milliseconds kFeedInterval(100);
    const std::unique_ptr<Mixer> mixer = Mixer::openSoundCard();
    const auto called = [this] { return closing_ || !commands_.empty(); };
    for (;;) {
      std::unique_lock lock(mutex_);
      // While music streams the wait times out after 100 ms, so that buffers are refilled without
      // a command; otherwise the thread sleeps until called.
      if (mixer && mixer->isStreaming()) {
        wake_.wait_for(lock, kFeedInterval, called);
      } else {
        wake_.wait(lock, called);
      }
      // Commands still queued at closing are dropped, and the mixer is destroyed on this thread.
      if (closing_) return;
      const std::vector<Command> due = std::exchange(commands_, {});
      // Released before the commands run, so that a sender does not wait for a file to be decoded.
      lock.unlock();

      if (!mixer) continue;
      for (const Command& command : due) command(*mixer);
      mixer->feedMusic();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Command> commands_;
  bool closing_ = false;
  // Declared last: the thread starts at once and uses the members above, which must exist by then.
  std::thread thread_{[this] { run(); }};
};

Audio::Audio(Files& files, Output output) : files_(files) {
  if (output == Output::loopback) loopback_ = Mixer::openLoopback(kLoopbackRate);
  if (output == Output::device) {
    Mixer::silenceDriverMessages();
    thread_ = std::make_unique<Thread>();
  }
  files_.onInvalidatedAll(lifetime_.owner(), [this](const Files::SharedNames& names) {
    send([names, prefix = files_.writablePath().string() + "/"](Mixer& mixer) {
      mixer.forgetAmong(prefix, *names);
    });
  });
}

// `lifetime_` is declared last and so goes first, which ends the owner given to `files_` before
// the thread is joined.
Audio::~Audio() = default;

void Audio::send(Command command) {
  if (loopback_) {
    command(*loopback_);
  } else if (thread_) {
    thread_->send(std::move(command));
  }
}

std::string Audio::locate(const std::string& path) const {
  const auto file = files_.fullPath(path);
  if (!file) files_.reportMissingAsset(path);
  return file.value_or("");
}

void Audio::play(const std::string& path, EffectOptions options) {
  // Told before the file is looked up, so the listener also hears of a missing one.
  if (effectListener_) effectListener_(path);
  send([file = locate(path), options](Mixer& mixer) { mixer.play(file, options); });
}

void Audio::preload(const std::string& path) {
  send([file = locate(path)](Mixer& mixer) { mixer.preload(file); });
}

void Audio::stopEffects() {
  send(&Mixer::stopEffects);
}

void Audio::playMusic(const std::string& path) {
  musicPlaying_ = true;
  send([file = locate(path)](Mixer& mixer) { mixer.playMusic(file); });
}

void Audio::stopMusic() {
  musicPlaying_ = false;
  send(&Mixer::stopMusic);
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = volume;
  send([volume](Mixer& mixer) { mixer.setMusicVolume(volume); });
}

void Audio::pause() {
  send([](Mixer& mixer) { mixer.setPaused(true); });
}

void Audio::resume() {
  send([](Mixer& mixer) { mixer.setPaused(false); });
}

std::vector<float> Audio::listen(int frames) {
  return loopback_ ? loopback_->render(frames) : std::vector<float>();
}

void Audio::onEffect(std::function<void(const std::string&)> listener) {
  effectListener_ = std::move(listener);
}

}  // namespace lumora
