/*
 * Turns frames of uneven length into equal physics steps. Frame time collects in `owed_`, and each
 * full step taken from it runs the due appointments, then the game's `update`, then the physics,
 * whose contacts come back through `onContactBegin`.
 */
#include "minigames/game_screen.h"

#include "minigames/my_body_parser.h"
#include "platform/core/log.h"

namespace lumora {
namespace {

/// Of a longer frame the rest is dropped: the pupil saw nothing of it, and could not play it.
constexpr Seconds kLongestFrame = 0.1s;

}  // namespace

GameScreen::GameScreen() {
  MyBodyParser::getInstance().parseJsonFile("data.json");
  physics_.onContact([this](const Contact& contact) { return onContactBegin(contact); },
                     [this](const Contact& contact) { onContactSeparate(contact); });
  everyFrame("game", [this](Seconds dt) { advance(dt); });
}

Body* GameScreen::addBody(Node& node, int kind, std::vector<BodyShape> shapes,
                          PhysicsMaterial material) {
  Body* body = physics_.attach(node, std::move(shapes), material);
  body->setKind(kind);
  return body;
}

Body* GameScreen::addBoxBody(Node& node, int kind, PhysicsMaterial material) {
  return addBody(node, kind, BodyShape::box(node, node.size()), material);
}

Body* GameScreen::addOutlinedBody(Node& node, int kind, const char* outline,
                                  PhysicsMaterial material) {
  Body* body = MyBodyParser::getInstance().bodyFromJson(physics_, node, outline, material);
  if (body == nullptr) {
    debugLog("There is no outline \"%s\"; its picture's box stands in", outline);
    body = addBoxBody(node, kind, material);
    // `addBoxBody` makes a static body, but callers expect a dynamic one whether or not the
    // outline exists.
    body->setDynamic(true);
  }
  body->setKind(kind);
  return body;
}

void GameScreen::later(Seconds delay, std::function<void()> work) {
  // The delay becomes a whole number of steps: were a step 1/60 s, 1.5 s would be 90 steps. Game
  // time is what counts, so dropped frame time delays the work too.
  appointments_.push_back({steps_ + std::lround(delay / PhysicsWorld::kStep), std::move(work)});
}

void GameScreen::advance(Seconds dt) {
  owed_ += std::min(dt, kLongestFrame);
  // The slack lets a step run when rounding has left `owed_` a hair short of it.
  while (owed_ + kTimeSlack >= PhysicsWorld::kStep) {
    owed_ -= PhysicsWorld::kStep;
    ++steps_;
    keepAppointments();
    update(PhysicsWorld::kStep.count());
    physics_.step();
  }
}

void GameScreen::keepAppointments() {
  const auto isDue = [this](const Appointment& appointment) { return appointment.step <= steps_; };
  // One at a time, since each may make another.
  for (auto due = std::ranges::find_if(appointments_, isDue); due != appointments_.end();
       due = std::ranges::find_if(appointments_, isDue)) {
    // Moved out and erased before the call, since the work may add an appointment and so
    // invalidate `due`.
    const auto work = std::move(due->work);
    appointments_.erase(due);
    work();
  }
}

}  // namespace lumora
