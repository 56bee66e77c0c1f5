#pragma once

namespace skyrend {

/// One language the player can choose: the column of the text table, the number stored under "language" (the
/// operating system's), the name shown in its own tongue, and its flag and row in the choosers.
struct LanguageRow {
  const char* column;
  int stored;
  const char* shown;
  int row;
  const char* flag;
};

/// The row a chooser's button stands for; any id outside the table is English.
const LanguageRow& LanguageOfRow(int id);
/// The row a stored number shows as; any number the table lacks is English.
const LanguageRow& LanguageOfStored(int stored);

inline constexpr int kEnglishStored = 10;

}  // namespace skyrend
