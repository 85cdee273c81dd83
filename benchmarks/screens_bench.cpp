/*
 * Measures how long the app's screens take to open, both with their pictures loaded and for the
 * first time. everyScreen prepares a packet, a test result and a score record, and returns named
 * factories that two of the benchmarks go through; the third reaches its screens by tapping, as a
 * pupil would. All three keep the worst time as a pair with the screen's name, so that the report
 * can say which one it was. The app must be launched before everyScreen is called, since it works
 * through the runtime.
 */
#include <map>
#include <set>

#include "bench.h"
#include "driver/sample_store.h"
#include "frame/catalogue.h"
#include "frame/my_helper.h"
#include "frame/routes.h"
#include "frame/screen.h"
#include "minigames/basket.h"
#include "minigames/bird_climb.h"
#include "minigames/flappy_scene.h"
#include "minigames/pilih_bermain.h"
#include "minigames/soccer.h"
#include "packets/packet_downloads.h"
#include "platform/scene/director.h"
#include "platform/storage/files.h"
#include "practice/stage.h"
#include "tryout/hasil_xml.h"
#include "tryout/riwayat_xml.h"
#include "tryout/ujian.h"

namespace lumora::bench {
namespace {

// Builds a result without sitting a test, from the questions of the first level of the first
// class. The answers alternate between the first and the second choice, so each question needs at
// least two.
std::string resultOfFirstSubject() {
  const Files& files = runtime().files();
  const SoalPlist questions = readQuestions(files, readClass(files, 0).level(0).questionFile);
  HasilXml result;
  for (int index = 0; index < questions.size(); ++index) {
    result.addAnswered(questions.at(index), questions.at(index).answers[index % 2]);
  }
  return result.subjectDocument();
}

/// Every screen that a pupil can reach, by name, with a packet installed from `store`.
std::vector<std::pair<const char*, SceneFactory>> everyScreen(Pupil& pupil,
                                                              test::SampleStore& store) {
  store.stock(1, {{0}});
  const auto download = downloads::install(test::SampleStore::manifest(0));
  // The install is over once its owner is no longer alive. The packet's screens come later in the
  // list, so it must be in place before the list is returned.
  pupil.waitUntil([&] { return !download->owner().alive(); }, "the packet");

  const std::string packet = test::SampleStore::packet(0);
  const std::string result = resultOfFirstSubject();
  const std::string record = RiwayatXml{"3 January 2020", {80, 70, 90}}.document();
  // The names double as keys: everyScreenCold finds the pictures to decode ahead and the games to
  // skip by them. A name changed here alone would simply stop matching there, without an error.
  // The lambdas copy `result`, `record` and `packet`, because they are called after this function
  // has returned.
  return {
      {"main menu", routes::mainMenu},
      {"class hub", routes::classHub},
      {"level list", routes::levelList},
      {"question grid", routes::questionGrid},
      {"practice", [] { return routes::practice(""); }},
      {"try-out list", routes::tryOutList},
      {"try-out start", routes::tryOutStart},
      {"subject choice", routes::subjectChoice},
      {"timed test", [] { return routes::timedTest(""); }},
      {"result", [=] { return routes::testResult(20, 20, result, ""); }},
      {"review", [=] { return routes::review(result, ""); }},
      {"certificate", [=] { return routes::certificate(record); }},
      {"packet list", routes::packetList},
      {"store", routes::packetStore},
      {"packet grid", [=] { return routes::packetGrid(packet); }},
      {"packet history", [=] { return routes::packetHistory(packet); }},
      {"settings", routes::settings},
      {"usage report", routes::usageReport},
      {"class report", [] { return routes::classReport(0); }},
      {"submission form", routes::submissionForm},
      {"game chooser", routes::gameChooser},
      {"bee", routes::beeGame},
      {"squirrel", routes::squirrelGame},
      {"basketball", routes::basketball},
      {"basketball result", [] { return routes::basketballResult(90, 3, 0); }},
      {"soccer", routes::soccer},
  };
}

const Benchmark building("screen building", [] {
  Device device;
  Pupil pupil(device);
  test::SampleStore store;
  launch(device, pupil);
  const auto screens = everyScreen(pupil, store);

  std::pair<double, std::string> slowest;
  for (const auto& [name, route] : screens) {
    // The median leaves out the openings that had to load a picture.
    std::vector<double> times(9);
    // Of nine openings the median is the fifth in order of time, so up to four slow ones that load
    // pictures leave it untouched.
    for (double& time : times) time = threadTime([&, &route = route] { pupil.open(route, 0s); });
    // Pairs compare by their first member, the time, and by name only if the times are equal. The
    // start value of 0 ms with an empty name loses to the first screen measured.
    slowest = std::max(slowest, {percentile(times, 50), name});
  }
  report("slowest with its pictures loaded: " + slowest.second, slowest.first, 12, "ms");
});

const Benchmark coldScreens("cold screens", [] {
  Device device;
  Pupil pupil(device);
  launch(device, pupil);
  std::pair<double, std::string> longest;
  // Taps the button, then runs frames until the wanted screen is up and the change of scene is
  // over. Both conditions are needed: right after the tap no change may have begun yet, and the
  // new screen may be current while it is still coming in.
  const auto opening = [&](const std::string& name, const std::string& tapped,
                           const std::function<bool()>& shown) {
    pupil.tap(tapped);
    longest = std::max(
        longest,
        {longestFrameUntil(device, [&] { return shown() && !runtime().director().isChanging(); }),
         name});
    pupil.wait(1s);
  };
  // Makes a check for the type of the current screen. The null pointer passed in only carries the
  // type and is not read; the screen is asked for anew at each check, so a check made before the
  // tap works after it.
  const auto is = [&]<class Screen>(Screen*) {
    return [&] { return dynamic_cast<const Screen*>(&pupil.screen()) != nullptr; };
  };
  opening("class hub", "mainmenu/btn_mulai.png", is(static_cast<Stage*>(nullptr)));
  pupil.open(routes::mainMenu);
  opening("try-out list", "mainmenu/b_ujian.png", is(static_cast<Ujian*>(nullptr)));
  pupil.open(routes::mainMenu);
  opening("game chooser", "mainmenu/b_mainGame.png", is(static_cast<PilihBermain*>(nullptr)));
  // Each game has its name for the report, the picture of its button in the chooser and the check
  // that it is on screen.
  const std::tuple<const char*, const char*, std::function<bool()>> games[] = {
      {"basketball", "game/game1.png", is(static_cast<Basket*>(nullptr))},
      {"squirrel", "game/game3.png", is(static_cast<BirdClimb*>(nullptr))},
      {"soccer", "game/game4.png", is(static_cast<Soccer*>(nullptr))},
      {"bee", "game/game2.png", is(static_cast<FlappyScene*>(nullptr))},
  };
  for (const auto& [name, button, shown] : games) {
    // By way of the menu, which turns the device upright again after a game.
    pupil.open(routes::mainMenu);
    pupil.wait(1.5s);
    pupil.tap("mainmenu/b_mainGame.png");
    pupil.waitFor<PilihBermain>();
    pupil.wait(1s);
    // Swipes only while the button is out of reach, five times at most. After that the tap is
    // tried regardless, so the loop cannot run for ever.
    for (int swipe = 0; swipe < 5 && !pupil.canTap(button); ++swipe) {
      pupil.drag({384, 300}, {384, 700}, 0.3s, 1s);  // The last games lie below the fold.
    }
    opening(name, button, shown);
  }
  // The worst of seven first openings, three from the main menu and four from the chooser. The
  // repeated visits to the menu and the chooser in between are not measured.
  report("longest frame of a first opening: " + longest.second, longest.first, 16, "ms");
});

const Benchmark everyScreenCold("every screen cold", [] {
  Device device;
  Pupil pupil(device);
  test::SampleStore store;
  launch(device, pupil);
  // What the screen before each decodes ahead as it leaves. The games are opened from the chooser
  // in "cold screens", which decodes theirs.
  const std::map<std::string, std::function<std::vector<std::string>()>> ahead{
      {"result", routes::testResultPictures},
      {"certificate", routes::certificatePictures},
      {"basketball result", [] { return routes::basketballResultPictures(0); }},
      {"packet list", [] { return runtime().files().builtInFilesIn("paketsoal", ".png"); }},
  };
  const std::set<std::string> games{"bee", "squirrel", "basketball", "soccer"};
  std::pair<double, std::string> longest;
  for (const auto& [name, route] : everyScreen(pupil, store)) {
    if (games.contains(name)) continue;
    // Screens without an entry open with nothing decoded for them beforehand.
    if (const auto decoded = ahead.find(name); decoded != ahead.end()) {
      decodeAhead(decoded->second());
      pupil.wait(0.5s);  // The shortest leave of a screen before it.
    }
    // Goes straight to the director, so that the frames of the change are run by longestFrameUntil
    // and counted there. Each screen is opened only once, as a second opening would find its
    // pictures loaded.
    runtime().director().replaceScene(route);
    longest = std::max(
        longest,
        {longestFrameUntil(device, [&] { return !runtime().director().isChanging(); }), name});
    pupil.wait(0.5s);
  }
  report("longest frame as each screen but the games first opens: " + longest.second, longest.first,
         16, "ms");
});

}  // namespace
}  // namespace lumora::bench
