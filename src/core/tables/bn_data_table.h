#pragma once
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace skyrend {

/// A field of a record that a table may be keyed on, reached by its name.
template <class T>
struct KeyField {
  std::string_view name;
  int (*read)(const T&);
};

/// Each record type lists the fields its tables may name as their key. A record with none cannot be searched.
template <class T>
struct KeyFields {
  static constexpr std::array<KeyField<T>, 0> list{};
};

/// A table of records with a named key field. GetRecord scans; GetRecords binary-searches, so a table asked through
/// it keeps its records sorted by key (the table checker holds authors to that).
template <class T>
class BNDataTable {
 public:
  explicit BNDataTable(std::string primaryKeyName = "id") : primaryKeyName(std::move(primaryKeyName)) {}

  /// The first record, in list order, whose key equals value.
  T* GetRecord(int value) {
    int at = NormalSearch(0, static_cast<int>(records.size()), value);
    return at < 0 ? nullptr : &records[at];
  }
  const T* GetRecord(int value) const { return const_cast<BNDataTable*>(this)->GetRecord(value); }

  /// Every record with that key: those before the one the search met, nearest first, then it, then those after it.
  /// Nothing (not an empty list) when there is none.
  std::optional<std::vector<T*>> GetRecords(int value) {
    int mid = BinarySearch(0, static_cast<int>(records.size()), value);
    if (mid < 0) return std::nullopt;
    auto read = Key();
    std::vector<T*> found;
    for (int i = mid - 1; i >= 0 && read(records[i]) == value; --i) found.push_back(&records[i]);
    found.push_back(&records[mid]);
    for (int i = mid + 1; i < static_cast<int>(records.size()) && read(records[i]) == value; ++i)
      found.push_back(&records[i]);
    return found;
  }

  int NormalSearch(int index, int length, int value) const {
    CheckRange(index, length);
    auto read = Key();
    for (int i = index; i < index + length; ++i)
      if (read(records[i]) == value) return i;
    return -1;
  }

  /// The position of an equal key within the sorted range, or the complement of where it would be inserted.
  int BinarySearch(int index, int length, int value) const {
    CheckRange(index, length);
    auto read = Key();
    int lo = index, hi = index + length - 1;
    while (lo <= hi) {
      int mid = lo + (hi - lo) / 2;
      int key = read(records[mid]);
      if (key == value) return mid;
      if (key > value)
        hi = mid - 1;
      else
        lo = mid + 1;
    }
    return ~lo;
  }

  /// The record at a position, for the tables addressed by index; nothing (and an error logged) outside them, so a
  /// stored or chosen id that has gone out of range cannot read past the table.
  T* RecordAt(int index) {
    if (index >= 0 && index < static_cast<int>(records.size())) return &records[index];
    engine::LogError("No record {} among {} ({})", index, records.size(), primaryKeyName);
    return nullptr;
  }
  const T* RecordAt(int index) const { return const_cast<BNDataTable*>(this)->RecordAt(index); }

  const std::string& PrimaryKeyName() const { return primaryKeyName; }
  /// Whether the records may name this key field.
  static bool HasKeyField(std::string_view name) { return Resolve(name) != nullptr; }

  std::vector<T> records;

 private:
  static int (*Resolve(std::string_view name))(const T&) {
    for (const auto& field : KeyFields<T>::list)
      if (field.name == name) return field.read;
    return nullptr;
  }
  int (*Key() const)(const T&) {
    if (!primaryKeyInfo) primaryKeyInfo = Resolve(primaryKeyName);
    if (!primaryKeyInfo) throw std::invalid_argument("Comparing threw an exception.: no key field " + primaryKeyName);
    return primaryKeyInfo;
  }
  void CheckRange(int index, int length) const {
    if (index < 0) throw std::invalid_argument("index is less than the lower bound of array.");
    if (length < 0) throw std::invalid_argument("Value has to be >= 0.");
    if (static_cast<size_t>(index) + length > records.size())
      throw std::invalid_argument("index and length do not specify a valid range in array.");
  }

  std::string primaryKeyName;
  mutable int (*primaryKeyInfo)(const T&) = nullptr;
};

}  // namespace skyrend
