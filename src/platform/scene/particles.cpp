/*
 * Reads an emitter's settings once, in the constructor, then advances a list of particles by one
 * step a frame. A step works out how many particles are owed, emits them with values picked around
 * the listed means, moves and ages them and erases the spent. Drawing changes no state: size, turn
 * and colour follow from a particle's age.
 */
#include "platform/scene/particles.h"

#include <limits>

#include "platform/core/random.h"
#include "platform/gfx/draw_list.h"
#include "platform/gfx/texture_cache.h"
#include "platform/runtime.h"
#include "platform/storage/files.h"

namespace lumora {
namespace {

constexpr int kMostParticles = 1000;

/// From "#rrggbbaa".
Pixel parseColor(const std::string& text) {
  // The first character is skipped unread, and empty text gives four zero bytes. "#ff800040" gives
  // red 255, green 128, blue 0 and alpha 64.
  const auto value = text.empty() ? 0 : std::strtoul(text.c_str() + 1, nullptr, 16);
  const auto byte = [&](unsigned shift) { return static_cast<std::uint8_t>(value >> shift); };
  return inkOf({byte(24), byte(16), byte(8)}, byte(0));
}

Pixel mix(Pixel from, Pixel to, float t) {
  const auto channel = [&](std::uint8_t Pixel::*member) {
    return static_cast<std::uint8_t>(std::lerp(from.*member, to.*member, t));
  };
  return {channel(&Pixel::red), channel(&Pixel::green), channel(&Pixel::blue),
          channel(&Pixel::alpha)};
}

}  // namespace

float Particles::Range::pick() const {
  return mean + runtime().random().real(-variance, variance);
}

Particles::Particles(const std::string& description) {
  const auto file = runtime().files().builtInPropertyList(description);
  if (!file) {
    runtime().files().reportMissingAsset(description);
    return;
  }
  const auto number = [&](const std::string& key) { return (*file)[key].asFloat(); };
  const auto range = [&](const std::string& key) {
    return Range{number(key), number(key + "Variance")};
  };

  texture_ = runtime().textures().builtIn((*file)["texture"].asString());
  count_ = std::clamp((*file)["count"].asInt(), 0, kMostParticles);
  // Infinity less a frame's time stays infinity, so a negative duration emits without end.
  timeLeft_ = number("duration") < 0 ? std::numeric_limits<float>::infinity() : number("duration");
  life_ = range("life");
  angle_ = range("angle");
  speed_ = range("speed");
  startSize_ = range("startSize");
  spin_ = range("spin");
  x_ = {0, number("spreadX")};
  y_ = {0, number("spreadY")};
  gravity_ = {number("gravityX"), number("gravityY")};
  endSize_ = number("endSize");
  startColor_ = parseColor((*file)["startColor"].asString());
  endColor_ = parseColor((*file)["endColor"].asString());

  // The mean life is a divisor in step, so without a positive one nothing is ever emitted.
  if (life_.mean > 0) everyFrame("particles", [this](Seconds dt) { step(dt.count()); });
}

void Particles::step(float dt) {
  const float emitting = std::min(dt, timeLeft_);
  timeLeft_ -= emitting;
  // This rate keeps about count_ particles alive: 30 with a mean life of 2 seconds makes 15 a
  // second, or 0.25 in a frame of 1/60 second, so one every fourth frame.
  due_ += emitting * static_cast<float>(count_) / life_.mean;
  while (due_ >= 1 && particles_.size() < count_) emit();

  for (Particle& particle : particles_) {
    particle.age += dt;
    particle.velocity += gravity_ * dt;
    particle.position += particle.velocity * dt;
  }
  // A life picked at zero or below ends in the step that emitted it, so draw never divides by it,
  // and its t stays below 1.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (timeLeft_ <= 0 && particles_.empty()) removeFromParent();
}

void Particles::emit() {
  due_ -= 1;
  const float angle = toRadians(angle_.pick());
  particles_.push_back({{x_.pick(), y_.pick()},
                        Vec2{std::cos(angle), std::sin(angle)} * speed_.pick(),
                        startSize_.pick(),
                        toRadians(spin_.pick()),
                        life_.pick()});
}

void Particles::draw(const Brush& brush) {
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    const float turn = particle.spin * particle.age;
    // The quad's second axis is this one turned by a right angle, so the particle stays square at
    // every turn.
    const Vec2 side =
        Vec2{std::cos(turn), -std::sin(turn)} * std::lerp(particle.startSize, endSize_, t);
    const Transform place{side, {-side.y, side.x}, particle.position};
    brush.list.addQuad({.texture = texture_.get()}, brush.transform * place,
                       {{-0.5F, -0.5F}, {1, 1}}, kWholeTexture, mix(startColor_, endColor_, t));
  }
}

}  // namespace lumora
