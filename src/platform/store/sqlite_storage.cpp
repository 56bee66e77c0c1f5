/*
 * Keeps the settings in an SQLite file and recovers from a damaged one. The constructor opens and
 * checks the file, on damage moves it aside and tries the backup or a new file, then copies
 * whatever opened to the backup. After that the two prepared statements serve Commit, which runs
 * Apply for its changes inside one transaction. A null `db_` means that nothing is saved: LoadAll
 * then returns an empty map and Commit returns false.
 */
#include "platform/store/sqlite_storage.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Extended result codes keep the primary code in the low byte: 267, a kind of SQLITE_CORRUPT,
// masks to 11.
bool IsDamage(int code) {
  code &= 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// The first name of the form "save.db.damaged", "save.db.damaged-2"… that is free, so that no moved-aside file is
// ever overwritten.
fs::path FreeDamagedName(const fs::path& file) {
  fs::path candidate = file.string() + ".damaged";
  for (int n = 2; fs::exists(candidate); ++n) candidate = file.string() + ".damaged-" + std::to_string(n);
  return candidate;
}

}  // namespace

SqliteStorage::SqliteStorage(const fs::path& dataFolder)
    : path_(dataFolder / "save.db"), backupPath_(dataFolder / "save.db.backup") {
  std::error_code ignored;
  fs::create_directories(dataFolder, ignored);
  OpenResult result = Open();
  if (result == OpenResult::Damaged) {
    engine::LogWarning("The save {} is damaged; it is kept beside it and play resumes from the last good start",
                       path_.string());
    if (!MoveAside(path_)) return;  // what cannot be set aside is never written over: play goes on unsaved
    recovery_ = RestoreBackup() ? engine::SaveRecovery::FromBackup : engine::SaveRecovery::Afresh;
    // A successful restore leaves the database open, so only a fresh start needs another Open.
    if (recovery_ == engine::SaveRecovery::Afresh) result = Open();
  }
  // `db_` is set only after Prepare has passed the file, so a damaged save does not replace the
  // good backup.
  if (isOpen()) TakeBackup();
}

SqliteStorage::~SqliteStorage() { Close(); }

SqliteStorage::OpenResult SqliteStorage::Open() {
  int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  OpenResult result = code == SQLITE_OK ? Prepare() : OpenResult::Unavailable;
  if (result != OpenResult::Ok) {
    if (result == OpenResult::Unavailable)
      engine::LogWarning("Cannot open the save {}: {}; the game will not save", path_.string(),
                         db_ ? sqlite3_errmsg(db_) : "out of memory");
    // SQLite may hand out a handle even when opening fails, so it is closed here too, after its
    // message has been read.
    Close();
  }
  return result;
}

// Sets the file up and reads it through once, which is what finds a damaged file: opening alone reads nothing.
SqliteStorage::OpenResult SqliteStorage::Prepare() {
  sqlite3_busy_timeout(db_, 1000);
  // Exclusive locking comes first, so that WAL needs no shared memory. WAL with NORMAL may lose
  // the last commits in a power cut but does not corrupt the file. `value` has no declared type,
  // so SQLite keeps the type that was bound and LoadAll can tell 3 from 3.0.
  const char* setup[] = {"PRAGMA locking_mode=EXCLUSIVE", "PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                         "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)"};
  for (const char* sql : setup)
    if (!Execute(sql)) return IsDamage(sqlite3_extended_errcode(db_)) ? OpenResult::Damaged : OpenResult::Unavailable;
  if (OpenResult checked = Check(); checked != OpenResult::Ok) return checked;
  sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)", -1, &upsert_, nullptr);
  sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?", -1, &erase_, nullptr);
  return upsert_ && erase_ ? OpenResult::Ok : OpenResult::Damaged;
}

SqliteStorage::OpenResult SqliteStorage::Check() {
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  // A sound file gives a single row "ok"; other text describes damage. A failed step counts as
  // damage only when its code says so: a locked file, for one, is Unavailable and must not be
  // moved aside.
  int code = check ? sqlite3_step(check) : sqlite3_errcode(db_);
  bool healthy =
      code == SQLITE_ROW && std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (healthy) return OpenResult::Ok;
  return code == SQLITE_ROW || IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
}

void SqliteStorage::Close() {
  // Statements go first, since sqlite3_close refuses a connection that still has them. The
  // pointers are cleared because isOpen reads `db_` and the destructor may call Close again.
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

// The write-ahead log goes with its file: left behind, it would be played into whatever file comes next.
bool SqliteStorage::MoveAside(const fs::path& file) {
  fs::path target = FreeDamagedName(file);
  // The side files share the target's name, so "save.db-wal" becomes "save.db.damaged-wal" and
  // still fits its database. The main file moves last: if a side file cannot be moved, the save
  // stays under its own name.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code error;
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, target.string() + suffix, error);
    if (error) {
      engine::LogError("Cannot move the damaged save's {} aside: {}", suffix, error.message());
      return false;
    }
  }
  std::error_code error;
  fs::rename(file, target, error);
  if (error) engine::LogError("Cannot move the damaged save {} aside: {}", file.string(), error.message());
  return !error;
}

bool SqliteStorage::RestoreBackup() {
  std::error_code error;
  if (!fs::exists(backupPath_) || !fs::copy_file(backupPath_, path_, fs::copy_options::overwrite_existing, error))
    return false;
  if (Open() == OpenResult::Ok) return true;
  MoveAside(path_);  // the copy is no better than the original
  return false;
}

// Copied into a new file that then takes the old one's name, so that a copy cut short never replaces a good one.
void SqliteStorage::TakeBackup() {
  fs::path partial = backupPath_.string() + ".partial";
  std::error_code error;
  fs::remove(partial, error);  // left by a start that was cut short
  sqlite3* copy = nullptr;
  bool ok = sqlite3_open(partial.c_str(), &copy) == SQLITE_OK;
  if (sqlite3_backup* backup = ok ? sqlite3_backup_init(copy, "main", db_, "main") : nullptr) {
    // -1 copies all pages in one call. Reading through `db_` includes pages still in the
    // write-ahead log, which a plain copy of the main file would miss.
    ok = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    // The finish call stands left of && so that it also runs after a failed step; it must release
    // the backup before the copy is closed.
    ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
  } else {
    ok = false;
  }
  ok = sqlite3_close(copy) == SQLITE_OK && ok;
  if (ok) fs::rename(partial, backupPath_, error);
  if (!ok || error) {
    engine::LogWarning("Cannot copy the save to {}", backupPath_.string());
    fs::remove(partial, error);
  }
}

std::map<std::string, engine::StoredValue> SqliteStorage::LoadAll() {
  std::map<std::string, engine::StoredValue> values;
  sqlite3_stmt* select = nullptr;
  if (!db_ || sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &select, nullptr) != SQLITE_OK)
    return values;
  while (sqlite3_step(select) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    if (!keyText) continue;  // no setter writes a row without a key
    std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER:
        values[key] = int64_t{sqlite3_column_int64(select, 1)};
        break;
      case SQLITE_FLOAT:
        values[key] = sqlite3_column_double(select, 1);
        break;
      case SQLITE_TEXT:
        values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                  static_cast<size_t>(sqlite3_column_bytes(select, 1)));
        break;
      default:
        break;  // no setter writes anything else
    }
  }
  sqlite3_finalize(select);
  return values;
}

bool SqliteStorage::Apply(const engine::StoreChange& change) {
  sqlite3_stmt* statement = change.value ? upsert_ : erase_;
  sqlite3_reset(statement);
  // SQLITE_STATIC makes no copy, so the key and text must outlive the step; clearing the bindings
  // below drops the pointers before the change can go away.
  sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
  if (change.value) {
    const auto& value = *change.value;
    if (auto* i = std::get_if<int64_t>(&value)) sqlite3_bind_int64(statement, 2, *i);
    if (auto* d = std::get_if<double>(&value)) sqlite3_bind_double(statement, 2, *d);
    if (auto* s = std::get_if<std::string>(&value))
      sqlite3_bind_text(statement, 2, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
  }
  bool ok = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return ok;
}

bool SqliteStorage::Commit(const std::vector<engine::StoreChange>& changes) {
  if (!db_) return false;
  bool ok = Execute("BEGIN IMMEDIATE");
  for (size_t i = 0; ok && i < changes.size(); ++i) ok = Apply(changes[i]);
  ok = ok && Execute("COMMIT");
  // Logged before the rollback, which would replace the error message, and only for the first
  // failure in a row.
  if (!ok && !failing_) engine::LogWarning("Cannot save: {}", sqlite3_errmsg(db_));
  // Autocommit is off only inside a transaction. If BEGIN failed or SQLite has already rolled
  // back, there is nothing to undo.
  if (!ok && !sqlite3_get_autocommit(db_)) Execute("ROLLBACK");
  failing_ = !ok;
  return ok;
}

bool SqliteStorage::Execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace engine
