#pragma once
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skyrend {

/// A table file that cannot be used; the message names the file and the place in it.
struct TableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One JSON object of a table file, read field by field. A missing field or one of the wrong kind throws a
/// TableError that says where it is ("ConfigAI.json: records[3].melee_rate: ..."), so an author finds it at once.
class JsonFields {
 public:
  JsonFields(const nlohmann::ordered_json& node, std::string where);

  bool Has(std::string_view key) const;
  int Int(std::string_view key) const;
  int Int(std::string_view key, int fallback) const;
  float Float(std::string_view key) const;
  float Float(std::string_view key, float fallback) const;
  bool Bool(std::string_view key, bool fallback = false) const;
  std::string String(std::string_view key) const;
  std::string String(std::string_view key, std::string_view fallback) const;
  std::vector<int> Ints(std::string_view key) const;
  std::vector<float> Floats(std::string_view key) const;
  std::vector<std::string> Strings(std::string_view key) const;
  /// An enumeration written by its name; the value is the name's place in the list.
  int EnumIndex(std::string_view key, std::span<const std::string_view> names) const;
  template <class E, size_t N>
  E Enum(std::string_view key, const std::array<std::string_view, N>& names) const {
    return static_cast<E>(EnumIndex(key, names));
  }
  template <class E, size_t N>
  std::vector<E> Enums(std::string_view key, const std::array<std::string_view, N>& names) const {
    std::vector<E> values;
    for (const auto& name : Strings(key)) values.push_back(static_cast<E>(IndexOfName(key, name, names)));
    return values;
  }
  JsonFields Object(std::string_view key) const;
  /// The objects of an array field, each knowing its index for messages.
  std::vector<JsonFields> Objects(std::string_view key) const;
  [[noreturn]] void Fail(std::string_view message) const;
  const std::string& Where() const { return where_; }

 private:
  const nlohmann::ordered_json& At(std::string_view key) const;
  int IndexOfName(std::string_view key, std::string_view name, std::span<const std::string_view> names) const;

  const nlohmann::ordered_json* node_;
  std::string where_;
};

/// A parsed table file; keeps the JSON alive for the readers.
class JsonDocument {
 public:
  /// Throws a TableError naming the file when the text is not JSON.
  JsonDocument(std::string_view text, std::string fileName);
  ~JsonDocument();
  JsonFields Root() const;
  /// The objects of a file whose root is a list.
  std::vector<JsonFields> RootObjects() const;

 private:
  std::unique_ptr<nlohmann::ordered_json> root_;
  std::string fileName_;
};

/// Reads a table from its resource, or throws a TableError naming the file.
JsonDocument ReadTableFile(const std::function<std::optional<std::string>(std::string_view)>& resources,
                           const std::string& file);

}  // namespace skyrend
