/*
 * Maps chooser rows and stored numbers to languages through one fixed table, with its first entry,
 * English, as the fallback.
 */
#include "screens/settings/language_table.h"

#include <array>

namespace skyrend {
namespace {

// An entry's position must equal its row field: LanguageOfRow indexes by position, while the
// chooser lights by row.
constexpr std::array<LanguageRow, 5> kLanguages{{
    {"English", 10, "English", 0, "flags/gb"},
    {"VietNam", 39, "Vietnamese", 1, "flags/vn"},
    {"Japan", 22, "日本語", 2, "flags/jp"},
    {"BDN", 28, "Português", 3, "flags/br"},
    {"TBN", 34, "Español", 4, "flags/es"},
}};

}  // namespace

const LanguageRow& LanguageOfRow(int id) {
  return id >= 0 && id < static_cast<int>(kLanguages.size()) ? kLanguages[id] : kLanguages[0];
}

const LanguageRow& LanguageOfStored(int stored) {
  for (const LanguageRow& language : kLanguages)
    if (language.stored == stored) return language;
  return kLanguages[0];
}

}  // namespace skyrend
