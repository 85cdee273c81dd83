#pragma once

/// What the host calls, from any thread. What touches a screen is done in the next frame.
namespace lumora::entry {

void callDapetAds();
void callGakDapetAds();
void callHintBox();
void callAddHintAmount();
void callFailedDialogHint();
void callResumeGame();

// The practice screen listens for these events; without one, the calls do nothing.
inline constexpr const char* kHintBoxEvent = "callHintBox";
inline constexpr const char* kAddHintAmountEvent = "callAddHintAmount";
inline constexpr const char* kResumeGameEvent = "callResumeGame";

}  // namespace lumora::entry
