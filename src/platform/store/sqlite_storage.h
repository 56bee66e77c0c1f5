#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/store/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The save file, `save.db` in the data folder: one SQLite table of settings, written in one transaction a step.
/// A file that cannot be read is moved aside, never deleted, and play resumes from the copy taken at the last good
/// start, or afresh; `Recovery()` tells the game which, so that it can tell the player.
class SqliteStorage final : public engine::StoragePort {
 public:
  explicit SqliteStorage(const std::filesystem::path& dataFolder);
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  std::map<std::string, engine::StoredValue> LoadAll() override;
  /// All changes or none. False leaves the file as it was, so the store keeps the changes and tries again.
  bool Commit(const std::vector<engine::StoreChange>& changes) override;
  engine::SaveRecovery Recovery() const override { return recovery_; }

  /// False when no save file could be opened at all (another copy of the game holds it, or the folder is closed to
  /// us): the game then plays on without saving.
  bool isOpen() const { return db_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }

 private:
  enum class OpenResult { Ok, Damaged, Unavailable };
  OpenResult Open();
  OpenResult Prepare();
  OpenResult Check();
  void Close();
  /// False when any part of it could not be moved.
  bool MoveAside(const std::filesystem::path& file);
  bool RestoreBackup();
  void TakeBackup();
  bool Apply(const engine::StoreChange& change);
  bool Execute(const char* sql);

  std::filesystem::path path_;
  std::filesystem::path backupPath_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  engine::SaveRecovery recovery_ = engine::SaveRecovery::None;
  bool failing_ = false;  // so that a full disk is logged once, not every step
};

}  // namespace engine
