#pragma once

#include <chrono>

namespace lumora {

using Seconds = std::chrono::duration<float>;
using namespace std::chrono_literals;

/// Frame times are added up in floats. Without this slack 30 frames of 1/60 s could fall short of
/// half a second and cost a frame more.
inline constexpr Seconds kTimeSlack{1e-4F};

}  // namespace lumora
