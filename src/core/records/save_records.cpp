/*
 * Gives save records their fresh values, derives the gift day from the played days and brings
 * loaded lists to the expected length. Times come in as local ticks from the caller; no clock is
 * read here. What the constructors set survives a later read wherever the stored text lacks the
 * member.
 */
#include "core/records/save_records.h"

#include <algorithm>

namespace skyrend {

namespace {
constexpr engine::Ticks kYear = 365 * engine::kTicksPerDay;

// A year back on the calendar, as the stored dates count it; a leap day falls back to the 28th.
engine::Ticks OneYearBefore(engine::Ticks localNow) {
  auto date = engine::DateTime::FromTicks(localNow);
  if (date.year <= 1) return std::max<engine::Ticks>(localNow - kYear, 0);
  // Subtracting a fixed 365 days would land a day late whenever a leap day lies in between.
  --date.year;
  if (date.month == 2 && date.day == 29) date.day = 28;
  return date.ToTicks() + localNow % engine::kTicksPerMillisecond;
}
}  // namespace

GameSaveData::GameSaveData(engine::Ticks localNow)
    : lastFreeCasino(OneYearBefore(localNow)), starterPackTime(localNow) {}

// Only the fields named here are reset; codeVersion, isUnlockAds, totalAdsWatched, dailyTask and
// lastLogin keep what they hold.
void GameSaveData::InitData(engine::Ticks localNow) {
  isGetFreeVideoReward = false;
  stone.fill(0);
  freeRevival = dayLogin = commonkey = epickey = zeni = ticket_spin = diamond = 0;
  rewardVideoView = lastHeroChoose = playedDay = 0;
  get_online_reward_counter = get_online_reward_counter_video = -1;
  lastFreeCasino = OneYearBefore(localNow);
  starterPackTime = localNow;
}

int GameSaveData::Week() const { return std::min(playedDay / 7, 3); }

// From day 28 on the fourth week repeats: 30 played days give week 3 and 21 + 2 = 23, so
// non-negative days stay within 0 to 27.
int GameSaveData::DailyGiftDay() const { return Week() * 7 + playedDay % 7; }

TournamentData TournamentData::EmptyBracket() {
  TournamentData bracket;
  // The rounds are added in the order of ETounamentRound, so roundCurrent can index them.
  for (int slots : {16, 8, 4, 2}) {
    TournamentRoundData round;
    round.nodes.resize(static_cast<size_t>(slots));
    round.nodes[0].isUser = true;
    bracket.rounds.push_back(std::move(round));
  }
  return bracket;
}

TalentData::TalentData() {
  for (int i = 0; i < 9; ++i) talents.push_back({i, -1});
}

void BattlePassData::Reset() {
  dailyProgress = 0;
  isFirstView = true;
  day = 0;
  progress = 50;
  isBuyPass = false;
  isPassClaims.assign(kTiers, false);
  isFreeClaims.assign(kTiers, false);
  tasksInDay.clear();
}

bool BattlePassData::IsConfigData() {
  bool grown = false;
  for (auto* claims : {&isPassClaims, &isFreeClaims}) {
    if (claims->size() >= kTiers) continue;
    // resize keeps the claims already made: fifteen stored tiers become twenty, the last five
    // unclaimed.
    claims->resize(kTiers, false);
    grown = true;
  }
  return grown;
}

namespace {

AchievementDataNote NewNote(const AchievementShape& row) {
  // A negative tier count is held at 0, as the cast to size_t would otherwise ask for a huge list.
  return {row.typeMission, 0, std::vector<bool>(static_cast<size_t>(std::max(row.tiers, 0)), false), 0};
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

AchievementData::AchievementData(const std::vector<AchievementShape>& table) {
  for (auto& row : table) achievementDataNotes.push_back(NewNote(row));
}

// An empty table means the tables are not loaded yet: reconciling with it would drop every note and its progress.
bool AchievementData::CheckConfig(const std::vector<AchievementShape>& table) {
  auto& notes = achievementDataNotes;
  if (table.empty() || notes.size() == table.size()) return false;
  if (notes.size() > table.size()) {
    std::erase_if(notes, [&](const AchievementDataNote& note) {
      return std::none_of(table.begin(), table.end(),
                          [&](auto& row) { return Contains(row.typeMission, note.achivementId); });
    });
  }
  // The size is tested again after the removal, so one call may do both: five notes against four
  // rows, with two dropped, leave three, and missing rows are then appended.
  if (notes.size() < table.size()) {
    for (auto& row : table) {
      bool known = std::any_of(notes.begin(), notes.end(),
                               [&](auto& note) { return Contains(note.achivementId, row.typeMission); });
      if (!known) notes.push_back(NewNote(row));
    }
  }
  return false;
}

}  // namespace skyrend
