/*
 * Turns parsed JSON into typed values and reports anything missing or mistyped as a TableError
 * that names the place. ReadTableFile fetches the text, JsonDocument parses it and owns the tree,
 * and Root or RootObjects hand out JsonFields readers. A reader holds only a pointer into that
 * tree and a path for messages, so the document must outlive the readers taken from it. The typed
 * getters go through At for presence, then test the kind before converting.
 */
#include "core/tables/json_fields.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace skyrend {

using nlohmann::ordered_json;

// Both members are set before the body runs, so Fail can already name the place when the node is
// not an object.
JsonFields::JsonFields(const ordered_json& node, std::string where) : node_(&node), where_(std::move(where)) {
  if (!node.is_object()) Fail("expected an object");
}

void JsonFields::Fail(std::string_view message) const { throw TableError(fmt::format("{}: {}", where_, message)); }

bool JsonFields::Has(std::string_view key) const { return node_->contains(key); }

// Fail never returns, so the iterator is dereferenced only when the key was found. The reference
// points into the document's tree and lives as long as that does.
const ordered_json& JsonFields::At(std::string_view key) const {
  auto found = node_->find(key);
  if (found == node_->end()) Fail(fmt::format("missing field \"{}\"", key));
  return *found;
}

int JsonFields::Int(std::string_view key) const {
  const auto& value = At(key);
  // A number written with a decimal point, such as 3.0, is parsed as a float and refused here.
  if (!value.is_number_integer()) Fail(fmt::format("\"{}\" must be a whole number", key));
  return value.get<int>();
}
// The fallback stands in only for an absent key. A key that is present with the wrong kind, null
// included, still throws.
int JsonFields::Int(std::string_view key, int fallback) const { return Has(key) ? Int(key) : fallback; }

float JsonFields::Float(std::string_view key) const {
  const auto& value = At(key);
  // Whole numbers pass too, so 5 reads as 5.0f.
  if (!value.is_number()) Fail(fmt::format("\"{}\" must be a number", key));
  return value.get<float>();
}
float JsonFields::Float(std::string_view key, float fallback) const { return Has(key) ? Float(key) : fallback; }

bool JsonFields::Bool(std::string_view key, bool fallback) const {
  if (!Has(key)) return fallback;
  const auto& value = At(key);
  if (!value.is_boolean()) Fail(fmt::format("\"{}\" must be true or false", key));
  return value.get<bool>();
}

std::string JsonFields::String(std::string_view key) const {
  const auto& value = At(key);
  if (!value.is_string()) Fail(fmt::format("\"{}\" must be a text", key));
  return value.get<std::string>();
}
std::string JsonFields::String(std::string_view key, std::string_view fallback) const {
  return Has(key) ? String(key) : std::string(fallback);
}

namespace {
// One wrong element rejects the whole list, while an empty array gives an empty list. The key
// serves only the messages, since the caller has already looked the value up.
template <class T, class Test>
std::vector<T> ListOf(const JsonFields& fields, const ordered_json& value, std::string_view key, Test test,
                      std::string_view kind) {
  if (!value.is_array()) fields.Fail(fmt::format("\"{}\" must be a list", key));
  std::vector<T> list;
  for (const auto& element : value) {
    if (!test(element)) fields.Fail(fmt::format("\"{}\" must hold only {}", key, kind));
    list.push_back(element.template get<T>());
  }
  return list;
}
}  // namespace

std::vector<int> JsonFields::Ints(std::string_view key) const {
  return ListOf<int>(
      *this, At(key), key, [](auto& e) { return e.is_number_integer(); }, "whole numbers");
}
std::vector<float> JsonFields::Floats(std::string_view key) const {
  return ListOf<float>(
      *this, At(key), key, [](auto& e) { return e.is_number(); }, "numbers");
}
std::vector<std::string> JsonFields::Strings(std::string_view key) const {
  return ListOf<std::string>(
      *this, At(key), key, [](auto& e) { return e.is_string(); }, "texts");
}

// The match is exact, including case, and the position found becomes the enum value. The names
// must therefore stand in the enum's own order: "CHEST" is at place 5 in kEViewNames and
// EView::CHEST is 5.
int JsonFields::IndexOfName(std::string_view key, std::string_view name,
                            std::span<const std::string_view> names) const {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  Fail(fmt::format("\"{}\" is \"{}\", which is none of {}", key, name, fmt::join(names, ", ")));
}

int JsonFields::EnumIndex(std::string_view key, std::span<const std::string_view> names) const {
  return IndexOfName(key, String(key), names);
}

JsonFields JsonFields::Object(std::string_view key) const {
  return JsonFields(At(key), fmt::format("{}.{}", where_, key));
}

std::vector<JsonFields> JsonFields::Objects(std::string_view key) const {
  const auto& value = At(key);
  if (!value.is_array()) Fail(fmt::format("\"{}\" must be a list", key));
  std::vector<JsonFields> objects;
  // The path grows with each step down: "a.json" with key "records" and index 3 becomes
  // "a.json.records[3]". An element that is not an object throws from the constructor under that
  // path.
  for (size_t i = 0; i < value.size(); ++i) objects.emplace_back(value[i], fmt::format("{}.{}[{}]", where_, key, i));
  return objects;
}

JsonDocument::JsonDocument(std::string_view text, std::string fileName) : fileName_(std::move(fileName)) {
  try {
    root_ = std::make_unique<ordered_json>(ordered_json::parse(text));
  } catch (const ordered_json::parse_error& error) {
    throw TableError(fmt::format("{}: not JSON: {}", fileName_, error.what()));
  }
}

// Defined here because the header only forward-declares the JSON type, and unique_ptr needs the
// complete type to delete it.
JsonDocument::~JsonDocument() = default;

JsonFields JsonDocument::Root() const { return JsonFields(*root_, fileName_); }

std::vector<JsonFields> JsonDocument::RootObjects() const {
  if (!root_->is_array()) throw TableError(fmt::format("{}: must be a list", fileName_));
  std::vector<JsonFields> objects;
  for (size_t i = 0; i < root_->size(); ++i) objects.emplace_back((*root_)[i], fmt::format("{}[{}]", fileName_, i));
  return objects;
}

JsonDocument ReadTableFile(const std::function<std::optional<std::string>(std::string_view)>& resources,
                           const std::string& file) {
  auto text = resources(file);
  if (!text) throw TableError(fmt::format("{}: missing", file));
  // JsonDocument can be neither copied nor moved, so it has to be returned as a temporary, which
  // is built straight in the caller's object.
  return JsonDocument(*text, file);
}

}  // namespace skyrend
