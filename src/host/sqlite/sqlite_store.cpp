#include "host/sqlite/sqlite_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <csignal>
#include <utility>

#include "platform/log.h"

namespace mirvo {
namespace {

namespace fs = std::filesystem;

constexpr int kCommitsBetweenRetries = 60;
constexpr int kStartUpPatienceMs = 500;
constexpr const char* kCompanions[]{"-wal", "-shm"};  // the log, and its index

// A plain error can only mean that the file is a database, but not one of ours.
bool MeansDamage(const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

std::runtime_error CannotRead(const fs::path& path, const std::string& reason) {
  return std::runtime_error("cannot read " + path.string() + ": " + reason);
}

bool HasLog(const fs::path& path) {
  const std::string log = path.string() + "-wal";
  return fs::exists(log) && fs::file_size(log) > 0;
}

std::string AsUri(const fs::path& path) {
  std::string uri = "file:";
  for (const unsigned char byte : path.string()) uri += fmt::format("%{:02X}", byte);
  return uri;
}

Store::Value ValueOf(const SQLite::Column& column) {
  if (column.isInteger()) return column.getInt64();
  if (column.isText()) return column.getString();
  return std::monostate{};
}

}  // namespace

SqliteStore::SqliteStore(fs::path path, std::string table)
    : path(std::move(path)), table(std::move(table)) {
  std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit then fails a write, as a full disk does

  std::error_code unknown;
  const bool exists = fs::exists(this->path, unknown);
  if (unknown) throw CannotRead(this->path, unknown.message());
  if (!exists) return;  // the first commit makes it
  try {
    Load();
  } catch (const SQLite::Exception& error) {
    database.reset();
    values.clear();
    if (!MeansDamage(error)) throw CannotRead(this->path, error.what());
    SetAside(error.what());
  }
}

SqliteStore::~SqliteStore() {
  commitsUntilRetry = 0;
  Commit();
}

void SqliteStore::Load() {
  // SQLite would take a file of up to one byte for a new one, and delete its log.
  if (HasLog(path) && fs::file_size(path) <= 1) {
    throw SQLite::Exception("it is empty, but its log is not", SQLITE_CORRUPT);
  }
  try {
    Open();
    ReadFrom(*database);
  } catch (const SQLite::Exception& error) {
    if (MeansDamage(error)) throw;
    database.reset();
    LoadWithoutWriting();
  }
}

// Even a reader makes an index file beside a WAL database, which may be just what cannot be done.
// It needs none if there is no log to look at, or if it has the database to itself.
void SqliteStore::LoadWithoutWriting() {
  SQLite::Database source(AsUri(path) + (HasLog(path) ? "" : "?immutable=1"),
                          SQLite::OPEN_READWRITE | SQLite::OPEN_URI, kStartUpPatienceMs);
  if (!sqlite3_db_readonly(source.getHandle(), "main"))
    source.exec("PRAGMA locking_mode = EXCLUSIVE");
  if (source.tableExists(table)) ReadFrom(source);
}

void SqliteStore::Open() {
  // Those made while the database was read-only took its permissions, and would keep them.
  for (const char* companion : kCompanions) {
    std::error_code absent;
    fs::permissions(path.string() + companion, fs::perms::owner_write, fs::perm_options::add,
                    absent);
  }
  auto opened = std::make_unique<SQLite::Database>(path.string(),
                                                   SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                   isFailing ? 0 : kStartUpPatienceMs);
  // With a write-ahead log a commit is whole or absent even without waiting for the disk.
  opened->exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
  opened->exec("CREATE TABLE IF NOT EXISTS " + table + "(key TEXT PRIMARY KEY, value)");
  opened->setBusyTimeout(0);  // a frame never waits for another program
  database = std::move(opened);
}

void SqliteStore::ReadFrom(SQLite::Database& source) {
  const std::string verdict = source.execAndGet("PRAGMA integrity_check(1)").getString();
  if (verdict != "ok") throw SQLite::Exception("it fails its integrity check", SQLITE_CORRUPT);
  SQLite::Statement rows(source, "SELECT key, value FROM " + table);
  while (rows.executeStep()) values[rows.getColumn(0).getString()] = ValueOf(rows.getColumn(1));
}

void SqliteStore::SetAside(const std::string& reason) {
  std::string aside;
  for (int n = 1; aside.empty() || fs::exists(aside); ++n) {
    aside = fmt::format("{}.damaged-{}", path.string(), n);
  }
  std::error_code failure;
  fs::rename(path, aside, failure);
  if (failure) {
    return Log::Error("{0} is damaged ({1}) and cannot be moved aside ({2}); starting fresh.",
                      path.string(), reason, failure.message());
  }
  for (const char* companion : kCompanions) {
    fs::rename(path.string() + companion, aside + companion, failure);  // if there is one
  }
  Log::Error("{0} is damaged ({1}). It is now {2}; starting fresh.", path.string(), reason, aside);
}

void SqliteStore::Commit() {
  if (unsaved.empty() || --commitsUntilRetry > 0) return;
  commitsUntilRetry = 0;
  try {
    Write();
    unsaved.clear();
    if (std::exchange(isFailing, false)) Log::Info("{0} is being saved again.", path.string());
  } catch (const SQLite::Exception& error) {
    database.reset();
    commitsUntilRetry = kCommitsBetweenRetries;
    if (std::exchange(isFailing, true)) return;
    Log::Error("Cannot save to {0}: {1}. Will keep trying.", path.string(), error.what());
  }
}

void SqliteStore::Write() {
  if (!database) Open();
  SQLite::Transaction transaction(*database);
  SQLite::Statement put(*database, "INSERT OR REPLACE INTO " + table + "(key, value) VALUES(?, ?)");
  for (const std::string& key : unsaved) {
    const auto found = values.find(key);
    if (found == values.end()) {
      SQLite::Statement erase(*database, "DELETE FROM " + table + " WHERE key = ?");
      erase.bind(1, key);
      erase.exec();
      continue;
    }
    put.reset();
    put.clearBindings();
    put.bind(1, key);
    if (const auto* number = std::get_if<std::int64_t>(&found->second)) put.bind(2, *number);
    if (const auto* text = std::get_if<std::string>(&found->second)) put.bind(2, *text);
    put.exec();
  }
  transaction.commit();
}

}  // namespace mirvo
