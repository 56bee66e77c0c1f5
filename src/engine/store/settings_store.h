#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/signal.h"

namespace engine {

using StoredValue = std::variant<int64_t, double, std::string>;

/// One write to the persistent store; no value means the key is deleted.
struct StoreChange {
  std::string key;
  std::optional<StoredValue> value;
};

/// What became of a save that could not be read at start: the player is told, once.
enum class SaveRecovery { None, FromBackup, Afresh };

/// Where the settings live between runs. Commit applies all changes in one transaction, or none of them.
class StoragePort {
 public:
  virtual ~StoragePort() = default;
  virtual std::map<std::string, StoredValue> LoadAll() = 0;
  virtual bool Commit(const std::vector<StoreChange>& changes) = 0;
  virtual SaveRecovery Recovery() const { return SaveRecovery::None; }
};

/// Keeps everything in memory: for tests, and for a run that has nowhere to save.
class MemoryStorage final : public StoragePort {
 public:
  std::map<std::string, StoredValue> LoadAll() override { return values; }
  bool Commit(const std::vector<StoreChange>& changes) override;

  std::map<std::string, StoredValue> values;
  bool failing = false;  // a test sets this to stand for a full disk
  int commits = 0;
};

/// The game's key-value settings. Reads come from memory; what a step wrote is committed at the end of that step, in
/// one transaction, so a price and its goods are saved together or not at all. A failed commit keeps the changes and
/// tries again about a second later.
class SettingsStore {
 public:
  explicit SettingsStore(StoragePort& port);

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  bool HasKey(const std::string& key) const;
  /// The raw value, for tools that show the store.
  std::optional<StoredValue> Get(const std::string& key) const;

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void Set(const std::string& key, StoredValue value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  /// Asks for a commit; the step's end does it anyway, so this only marks intent.
  void Save() {}

  /// Called by the engine at the end of every step. Answers false while writes fail.
  bool Commit();
  bool HasPending() const { return !pending_.empty(); }
  /// Whether the save had to be restored at start, so that the game can say so.
  SaveRecovery recovery() const { return port_.Recovery(); }
  /// Raised once when saving starts to fail, and once more when it works again (with true).
  Signal<bool> OnSaveWorking;

 private:
  StoragePort& port_;
  std::map<std::string, StoredValue> values_;
  std::map<std::string, std::optional<StoredValue>> pending_;
  bool working_ = true;
  static constexpr int kRetrySteps = 59;
  int retryIn_ = 0;
};

}  // namespace engine
