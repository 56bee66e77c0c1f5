/*
 * Keeps settings in a memory map that answers reads, beside a map of changes not yet stored.
 * Setters and deletions touch both maps at once, so a read sees a write before it is committed.
 * Commit hands the pending changes to the storage port and clears them only when the port accepts
 * them.
 */
#include "engine/store/settings_store.h"

#include <limits>

namespace engine {

bool MemoryStorage::Commit(const std::vector<StoreChange>& changes) {
  // Refusing before the loop leaves the values untouched, which keeps the all-or-none promise.
  if (failing) return false;
  for (auto& change : changes) {
    if (change.value)
      values[change.key] = *change.value;
    else
      values.erase(change.key);
  }
  ++commits;
  return true;
}

// The port is held by reference and must outlive the store; its values are read only here.
SettingsStore::SettingsStore(StoragePort& port) : port_(port), values_(port.LoadAll()) {}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  // Kinds are not converted: a key holding a double or a string gives the fallback here.
  if (it == values_.end() || !std::holds_alternative<int64_t>(it->second)) return fallback;
  auto v = std::get<int64_t>(it->second);
  // Set can store a wider number than an int holds: 3000000000 reads as 2147483647.
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<double>(it->second)) return fallback;
  return static_cast<float>(std::get<double>(it->second));
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
  return std::get<std::string>(it->second);
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.contains(key); }

std::optional<StoredValue> SettingsStore::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void SettingsStore::SetInt(const std::string& key, int value) { Set(key, int64_t{value}); }
void SettingsStore::SetFloat(const std::string& key, float value) { Set(key, double{value}); }
void SettingsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void SettingsStore::Set(const std::string& key, StoredValue value) {
  values_[key] = value;
  pending_[key] = std::move(value);
}

void SettingsStore::DeleteKey(const std::string& key) {
  // An empty value queues a deletion and replaces a write to the same key still waiting; an
  // unknown key queues nothing.
  if (values_.erase(key)) pending_[key] = std::nullopt;
}

void SettingsStore::DeleteAll() {
  for (auto& [key, value] : values_) pending_[key] = std::nullopt;
  values_.clear();
}

bool SettingsStore::Commit() {
  if (pending_.empty()) return true;
  // After a failure the next 59 calls only count down and the 60th tries the port again, with
  // whatever was written meanwhile included.
  if (retryIn_ > 0) {  // while the disk fails, try again about once a second rather than every step
    --retryIn_;
    return false;
  }
  std::vector<StoreChange> changes;
  changes.reserve(pending_.size());
  for (auto& [key, value] : pending_) changes.push_back({key, value});
  bool ok = port_.Commit(changes);
  if (ok) pending_.clear();
  retryIn_ = ok ? 0 : kRetrySteps;
  // Signals only a change of state, so repeated failures stay quiet.
  if (ok != working_) {
    working_ = ok;
    OnSaveWorking.Emit(ok);
  }
  return ok;
}

}  // namespace engine
