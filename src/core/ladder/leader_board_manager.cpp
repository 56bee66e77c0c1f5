/*
 * Keeps the simulated ladder and the player's own entry, and writes both to the settings store as
 * JSON whenever they change. Init loads the names first, then the table, then the player, because
 * a fresh table is drawn from the names. After that OnRefresh and OnNewDay push the generated
 * scores up and the player's rank number down the ladder. The player is not a row of the table:
 * the rank is a separate number that moves by random steps, not by comparing scores.
 */
#include "core/ladder/leader_board_manager.h"

#include <algorithm>

#include "core/profile/current_user.h"
#include "core/tables/arena_tables.h"
#include "core/tables/game_config.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/store/settings_store.h"

namespace skyrend {

FLeaderBoardManager::FLeaderBoardManager(Links links) : links_(std::move(links)) {}

int FLeaderBoardManager::Random(int min, int max) { return links_.random.Range(min, max); }

void FLeaderBoardManager::GetWaitTime() { waitTime_ = static_cast<float>(Random(300, 900)); }

void FLeaderBoardManager::Init(const std::function<void()>& callback) {
  links_.flags.Init();
  LoadFLBTable();
  LoadPlayerInfo();
  timer_ = links_.gameTime();
  GetWaitTime();
  isInit_ = true;
  // A day that began before Init is applied here, when the table and the player's entry exist;
  // ApplyNewDay clears the mark so that it counts once.
  if (newDayPending_) ApplyNewDay();
  if (callback) callback();
}

void FLeaderBoardManager::LoadFLBTable() {
  auto& store = links_.store;
  if (store.HasKey(strFLBTable)) {
    if (auto table = FLBTable::FromJson(store.GetString(strFLBTable))) {
      flbTable_ = std::move(*table);
      return;
    }
    // A damaged ladder must not stop the start-up: keep it aside and build a fresh one.
    engine::LogError("The stored ladder does not read; it is kept under {}.damaged and built anew", strFLBTable);
    // The copy has to be made before FakeUser, which saves the new table under the original key.
    store.SetString(std::string(strFLBTable) + ".damaged", store.GetString(strFLBTable));
  }
  FakeUser();
}

void FLeaderBoardManager::DressGenerated(PlayerInfo& player) {
  auto hero = links_.fighters.GetRandomHeroRank();
  player.heroId = hero.heroId;
  player.heroRank = hero.heroRank;
  player.iconId = links_.fighters.GetRandomNPCIconId();
  player.isPlayer = false;
}

void FLeaderBoardManager::FakeUser() {
  flbTable_.playerInfos = links_.flags.GetFakeUser(GameConfig::FLB_PLAYER_MAX);
  for (auto& p : flbTable_.playerInfos) {
    p->score = Random(initScoreMin, initScoreMax);
    DressGenerated(*p);
  }
  flbTable_.Sort();
  auto& rows = flbTable_.playerInfos;
  if (rows.size() >= 3) {
    // The first three share the gap up to initScoreMax, each taking between half and two thirds of
    // what is left. If the best has 4000, the gap is 2000: a gain of 1200 leaves 800, then 500
    // leaves 300, then perhaps 180. Each gain is smaller than the one before, so the sorted order
    // holds without another sort.
    int rest = initScoreMax - rows[0]->score;
    if (rest > initScoreMin)
      for (int i = 0; i < 3; ++i) {
        int gain = Random(rest / 2, 2 * rest / 3);
        rows[static_cast<size_t>(i)]->score += gain;
        rest -= gain;
      }
  }
  SaveFLBTable();
}

void FLeaderBoardManager::LoadPlayerInfo() {
  auto& store = links_.store;
  std::unique_ptr<PlayerInfo> stored =
      store.HasKey(strFLBPlayerInfo) ? PlayerInfo::FromJson(store.GetString(strFLBPlayerInfo)) : nullptr;
  if (stored) {
    pvpPlayerInfo_ = std::move(stored);
    // AddPlayerScore can bring the rank to zero or below; such an entry is placed anew, from 500
    // up to 1000 with the default scores.
    if (pvpPlayerInfo_->pvpTop <= 0) {
      pvpPlayerInfo_->pvpTop = Random(initScoreMin / 2, initScoreMin);
      SavePvpPlayer();
    }
  } else {
    const User& user = links_.profiles.main();
    pvpPlayerInfo_ = std::make_shared<PlayerInfo>(user.name, user.cc, user.score);
    pvpPlayerInfo_->isPlayer = true;
    pvpPlayerInfo_->pvpTop = Random(initScoreMin, initScoreMax / 3);
    pvpPlayerInfo_->iconId = 43;
    SavePvpPlayer();
  }
  // Asks for the country until an answer has once been recorded, and again while the code still
  // contains "un".
  if (!store.HasKey(strFLBPlayerCode) || pvpPlayerInfo_->code.find("un") != std::string::npos) {
    // A weak pointer, so that a pending look-up does not keep alive an entry that a later load has
    // replaced. The callback also holds this, so the manager must outlive the look-up.
    std::weak_ptr<PlayerInfo> entry = pvpPlayerInfo_;
    links_.flags.GetMyCountryFlag([this, entry](const std::string& code) {
      links_.store.SetInt(strFLBPlayerCode, 1);
      if (auto player = entry.lock()) {
        player->code = code;
        if (player == pvpPlayerInfo_) SavePvpPlayer();
      }
    });
  }
  auto team = links_.team ? links_.team() : std::array<int, 3>{-1, -1, -1};
  // The first filled slot gives the hero: {-1, 7, 3} gives 7, and three empty slots give 0.
  pvpPlayerInfo_->heroId = team[0] >= 0 ? team[0] : team[1] >= 0 ? team[1] : team[2] >= 0 ? team[2] : 0;
}

void FLeaderBoardManager::AddScore(int maxAdd) {
  for (auto& p : flbTable_.playerInfos)
    if (!p->isPlayer) p->score += Random(0, maxAdd);
  flbTable_.Sort();
  int top = 1;
  for (auto& p : flbTable_.playerInfos) p->pvpTop = top++;
  SaveFLBTable();
}

void FLeaderBoardManager::OnRefresh() {
  double now = links_.gameTime();
  // However long the wait has been overrun, one call applies one drift, and the next wait of 300
  // to 900 seconds starts from now.
  if (now - timer_ < waitTime_) return;
  timer_ = now;
  GetWaitTime();
  int drop = Random(0, 5);
  AddScore(100);
  pvpPlayerInfo_->pvpTop += drop;
  SavePvpPlayer();
}

void FLeaderBoardManager::OnNewDay() {
  if (isInit_)
    ApplyNewDay();
  else
    newDayPending_ = true;
}

void FLeaderBoardManager::ApplyNewDay() {
  newDayPending_ = false;
  AddScore(GameConfig::FLB_NEWDAY_ADD_SCORE_MAX);
  pvpPlayerInfo_->pvpTop += Random(0, GameConfig::FLB_PLAYER_DOWN_RANK_MAX);
  SavePvpPlayer();
}

void FLeaderBoardManager::AddPlayerScore(int score) {
  pvpPlayerInfo_->score += score;
  pvpPlayerInfo_->pvpTop -= Random(0, 10);
  SavePvpPlayer();
}

void FLeaderBoardManager::ChangePlayerName(const std::string& name) {
  pvpPlayerInfo_->name = name;
  SavePvpPlayer();
}

void FLeaderBoardManager::ChangePlayerIconId(int id) {
  pvpPlayerInfo_->iconId = id;
  SavePvpPlayer();
}

std::shared_ptr<PlayerInfo> FLeaderBoardManager::GetNewFakeUser(bool isHard) {
  auto candidates = links_.flags.GetNewFakeUser(flbTable_.playerInfos, 1);
  if (candidates.empty()) return nullptr;
  // This is the shared record of the name list, so the values set below change that record too.
  auto npc = candidates.front();
  const int targetRank = links_.profiles.main().currentMaxRank;
  const int gap = isHard ? 0 : 2;
  auto hero = isHard ? links_.fighters.GetRandomHeroRankUp(targetRank, gap)
                     : links_.fighters.GetRandomHeroRank(targetRank, gap);
  npc->heroId = hero.heroId;
  npc->heroRank = hero.heroRank;
  const int s = pvpPlayerInfo_->score;
  // At 1000 points the opponent gets from 950 up to 1100; at 40 points the floor of 20 takes over.
  npc->score = Random(std::max(s - 50, 20), s + 100);
  npc->iconId = links_.fighters.GetRandomNPCIconId();
  npc->isPlayer = false;
  return npc;
}

void FLeaderBoardManager::NewSomeFakeUser(int totalNew) {
  auto& rows = flbTable_.playerInfos;
  if (rows.size() < 4) return;
  auto added = links_.flags.GetNewFakeUser(rows, totalNew);
  // Newcomers score between the last row and the fourth, so the top three keep their places. This
  // is why fewer than four rows are refused.
  const int minScore = rows.back()->score, maxScore = rows[3]->score;
  for (auto& p : added) {
    p->score = Random(minScore, maxScore);
    DressGenerated(*p);
  }
  rows.insert(rows.end(), added.begin(), added.end());
  flbTable_.Sort();
  // Cut after the sort, so the lowest scores drop out, whether old or new.
  if (rows.size() > GameConfig::FLB_PLAYER_MAX) rows.resize(GameConfig::FLB_PLAYER_MAX);
  int top = 1;
  for (auto& p : rows) p->pvpTop = top++;
  SaveFLBTable();
}

void FLeaderBoardManager::SavePvpPlayer() {
  links_.store.SetString(strFLBPlayerInfo, pvpPlayerInfo_->ToJson());
  links_.store.Save();
}

void FLeaderBoardManager::SaveFLBTable() {
  links_.store.SetString(strFLBTable, flbTable_.ToJson());
  links_.store.Save();
}

}  // namespace skyrend
