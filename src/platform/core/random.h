#pragma once

#include <cstdint>
#include <random>

namespace lumora {

/// The one source of chance, so that a seed replays a whole run.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  /// Uniform from `low` to `high`, both included.
  int integer(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }

  /// Uniform from `low` up to `high`.
  float real(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(engine_);
  }

  std::mt19937& engine() { return engine_; }

 private:
  std::mt19937 engine_;
};

}  // namespace lumora
