#pragma once

#include <filesystem>

struct sqlite3;

namespace lumora::test {

/// While this object lives, a connection of its own holds the SQLite database at `path` for
/// writing, as another program that writes it would: every other writer is kept waiting.
class HeldDatabase {
 public:
  explicit HeldDatabase(const std::filesystem::path& path);
  ~HeldDatabase();
  HeldDatabase(const HeldDatabase&) = delete;
  HeldDatabase& operator=(const HeldDatabase&) = delete;

 private:
  sqlite3* database_ = nullptr;
};

}  // namespace lumora::test
