#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora {
class Files;
class SettingsStore;
}  // namespace lumora

/// What the parts of the app keep in the writable directory besides the question data, so that
/// what a server brings keeps clear of it. Defined where every part is known.
namespace lumora::owners {

/// Whether a file there would be, hold or lie in what the app keeps for itself: the writable
/// directory's own order (any name that begins with "."), the certificates' folder or a screenshot.
bool isKeptByTheApp(std::string_view path);

/// The app's own files, those that it ships and those that came with a data update, as
/// comparable names (`comparableName`), sorted.
std::vector<std::string> appFiles(const Files& files);

/// The files of the installed packets, as their record has them now. To be read on the worker, in
/// turn with the switches of the packets' files, since it grows with them.
std::vector<std::string> filesOfPackets(const Files& files, SettingsStore& settings);

}  // namespace lumora::owners
