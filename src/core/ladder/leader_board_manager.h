#pragma once
#include <array>
#include <functional>
#include <memory>

#include "core/ladder/flag_manager.h"
#include "core/ladder/player_info.h"

namespace engine {
class Random;
class SettingsStore;
}  // namespace engine

namespace skyrend {

class ConfigFighter;
class ProfileAssistant;

/// The simulated PvP ladder: 50 generated players whose points drift upwards with time, the player's own entry
/// (outside the table, placed by a free rank number), and the generated opponent of the next PvP fight.
class FLeaderBoardManager {
 public:
  static constexpr const char* strFLBTable = "com.trund.vospel.flb.table";
  static constexpr const char* strFLBPlayerInfo = "com.trund.vospel.flb.player.info";
  static constexpr const char* strFLBPlayerCode = "com.trund.vospel.flb.player.code";

  struct Links {
    engine::SettingsStore& store;
    engine::Random& random;
    FlagManager& flags;
    const ConfigFighter& fighters;
    ProfileAssistant& profiles;
    std::function<std::array<int, 3>()> team;  // the heroes of the three team slots, -1 for an empty one
    std::function<double()> gameTime;          // seconds of game time since launch
  };
  explicit FLeaderBoardManager(Links links);
  /// The run's ladder (the foundation builds it at start-up).
  static FLeaderBoardManager& I();

  int initScoreMin = 1000, initScoreMax = 6000;

  void Init(const std::function<void()>& callback);
  void LoadFLBTable();
  void LoadPlayerInfo();
  void OnRefresh();
  /// The day's drift; before Init it waits and applies right after Init.
  void OnNewDay();
  void AddScore(int maxAdd);
  void AddPlayerScore(int score);
  void ChangePlayerName(const std::string& name);
  void ChangePlayerIconId(int id);
  void GetPvpNPC(bool isHard) { pvpNPCInfo_ = GetNewFakeUser(isHard); }
  std::shared_ptr<PlayerInfo> GetNewFakeUser(bool isHard);
  void NewSomeFakeUser(int totalNew);
  void SavePvpPlayer();
  void SaveFLBTable();
  void GetWaitTime();

  const FLBTable& flbTable() const { return flbTable_; }
  PlayerInfo& pvpPlayerInfo() { return *pvpPlayerInfo_; }
  const std::shared_ptr<PlayerInfo>& pvpNPCInfo() const { return pvpNPCInfo_; }
  bool isInit() const { return isInit_; }

 private:
  void FakeUser();
  /// A generated player's hero and avatar, drawn at random.
  void DressGenerated(PlayerInfo& player);
  void ApplyNewDay();
  int Random(int min, int max);

  Links links_;
  FLBTable flbTable_;
  std::shared_ptr<PlayerInfo> pvpPlayerInfo_ = std::make_shared<PlayerInfo>();
  std::shared_ptr<PlayerInfo> pvpNPCInfo_;
  bool isInit_ = false;
  bool newDayPending_ = false;
  double timer_ = 0;
  float waitTime_ = 0;
};

}  // namespace skyrend
