#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/sprite.h"
#include "platform/text/text_style.h"

// The sizes, fonts and colours that the screens have in common.
namespace lumora {

inline constexpr Size kPortraitDesign{768, 1280};

inline constexpr float kHeaderHeight = 128;
/// Kept free at the bottom of most screens for the host's banner.
inline constexpr float kBannerHeight = 110;

/// Where the app's title rests, in the design. The settings screen takes it over from the main menu
/// there, and hands it back.
inline constexpr Vec2 kTitlePlace{384, 191};

inline constexpr const char* kTitleFont = "font/po.ttf";
inline constexpr const char* kTextFont = "font/calibri.ttf";
inline constexpr const char* kBoldFont = "font/calibrib.ttf";

inline constexpr Color kSchoolRed{182, 33, 39};
inline constexpr Color kWood{150, 89, 17};

/// The word on a dialog's button.
inline constexpr TextStyle kButtonText{
    .font = kTitleFont, .size = 48, .outline = {{172, 113, 78}, 5}};

// The most that the screens show of a picture that the catalogue names, in points, which at the
// scale of 1 are the picture's pixels. Data that names a larger one is refused before it is taken.
/// A class's button, in the list under the header of the narrowest screen.
inline constexpr Size kClassPicturePlace{kPortraitDesign.width,
                                         kPortraitDesign.height - kHeaderHeight - kBannerHeight};
/// A level's icon, in its box in the report by level.
inline constexpr Size kLevelIconPlace{176, 175};

/// The screen from the header down to `foot` above its bottom.
Rect areaUnderHeader(float foot = kBannerHeight);

/// How far item `index` of a row of `count`, `step` apart, lies from the row's middle.
constexpr float offsetInRow(int index, int count, float step) {
  return step * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

/// Whether a picture that a data file names can be shown, without decoding it, which for a
/// downloaded picture could take long.
bool canLoadPicture(const std::string& picture);

/// A picture that a data file names, or the stand-in, as a child of `parent`. One that was
/// downloaded is decoded by the decoding workers at the size that it is drawn at, whatever size its
/// file claims, and is never decoded whole; either is placed and scaled as if it had all the
/// pixels that its file claims, except that a downloaded one larger than `place` is fitted into it.
Sprite* addPicture(Node& parent, const Placement& placement, const std::string& picture,
                   std::optional<Size> place = {});

/// Reads on the pictures' worker the headers of the pictures that `named` lists there, so that a
/// screen that lays out many of them by their sizes finds the sizes known when it is built, and
/// reads no file while a frame waits. `named` runs on the worker too.
void readPictureSizesAhead(std::function<std::vector<std::string>()> named);

}  // namespace lumora
