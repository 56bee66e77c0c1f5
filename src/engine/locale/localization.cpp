/*
 * Loads the text table from JSON or CSV into rows of column to text, and answers lookups in the
 * current language. Both loaders add to the same rows and list of columns, so a second load
 * extends or overwrites the first instead of clearing it. Lookups that fall back are noted once
 * each, and a change of language is signalled to the listeners.
 */
#include "engine/locale/localization.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

using Row = std::vector<std::string>;

// Splits CSV text into rows of fields; a quoted field may hold commas, line breaks and doubled quote marks.
std::vector<Row> SplitCsv(std::string_view csv) {
  std::vector<Row> rows(1);
  std::string field;
  bool quoted = false, any = false;
  for (size_t i = 0; i < csv.size(); ++i) {
    char c = csv[i];
    if (quoted) {
      // A doubled quote mark must be tested before a closing one: the field "a ""b""" in quotes
      // reads as a "b", and only the last mark ends it.
      if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"')
        field += '"', ++i;
      else if (c == '"')
        quoted = false;
      else
        field += c;
    } else if (c == '"') {
      quoted = any = true;
    } else if (c == ',') {
      rows.back().push_back(std::exchange(field, {}));
    } else if (c == '\n' || c == '\r') {
      // Takes CR LF as one line break; a lone CR or LF also ends the row.
      if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
      rows.back().push_back(std::exchange(field, {}));
      rows.emplace_back();
    } else {
      field += c;
      any = true;
    }
  }
  // The last row may end without a line break. Testing the row as well as the field keeps an empty
  // last cell: "a," gives two fields.
  if (!field.empty() || !rows.back().empty()) rows.back().push_back(field);
  // Drops blank lines, including the empty row begun after a final line break. Each row left has
  // at least one field, which LoadCsv relies on when it reads the first.
  std::erase_if(rows, [](const Row& r) { return r.empty() || (r.size() == 1 && r[0].empty()); });
  (void)any;
  return rows;
}

}  // namespace

Localization& LocalizationOf(Engine& engine) {
  // The engine owns the table through a pointer, so this reference stays good when more systems
  // are added.
  if (auto* table = engine.GetSystem<Localization>()) return *table;
  return engine.AddSystem<Localization>();
}

void Localization::AddColumn(const std::string& column) {
  if (std::find(columns_.begin(), columns_.end(), column) == columns_.end()) columns_.push_back(column);
}

bool Localization::Load(const Resources& resources) {
  if (auto json = resources.LoadText(std::string(kTable) + ".json")) return LoadJson(*json);
  if (auto csv = resources.LoadText(std::string(kTable) + ".csv")) return LoadCsv(*csv);
  LogError("The text table {} is missing", kTable);
  return false;
}

bool Localization::LoadJson(std::string_view text) {
  // With exceptions off, bad JSON gives a discarded value, which is neither object nor array and
  // so ends in the error branch below.
  auto json = nlohmann::json::parse(text, nullptr, false);
  decltype(rows_) rows;
  auto takeRow = [&](const std::string& key, const nlohmann::json& columns) {
    for (auto& [column, value] : columns.items())
      if (value.is_string() && column != "Key") rows[key][column] = value.get<std::string>();
  };
  if (json.is_object()) {
    for (auto& [key, columns] : json.items())
      if (columns.is_object()) takeRow(key, columns);
  } else if (json.is_array()) {
    for (auto& row : json)
      if (row.is_object() && row.contains("Key") && row["Key"].is_string()) takeRow(row["Key"].get<std::string>(), row);
  } else {
    LogError("The text table is not a table of keys and languages");
    return false;
  }
  for (auto& [key, columns] : rows) {
    for (auto& [column, value] : columns) AddColumn(column);
    // A key loaded again has its whole row replaced here, while LoadCsv overwrites only the
    // columns its row holds. The columns are registered first, since the move empties them.
    rows_[key] = std::move(columns);
  }
  return true;
}

bool Localization::LoadCsv(std::string_view text) {
  auto rows = SplitCsv(text);
  if (rows.empty() || rows[0].empty()) {
    LogError("The text table has no header row");
    return false;
  }
  const Row& header = rows[0];
  for (size_t c = 1; c < header.size(); ++c) AddColumn(header[c]);
  for (size_t r = 1; r < rows.size(); ++r) {
    if (rows[r][0].empty()) continue;
    auto& row = rows_[rows[r][0]];
    // A row shorter than the header leaves its last columns unset, and cells beyond the header are
    // ignored.
    for (size_t c = 1; c < header.size() && c < rows[r].size(); ++c) row[header[c]] = rows[r][c];
  }
  return true;
}

void Localization::SetLanguage(const std::string& column) {
  // Setting the same language again emits nothing, so the listeners do no needless work. The
  // column is not checked: with an unknown one, Get falls back to English.
  if (column == language_) return;
  language_ = column;
  OnLanguageChanged.Emit();
}

void Localization::NoteMissing(const std::string& what) {
  if (std::find(missing_.begin(), missing_.end(), what) == missing_.end()) missing_.push_back(what);
}

bool Localization::HasText(const std::string& key) const {
  auto row = rows_.find(key);
  if (row == rows_.end()) return false;
  auto text = row->second.find(language_);
  return text != row->second.end() && !text->second.empty();
}

std::string Localization::Get(const std::string& key) {
  auto row = rows_.find(key);
  if (row == rows_.end()) {
    NoteMissing(key);
    return key;
  }
  // An empty cell counts as missing, just as in HasText.
  if (auto text = row->second.find(language_); text != row->second.end() && !text->second.empty()) return text->second;
  NoteMissing(key + " (" + language_ + ")");
  if (auto english = row->second.find(kEnglish); english != row->second.end()) return english->second;
  return key;
}

}  // namespace engine
