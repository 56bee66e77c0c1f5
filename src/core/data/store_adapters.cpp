/*
 * Answers the data store's questions from the loaded tables and the match set-up, falling back to
 * fixed values such as 0 or an empty list while one of them is absent, and passes match results
 * back to the store.
 */
#include "core/data/store_adapters.h"

#include "core/catalogue/config_hero_data.h"
#include "core/match/game_manager.h"
#include "core/tables/config_data_manager.h"

namespace skyrend {

std::vector<AchievementShape> TablesForStore::Achievements() const {
  std::vector<AchievementShape> shapes;
  if (!tables_.configAchivement) return shapes;
  // The store looks for this name inside each stored note's id and resizes that note's claims to
  // the number of targets.
  for (auto& record : tables_.configAchivement->records)
    shapes.push_back({std::string(MissionName(record.idMission)), static_cast<int>(record.targets.size())});
  return shapes;
}

int TablesForStore::StarRewardCount(int chapter) const {
  if (!tables_.configStarReward || chapter < 0) return 0;
  auto& tracks = tables_.configStarReward->MapId;
  // A count of 0 makes LoadDataRewardStar keep any track it could read.
  return chapter < static_cast<int>(tracks.size()) ? static_cast<int>(tracks[chapter].Reward.size()) : 0;
}

int TablesForStore::MaxTalentsUpgrade() const {
  return tables_.configTalentData ? tables_.configTalentData->MaxTalentsUpgrade() : 0;
}

// Before the catalogue is loaded nothing can be judged, so every id passes.
int TablesForStore::HeroCount() const { return heroes_.Count() > 0 ? heroes_.Count() : StoreTables::HeroCount(); }

int TablesForStore::RandomHero(int state) { return match_ ? match_->RandomHero(state, true) : 0; }

std::array<int, 3> TablesForStore::Team() const {
  if (!match_) return {-1, -1, -1};
  return {match_->player(), match_->player2(), match_->player3()};
}

void StoreMatchPort::CountPvpWin() {
  data_.AddAchievementProgress(std::string(MissionName(ConfigDailyMissionRecord::TypeMission::PLAY_MODE_PVP)), 1);
}

// Points into the store's own record; null when no note matches.
AchievementDataNote* GetAchievement(DataManager& data, ConfigDailyMissionRecord::TypeMission mission) {
  return data.GetAchievement(std::string(MissionName(mission)));
}

}  // namespace skyrend
