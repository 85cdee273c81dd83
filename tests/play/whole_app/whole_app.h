#pragma once

#include "frame/addresses.h"
#include "platform/runtime_config.h"
#include "play/app_test.h"
#include "support/test_server.h"

namespace lumora::test {

/// The folder that `./run` serves.
inline std::filesystem::path servedFiles() {
  return std::filesystem::canonical(programDirectory() / "assets").parent_path() / "server";
}

/// Points the app at a server of those files.
inline void useServer(const std::string& address) {
  addresses().assetServer = address + "assets/";
  addresses().store = address + "store/";
}

/// The number in that environment variable, by which a longer run is asked for.
inline long numberFromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::strtol(text, nullptr, 10) : fallback;
}

}  // namespace lumora::test
