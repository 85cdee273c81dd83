#pragma once

#include <functional>

#include "frame/catalogue.h"
#include "frame/my_helper.h"

namespace lumora {

class SettingsStore;

/// Clears the practice progress and the try-out state of every class, level and question that
/// `table` has. It is one transaction: false means that nothing has changed. `onPercent` hears each
/// new whole percentage.
bool HapusData(const Catalogue& catalogue, const ProgressTable& table, SettingsStore& settings,
               const std::function<void(int percent)>& onPercent);

}  // namespace lumora
