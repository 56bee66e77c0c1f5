#pragma once
#include <stdexcept>
#include <string>

#include "core/records/save_records.h"

namespace skyrend {

/// A stored record that does not parse, or whose members have the wrong kinds.
class RecordDamaged : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The stored forms: one compact JSON object, members in the order the game has always written them. Readers start
// from the record's fresh values, so a member that the text lacks keeps its fresh value; a member of the wrong kind
// throws RecordDamaged. Dates are ISO 8601 texts with the device's offset `zone`.

std::string ToJson(const GameSaveData& record, engine::Ticks zone);
GameSaveData GameSaveDataFromJson(const std::string& text, engine::Ticks localNow, engine::Ticks zone);

std::string ToJson(const TournamentData& record);
std::string ToJson(const TalentData& record);
std::string ToJson(const BattlePassData& record);
std::string ToJson(const AchievementData& record);
std::string ToJson(const ShopFragmentData& record);
std::string ToJson(const PiggyBankData& record);
std::string ToJson(const RewardStarData& record);
std::string ToJson(const WinCache& record);

void FromJson(const std::string& text, TournamentData& record);
void FromJson(const std::string& text, TalentData& record);
void FromJson(const std::string& text, BattlePassData& record);
void FromJson(const std::string& text, AchievementData& record);
void FromJson(const std::string& text, ShopFragmentData& record);
void FromJson(const std::string& text, PiggyBankData& record);
void FromJson(const std::string& text, RewardStarData& record);
void FromJson(const std::string& text, WinCache& record);

/// "2024-05-01T13:45:10.12+07:00"; the smallest date carries no offset.
std::string FormatDate(engine::Ticks ticks, engine::Ticks zone);
/// Back to the device's local ticks; throws RecordDamaged when it is no date.
engine::Ticks ParseDate(const std::string& text, engine::Ticks zone);

}  // namespace skyrend
