#pragma once

#include <string>

// Asking friends for help: a picture of the screen goes to the host's share sheet.
namespace lumora::screenshot {

/// How the name of every picture of the screen begins, at the top of the writable directory.
inline constexpr const char* kFilePrefix = "screenshot_";

/// Hands a capture to the host, if it was `saved`, with `words` and an invitation to get the app;
/// otherwise tells the pupil `failure`, since the disk may be full.
void share(bool saved, const std::string& path, const std::string& words, const char* failure);

/// The picture is shared even if the pupil leaves the screen before it has been saved.
void shareClick();

}  // namespace lumora::screenshot
