#pragma once

#include <string>

// Short notices over the app, in place of a phone's own. They take no touches and fade away.
namespace lumora::desktop {

void showToast(const std::string& text);

/// Shows the picture at `path` and says where it is.
void showSavedPicture(const std::string& path);

}  // namespace lumora::desktop
