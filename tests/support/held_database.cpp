/*
 * Opens a connection of its own and takes the write lock in the constructor, to keep it until the
 * destructor rolls back the empty transaction.
 */
#include "support/held_database.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace lumora::test {

HeldDatabase::HeldDatabase(const std::filesystem::path& path) {
  const int opened = sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr);
  if (opened != SQLITE_OK ||
      sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    // The message belongs to the connection, so it is copied before the close.
    const std::string why = sqlite3_errmsg(database_);
    sqlite3_close(database_);
    throw std::runtime_error("Cannot hold the database: " + why);
  }
}

HeldDatabase::~HeldDatabase() {
  sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(database_);
}

}  // namespace lumora::test
