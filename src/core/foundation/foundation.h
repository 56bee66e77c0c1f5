#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/util/singleton.h"
#include "engine/core/signal.h"

namespace skyrend {

class ConfigDataManager;
class ConfigHeroData;
class DataManager;
class FLeaderBoardManager;
class FlagManager;
class GameManager;
class ProfileAssistant;
class StoreMatchPort;
class TablesForStore;
class TrueTime;

/// The game's foundation for the whole run: the clock, the profile, the tables, the player's data, the match set-up
/// and the ladder, built in the order start-up loads them and kept across every scene. The managers' `I()` reach
/// their parts here.
class Foundation final : public SingletonMono<Foundation> {
 public:
  Foundation();
  ~Foundation() override;

  /// Starts loading the tables; `done` runs once they are all in, on a later step. When one is missing or broken,
  /// `failed` gets a message naming it instead and start-up goes no further.
  void LoadTables(std::function<void()> done, std::function<void(const std::string&)> failed);
  /// Builds the data store and the match set-up on the loaded tables, and loads the save.
  void LoadSaveGameData();
  /// Builds the ladder and loads (or makes) it.
  void InitLeaderBoard(const std::function<void()>& done);

  bool tablesLoaded() const { return data_ != nullptr || tablesReady_; }
  bool dataLoaded() const { return data_ != nullptr; }
  bool ladderBuilt() const { return leaderBoard_ != nullptr; }

  TrueTime& clock() { return *clock_; }
  ProfileAssistant& profiles() { return *profiles_; }
  ConfigDataManager& tables() { return *tables_; }
  ConfigHeroData& heroes() { return *heroes_; }
  DataManager& data() { return *data_; }
  GameManager& match() { return *match_; }
  FlagManager& flags() { return *flags_; }
  FLeaderBoardManager& leaderBoard() { return *leaderBoard_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ConnectAnalytics();

  std::unique_ptr<TrueTime> clock_;
  std::unique_ptr<ProfileAssistant> profiles_;
  std::unique_ptr<ConfigDataManager> tables_;
  std::unique_ptr<ConfigHeroData> heroes_;
  std::unique_ptr<TablesForStore> storeTables_;
  std::unique_ptr<DataManager> data_;
  std::unique_ptr<StoreMatchPort> matchPort_;
  std::unique_ptr<GameManager> match_;
  std::unique_ptr<FlagManager> flags_;
  std::unique_ptr<FLeaderBoardManager> leaderBoard_;
  bool tablesReady_ = false;
  engine::Connection earn_, spend_, newDay_, rankUp_;
};

}  // namespace skyrend
