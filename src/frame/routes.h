#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene.h"

/// The way to every screen, so that no screen includes another. Each function builds its screen;
/// when that screen's data cannot be read, it tells the pupil and builds the one before it instead.
/// `packet` is a packet's file path, and where it may be empty, empty means the built-in questions.
namespace lumora::routes {

ScenePtr splash();
ScenePtr mainMenu();

// --- Practice.

ScenePtr classHub();
ScenePtr levelList();
ScenePtr questionGrid();
/// The question `MyHelper::soal`.
ScenePtr practice(const std::string& packet);

// --- Try-outs.

ScenePtr tryOutList();
/// The start and the history of the try-out `MyHelper::stage`.
ScenePtr tryOutStart();
ScenePtr subjectChoice();
/// Of the packet, or of the subject `MyHelper::level`.
ScenePtr timedTest(const std::string& packet);
/// `document` is the test's result document.
ScenePtr testResult(int right, int wrong, const std::string& document, const std::string& packet);
/// What `testResult` shows, for the screen before it to decode ahead.
std::vector<std::string> testResultPictures();
ScenePtr review(const std::string& document, const std::string& packet);
/// The way to `review`, whose pictures' sizes are read in the background from now on.
SceneFactory reviewOf(std::string document, std::string packet);
/// Where a test is begun from: the packet's history, or the subject choice.
ScenePtr testChoice(const std::string& packet);
/// `document` holds a history record.
ScenePtr certificate(const std::string& document);
std::vector<std::string> certificatePictures();

// --- Packets.

ScenePtr packetList();
ScenePtr packetStore();
ScenePtr packetGrid(const std::string& packet);
ScenePtr packetHistory(const std::string& packet);

// --- Mini-games.

ScenePtr gameChooser();
ScenePtr basketball();
ScenePtr basketballResult(int score, int stars, int bgVariant);
std::vector<std::string> basketballResultPictures(int bgVariant);
ScenePtr beeGame();
ScenePtr squirrelGame();
ScenePtr soccer();

// --- Settings.

ScenePtr settings();
ScenePtr usageReport();
ScenePtr classReport(int stage);
ScenePtr submissionForm();

}  // namespace lumora::routes
