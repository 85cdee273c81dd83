/*
 * Makes a directory with a unique name under the system's temporary path and deletes the whole
 * tree on destruction.
 */
#include "support/temporary_directory.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace lumora::test {

TemporaryDirectory::TemporaryDirectory() {
  std::string name = std::filesystem::temp_directory_path() / "lumora-XXXXXX";
  // mkdtemp writes the chosen name over the Xs in place.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
  path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace lumora::test
