// Each test kills the app LUMORA_KILLS times, at random moments of one step, and starts it again.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "frame/keys.h"
#include "frame/progress_table.h"
#include "frame/routes.h"
#include "packets/packet_downloads.h"
#include "packets/packet_registry.h"
#include "platform/core/random.h"
#include "platform/gfx/image.h"
#include "platform/net/http_client.h"
#include "platform/storage/files.h"
#include "play/whole_app/whole_app.h"
#include "support/network_fixture.h"
#include "tryout/timed_test.h"
#include "tryout/try_out.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Step = std::function<void()>;

// Runs the app in a forked child and kills it there, while the parent keeps the test's state and
// inspects what is left on disk. The two share only the data directory and the Witness.
class Kills : public AppTest {
 protected:
  /// What the test still knows of a process that it has killed.
  struct Witness {
    // Set between approach and step; the parent measures the time of the kill from here.
    std::atomic<bool> begun = false;
    // Still readable after the kill, so a check can tell whether the step had returned by then.
    std::atomic<bool> ended = false;
    std::atomic<int> answersShown = 0;
  };

  ~Kills() override { munmap(witness, sizeof(Witness)); }

  /// From the data that the device has now: runs `approach` and `step` in a process of their own,
  /// kills that during `step`, launches the app on what is left, and runs `check`.
  void killDuring(const Step& approach, const Step& step, const Step& check) {
    // A fork copies only the calling thread, so the parent's app must not be running when the
    // child is made. Stopping it also keeps the data still while they are copied.
    device.stop();
    const TemporaryDirectory saved;
    fs::create_directories(device.dataDirectory);
    fs::copy(device.dataDirectory, saved.path(), fs::copy_options::recursive);

    Random random(numberFromEnvironment("LUMORA_SEED", 1));
    std::optional<Clock::duration> whole;
    // Round 0 comes on top of the kills: with LUMORA_KILLS at 4 there are five rounds, and four of
    // them strike at a random moment.
    for (long round = 0; round <= numberFromEnvironment("LUMORA_KILLS", 4); ++round) {
      device.wipe();
      fs::copy(saved.path(), device.dataDirectory, fs::copy_options::recursive);
      const pid_t victim = startVictim(approach, step);
      ASSERT_TRUE(await(victim, witness->begun));

      // The first round runs to its end, and tells how long the step takes.
      const auto start = Clock::now();
      if (whole) {
        // If the step took 200 ms in round 0 and the draw is 0.25, the kill comes about 50 ms
        // after the step began.
        std::this_thread::sleep_for(*whole * random.real(0, 1));
      } else {
        ASSERT_TRUE(await(victim, witness->ended));
        whole = Clock::now() - start;
      }
      kill(victim, SIGKILL);
      // Waits until the child is really gone, so that it cannot write to the data that the launch
      // below reads.
      waitpid(victim, nullptr, 0);

      SCOPED_TRACE("round " + std::to_string(round));
      launch();
      // The app must start on the remains without showing the user any notice.
      EXPECT_EQ(pupil.message(), "");
      check();
    }
  }

  /// The same, for a step after which `state` must be as before it or as after it, never between.
  void expectWholeOrNothing(const Step& approach, const Step& step,
                            const std::function<std::string()>& state) {
    // `state` reads through the app's settings, so the app has to run before the first reading.
    launch();
    const std::string before = state();
    std::optional<std::string> after;
    killDuring(approach, step, [&] {
      // The first check follows round 0, where the step ran to its end, so its state is the
      // complete one. It must differ from `before`, or the test would prove nothing.
      if (!after) after = state();
      EXPECT_NE(*after, before);
      // With "A" before and "B" after, a kill may leave "A" or "B", but a mixture fails. Once the
      // step has ended, "A" fails too, because the change would have been lost.
      if (witness->ended || state() != before) {
        EXPECT_EQ(state(), *after);
      }
    });
  }

  static std::string valuesOf(const std::vector<std::string>& keys) {
    std::string values;
    for (const std::string& key : keys) values += key + "=" + settings().getString(key) + "\n";
    return values;
  }

  /// The names and sizes of the files that the app would find below `folder`.
  std::string filesIn(const fs::path& folder) const {
    // A directory is listed in no fixed order; the set sorts the entries so that equal contents
    // give equal strings.
    std::set<std::string> files;
    std::error_code absent;
    // With the error code, a missing folder gives an empty loop instead of an exception.
    for (const auto& entry :
         fs::recursive_directory_iterator(device.writablePath() / folder, absent)) {
      if (!entry.is_regular_file()) continue;
      files.insert(entry.path().string() + " " + std::to_string(entry.file_size()));
    }
    return testing::PrintToString(std::vector(files.begin(), files.end()));
  }

  // An ordinary member would be copied by the fork, and the child's writes would never reach the
  // parent. The shared mapping also outlives the killed child.
  Witness* witness = static_cast<Witness*>(
      mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

 private:
  pid_t startVictim(const Step& approach, const Step& step) {
    // Resets the signs of the last round. This has to precede the fork: later it could erase what
    // the child has set, or let the parent see an old `begun`.
    new (witness) Witness;
    const pid_t victim = fork();
    if (victim != 0) return victim;

    try {
      // The server is made inside the child because threads of the parent would not survive the
      // fork.
      const TestServer server(servedFiles());
      useServer(server.url());
      launch();
      approach();
      witness->begun = true;
      step();
      witness->ended = true;
      // Keeps the child alive until the kill, so that no orderly shutdown can tidy up or save
      // anything after the step.
      pause();
    } catch (const std::exception& error) {
      std::cerr << error.what() << "\n";
    }
    // The child must not return into the test runner that it was copied from; _exit also skips the
    // exit handlers it inherited. After an exception the parent notices this end in await.
    _exit(1);
  }

  /// False when the process has ended by itself instead.
  static bool await(pid_t victim, const std::atomic<bool>& sign) {
    while (!sign) {
      // With WNOHANG the result is 0 as long as the child runs; anything else means that it has
      // ended.
      if (waitpid(victim, nullptr, WNOHANG) != 0) return false;
      std::this_thread::sleep_for(50us);
    }
    return true;
  }
};

TEST_F(Kills, EveryAnswerWhoseFeedbackHadBegunIsKept) {
  constexpr int kAnswers = 12;
  // One question more than is answered, so the step never reaches the end of the level.
  installSampleData(device, {{kAnswers + 1}});
  killDuring([&] { pupil.open([] { return routes::practice(""); }); },
             [&] {
               for (int answer = 0; answer < kAnswers; ++answer) {
                 pupil.tap("Benar");
                 // Counted after the tap, so a kill between the two leaves the store one ahead: 5
                 // done, 4 shown. A difference of -1 would be an answer that was shown and then
                 // lost.
                 ++witness->answersShown;
                 pupil.wait(1.9s);
               }
             },
             [&] {
               const int done = tallyOfClass(MyHelper::data_score, 0).done;
               EXPECT_THAT(done - witness->answersShown, testing::AnyOf(0, 1));
               for (int question = 0; question < kAnswers; ++question) {
                 // Each answer opens the next question. With 5 done, keys 1 to 5 must be set and 6
                 // to 12 must not.
                 EXPECT_EQ(settings().getBool(keys::OpenedKey("k0", 0, question + 1)),
                           question < done);
               }
             });
}

TEST_F(Kills, AResetIsWholeOrNothing) {
  // Thousands of keys make the reset long enough for a kill to land inside it.
  constexpr int kQuestions = 2000;
  installSampleData(device, {{kQuestions}});
  launch();
  SettingsStore::Batch played;
  played.set(keys::ExamHistoryKey(0), "<riwayat></riwayat>");
  for (int question = 0; question < kQuestions; ++question) {
    played.set(keys::DoneKey("k0", 0, question), true);
  }
  settings().commit(played);

  expectWholeOrNothing(
      [&] {
        pupil.open(routes::settings);
        pupil.tap("setting/b_reset.png");
        pupil.wait(0.5s);
      },
      [&] { pupil.tap("Ya"); },
      [] {
        // Joins the history and the number of questions done, so a reset that removed one and kept
        // the other shows up as a mixed state.
        return valuesOf({keys::ExamHistoryKey(0)}) +
               std::to_string(tallyOfClass(MyHelper::data_score, 0).done);
      });
}

TEST_F(Kills, TheLastSubjectOfATryOutIsNeverLostOnItsWayIntoTheHistory) {
  installSampleData(device, {{1, 1}});
  launch();
  // The second subject already has its score, so sitting subject 0 completes the try-out of two.
  settings().set(keys::SubjectScoreKey(1, 0), 70);
  const auto state = [] {
    const auto stored = [](const std::string& key) { return settings().contains(key) ? 1 : 0; };
    return std::tuple(settings().getBool(keys::ExamRunningKey(0)),
                      settings().getInt(keys::SubjectScoreKey(0, 0)),
                      settings().getInt(keys::SubjectScoreKey(1, 0)),
                      stored(keys::SubjectResultKey(0, 0)), stored(keys::ExamHistoryKey(0)));
  };
  const auto notBegun = std::tuple(false, 0, 70, 0, 0);
  const auto begun = std::tuple(true, 0, 70, 0, 0);
  const auto sat = std::tuple(true, 100, 70, 1, 0);
  // Clearing the scores and writing the history must appear as one change. A state of (false, 0,
  // 0, 1, 0), with the scores gone and no history, is the loss that this test looks for.
  const auto concluded = std::tuple(false, 0, 0, 1, 1);

  killDuring([] {},
             [] {
               // Calls the try-out's own classes without any screen, so the step is little more
               // than its writes to the store.
               TimedTest test(runtime().files(), settings(), runtime().random(), "");
               test.start("hari ini");
               test.answer(Question::kRightCode);
               test.finish();
               TryOut(settings(), 0).concludeIfComplete(2);
             },
             [&] { EXPECT_THAT(state(), testing::AnyOf(notBegun, begun, sat, concluded)); });
}

TEST_F(Kills, NothingThatWasBeingWrittenIsLeftAfterTheNextLaunch) {
  installSampleData(device, {{1}});
  const auto leftovers = [&] {
    std::vector<std::string> found;
    for (const auto& [file, content] : filesBelow(device.writablePath())) {
      // A file still being written is known by the dot at the start of its name.
      if (fs::path(file).filename().string().starts_with(".")) found.push_back(file);
    }
    return found;
  };
  // As a kill leaves the picture of a question and a certificate halfway written.
  for (const fs::path& folder : {device.writablePath(), device.writablePath() / "sertifikat"}) {
    fs::create_directories(folder);
    std::string partial;
    const int file = createPartialFile(folder, partial);
    ASSERT_GE(file, 0);
    ASSERT_EQ(write(file, "\x89PNG", 4), 4);
    close(file);
  }
  // A finished picture from an earlier run: the cleaning at launch must leave it as it is.
  const std::string kEarlier = "screenshot_3120201067.png";
  device.install(kEarlier, "a picture");
  ASSERT_EQ(leftovers().size(), 2);
  launch();
  EXPECT_THAT(leftovers(), testing::IsEmpty());
  EXPECT_EQ(readFile(device.writablePath() / kEarlier), "a picture");

  const auto screenshots = [&] {
    std::vector<std::string> found;
    for (const auto& [file, content] : filesBelow(device.writablePath())) {
      if (file.starts_with("screenshot_") && file != kEarlier) found.push_back(file);
    }
    return found;
  };
  killDuring([&] { pupil.open([] { return routes::practice(""); }); },
             [&] {
               device.now += 24 * 3600;  // A name of its own.
               pupil.tap("bermain/share.png");
               pupil.waitUntil([&] { return !screenshots().empty(); }, "the picture");
             },
             [&] {
               EXPECT_THAT(leftovers(), testing::IsEmpty());
               // A kill may leave no picture at all, but one that carries its final name must
               // decode completely.
               for (const std::string& file : screenshots()) {
                 EXPECT_TRUE(decodeImage(readFile(device.writablePath() / file).value()));
               }
             });
}

TEST_F(Kills, AnInstallationIsWholeOrNothing) {
  const std::string packet = "paket/pecahan/soal.xml";
  const auto install = [&] {
    const downloads::Download download = downloads::install(manifestNameOf(packet));
    // The installation goes on after the call returns; the step is over only when the download's
    // owner is no longer alive.
    pupil.waitUntil([&] { return !download->owner().alive(); }, "the installation");
  };
  expectWholeOrNothing([] {}, install,
                       [&] {
                         // Files that no registry names are not seen, and are replaced next time.
                         const bool listed = !PacketRegistry(settings()).paths().empty();
                         // The registry, version and date must change together, and once the
                         // packet is listed its files must be there in full size.
                         return valuesOf({keys::kPacketRegistry, keys::PacketVersionKey(packet),
                                          keys::PacketDateKey(packet)}) +
                                (listed ? filesIn("paket") : "");
                       });
}

TEST_F(Kills, AnUpdateIsWholeOrNothing) {
  expectWholeOrNothing(
      [&] {
        pupil.open(routes::classHub);
        // Waiting for the offer belongs to the approach, so that the kills are spread over the
        // update alone.
        pupil.waitUntil([&] { return pupil.canTap("Update"); }, "the offer");
      },
      [&] {
        pupil.tap("Update");
        pupil.waitUntil([&] { return !pupil.message().empty(); }, "the update");
      },
      [&] { return std::to_string(MyHelper::data_score.size()) + " classes " + filesIn(""); });
}

}  // namespace
}  // namespace lumora::test
