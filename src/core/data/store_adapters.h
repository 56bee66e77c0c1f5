#pragma once
#include <functional>
#include <string_view>

#include "core/data/data_manager.h"
#include "core/data/store_links.h"
#include "core/match/match_port.h"
#include "core/tables/mission_tables.h"

namespace skyrend {

class ConfigDataManager;
class GameManager;
class ConfigHeroData;

/// The data store's view of the loaded tables and of the match set-up's hero draw.
class TablesForStore final : public StoreTables, public HeroPicker {
 public:
  TablesForStore(ConfigDataManager& tables, const ConfigHeroData& heroes) : tables_(tables), heroes_(heroes) {}
  /// The match set-up is built after the store; the fragment offers need it before the store loads.
  void SetMatch(GameManager& match) { match_ = &match; }

  std::vector<AchievementShape> Achievements() const override;
  int StarRewardCount(int chapter) const override;
  int MaxTalentsUpgrade() const override;
  int HeroCount() const override;
  int RandomHero(int state) override;
  std::array<int, 3> Team() const override;

 private:
  ConfigDataManager& tables_;
  const ConfigHeroData& heroes_;
  GameManager* match_ = nullptr;
};

/// The match rules' view of the player's progress, answered by the data store. Remote tuning comes from whoever holds
/// the remote configuration.
class StoreMatchPort final : public MatchPort {
 public:
  using RemoteInts = std::function<int(std::string_view key, int fallback)>;
  StoreMatchPort(DataManager& data, RemoteInts remote) : data_(data), remote_(std::move(remote)) {}

  bool GetCompletedLevel(int level, int dif, int map) const override {
    return data_.GetCompletedLevel(level, dif, map);
  }
  int LevelCurrent() const override { return data_.LevelCurrent(); }
  int MapCurrent() const override { return data_.MapCurrent(); }
  int TournamentRound() const override { return data_.tournamentData.roundCurrent; }
  int GetBossModeRewardCount(int map, int dif) const override { return data_.GetBossModeRewardCount(map, dif); }
  void AddBossModeRewardCount(int map, int dif) override { data_.AddBossModeRewardCount(map, dif); }
  /// Saved in the same step, so a won fight's count is not lost to a crash before the next save.
  void CountPvpWin() override;
  int GetTalentLevel(ETalent talent) const override { return data_.GetTalentLevel(talent); }
  int TotalIapPurchased() const override { return data_.totalIapPurchased(); }
  int RemoteInt(std::string_view key, int fallback) const override {
    return remote_ ? remote_(key, fallback) : fallback;
  }

 private:
  DataManager& data_;
  RemoteInts remote_;
};

/// The achievement note of a mission, by the mission's number.
AchievementDataNote* GetAchievement(DataManager& data, ConfigDailyMissionRecord::TypeMission mission);

}  // namespace skyrend
