#pragma once

#include "packets/packet_registry.h"

namespace lumora::test {

/// Stores what the installation of `packet` with `files` records, as the app has it after one, but
/// moves no file: for a test to start from, with the files it has put in place.
inline void recordInstall(SettingsStore& settings, const std::string& packet,
                          const std::string& version, const std::string& today,
                          const std::vector<std::string>& files = {}) {
  SettingsStore::Batch batch;
  PacketRegistry(settings).recordInstall(batch, packet, version, today, files);
  settings.commit(batch);
}

}  // namespace lumora::test
