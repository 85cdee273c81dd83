#include "platform/storage/settings_file.h"

#include <sqlite3.h>

#include <cerrno>

#include "platform/core/log.h"

namespace lumora {
namespace fs = std::filesystem;
namespace {

/// How long to wait for another program, such as a second window, that is writing the file.
constexpr int kBusyMilliseconds = 500;

constexpr const char* kSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;)";

/// A prepared statement that remembers how its last operation went.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql)
      : result_(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr)) {}
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int result() const { return result_; }

  /// True while there is a row to read.
  bool step() {
    if (result_ != SQLITE_OK) return false;
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    result_ = result == SQLITE_DONE ? sqlite3_reset(statement_) : result;
    return false;
  }

  Variant column(int index) const {
    if (sqlite3_column_type(statement_, index) == SQLITE_INTEGER) {
      return sqlite3_column_int(statement_, index);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    if (text == nullptr) return {};
    return std::string(text, sqlite3_column_bytes(statement_, index));
  }

  void bind(int index, int number) {
    if (result_ == SQLITE_OK) result_ = sqlite3_bind_int(statement_, index, number);
  }

  void bind(int index, const std::string& text) {
    if (result_ != SQLITE_OK) return;
    result_ = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                  SQLITE_UTF8);
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
  int result_;
};

/// A full disk, a lock or a missing permission says nothing against the file. A plain error from
/// our fixed statements means that the table is not ours.
bool meansDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

/// Moves the file and its journal to a name that no earlier damaged file has.
bool setAside(const fs::path& path) {
  std::error_code error;
  std::string aside = path.string() + ".damaged";
  for (int number = 2; fs::exists(aside, error); ++number) {
    aside = path.string() + ".damaged-" + std::to_string(number);
  }

  fs::rename(path, aside, error);
  if (error) return false;
  for (const char* companion : {"-wal", "-shm"}) {
    fs::rename(path.string() + companion, aside + companion, error);
  }
  debugLog("The damaged settings file is kept as %s", aside.c_str());
  return true;
}

}  // namespace

/// Every operation returns SQLite's result code.
class SettingsFile::Connection {
 public:
  Connection() = default;
  ~Connection() { sqlite3_close(database_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  int load(const fs::path& path, bool exclusive, VariantMap& values) {
    int result =
        sqlite3_open_v2(path.c_str(), &database_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) return result;
    sqlite3_busy_timeout(database_, kBusyMilliseconds);

    if (exclusive) result = execute("PRAGMA locking_mode = EXCLUSIVE");
    if (result == SQLITE_OK) result = checkIntegrity();
    if (result == SQLITE_OK) result = execute(kSetUp);
    if (result == SQLITE_OK) result = readRows(values);
    if (result != SQLITE_OK) {
      // Closing would otherwise fold the journal into the damaged file and delete it.
      sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    return result;
  }

  /// What `result`, the code of a failed operation, means for the pupil. Only a disk without room
  /// may be called full: a lock or a read-only disk is not. SQLite tells a full disk apart itself;
  /// the system's error refines what it reports as an I/O error where it keeps one.
  WriteFailure failureOf(int result) const {
    switch (result & 0xff) {
      case SQLITE_FULL:
        return WriteFailure::storageFull;
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
        return WriteFailure::heldElsewhere;
      case SQLITE_READONLY:
      case SQLITE_PERM:
      case SQLITE_AUTH:
        return WriteFailure::readOnly;
      case SQLITE_IOERR:
      case SQLITE_CANTOPEN:
        break;
      default:
        return WriteFailure::other;
    }
    switch (database_ != nullptr ? sqlite3_system_errno(database_) : 0) {
      case ENOSPC:
      case EDQUOT:
      case EFBIG:
        return WriteFailure::storageFull;
      case EROFS:
      case EACCES:
      case EPERM:
        return WriteFailure::readOnly;
      default:
        return WriteFailure::other;
    }
  }

  int execute(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

  int writeRows(const VariantMap& values) {
    if (values.empty()) return SQLITE_OK;

    Statement insert(database_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
    for (const auto& [key, value] : values) {
      insert.bind(1, key);
      if (value.isString()) {
        insert.bind(2, value.asString());
      } else {
        insert.bind(2, value.asInt());
      }
      insert.step();
      if (insert.result() != SQLITE_OK) break;
    }
    return insert.result();
  }

 private:
  int checkIntegrity() {
    Statement check(database_, "PRAGMA quick_check(1)");
    if (!check.step()) return check.result();
    return check.column(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
  }

  int readRows(VariantMap& values) {
    Statement rows(database_, "SELECT key, value FROM settings ORDER BY key");
    while (rows.step())
      values.emplace_hint(values.end(), rows.column(0).asString(), rows.column(1));
    return rows.result();
  }

  sqlite3* database_ = nullptr;
};

std::unique_ptr<SettingsFile> SettingsFile::open(const fs::path& path, VariantMap& values,
                                                 WriteFailure& failure) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);

  std::unique_ptr<Connection> connection;
  const auto attempt = [&](bool exclusive) {
    connection = std::make_unique<Connection>();
    const int result = connection->load(path, exclusive, values);
    if (result != SQLITE_OK) {
      debugLog("Cannot open the settings file %s: %s", path.c_str(), sqlite3_errstr(result));
      failure = connection->failureOf(result);
      connection.reset();
      values.clear();
    }
    return result;
  };

  int result = attempt(false);
  // A full disk has no room for the index that shared access needs. The progress must still show.
  if (result == SQLITE_IOERR || result == SQLITE_FULL) result = attempt(true);
  if (meansDamage(result) && setAside(path)) attempt(false);
  if (!connection) return nullptr;
  return std::unique_ptr<SettingsFile>(new SettingsFile(std::move(connection)));
}

SettingsFile::SettingsFile(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

SettingsFile::~SettingsFile() = default;

std::optional<WriteFailure> SettingsFile::write(const VariantMap& earlier,
                                                const VariantMap& later) {
  int result = connection_->execute("BEGIN IMMEDIATE");
  if (result == SQLITE_OK) result = connection_->writeRows(earlier);
  if (result == SQLITE_OK) result = connection_->writeRows(later);
  if (result == SQLITE_OK) result = connection_->execute("COMMIT");
  if (result == SQLITE_OK) return std::nullopt;

  debugLog("Cannot store the settings: %s", sqlite3_errstr(result));
  // Asked before the rollback, which would leave its own error behind.
  const WriteFailure failure = connection_->failureOf(result);
  connection_->execute("ROLLBACK");
  return failure;
}

}  // namespace lumora
