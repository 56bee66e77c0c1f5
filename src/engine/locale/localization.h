#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/engine.h"

namespace engine {

/// The table of the game's texts: one row per key, one column per language. Asked for a key, it answers the current
/// language's text, else the English one, else the key itself, and remembers what it lacked for the layout check.
class Localization final : public System {
 public:
  static constexpr const char* kTable = "text/Localization";
  static constexpr const char* kEnglish = "English";

  /// Reads `text/Localization.json`, else `text/Localization.csv`, from the assets. False when neither reads.
  bool Load(const Resources& resources);
  /// Either {"Key": {"English": "…", "Japan": "…"}} or [{"Key": "…", "English": "…"}]. False, keeping what was there,
  /// when the text is not such a table.
  bool LoadJson(std::string_view json);
  /// A header row "Key,English,Japan,…", then one row per key; fields may be quoted, with "" for a quote mark.
  bool LoadCsv(std::string_view csv);

  const std::string& language() const { return language_; }
  /// Changes the column that texts come from, and tells every text bound to a key.
  void SetLanguage(const std::string& column);
  const std::vector<std::string>& languages() const { return columns_; }

  bool Has(const std::string& key) const { return rows_.contains(key); }
  /// The key has a text in the current language.
  bool HasText(const std::string& key) const;
  std::string Get(const std::string& key);
  /// Keys asked for that the table lacks, or lacks in the current language: "Menu.Fight (Japan)".
  const std::vector<std::string>& missing() const { return missing_; }

  Signal<> OnLanguageChanged;

 private:
  void NoteMissing(const std::string& key);
  void AddColumn(const std::string& column);
  std::map<std::string, std::map<std::string, std::string>> rows_;
  std::vector<std::string> columns_;
  std::string language_ = kEnglish;
  std::vector<std::string> missing_;
};

/// The running engine's table; made, empty, the first time anyone asks.
Localization& LocalizationOf(Engine& engine);

}  // namespace engine
