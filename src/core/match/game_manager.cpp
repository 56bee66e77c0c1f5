/*
 * Holds the state of the coming fight and works out what surrounds it: opponents, their AI level,
 * the rewards and the weighted draws of heroes, stones, talents and packs. The chosen heroes and
 * the difficulty live in the settings store and survive a restart, while the opponent, the run and
 * the next view are plain members. OnPlay settles the opponents before it switches to the fight
 * preparation. Other flows leave a view in defaultViewIndex, which OnLevelFinishedLoading opens
 * once the menu scene has loaded.
 */
#include "core/match/game_manager.h"

#include <fmt/format.h>

#include "core/catalogue/config_hero_data.h"
#include "core/match/match_port.h"
#include "core/match/weighted_pick.h"
#include "core/tables/config_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/store/settings_store.h"
#include "engine/time/clock.h"

namespace skyrend {
namespace {
constexpr int kTournamentAILevels[] = {5, 10, 20, 29};
constexpr int kHighestAILevel = 29;
// Relative weights, with the position as the result. The epic row below sums to 122, so its
// numbers are not percentages.
constexpr int kStoneCommonWeights[] = {60, 30, 10};
constexpr int kStoneEpicWeights[] = {40, 30, 20, 15, 10, 5, 2};
}  // namespace

GameManager::GameManager(engine::SettingsStore& store, ConfigDataManager& tables, ConfigHeroData& heroes,
                         MatchPort& port, engine::Random& random, engine::ClockPort& clock)
    : store_(store), tables_(tables), heroes_(heroes), port_(port), random_(random), clock_(clock) {}

// The leader defaults to hero 0, while the second and third slots default to -1, which means
// empty. The setters change the store without calling Save.
int GameManager::player() const { return store_.GetInt("player.current", 0); }
void GameManager::player(int id) { store_.SetInt("player.current", id); }
int GameManager::player2() const { return store_.GetInt("player.current2", -1); }
void GameManager::player2(int id) { store_.SetInt("player.current2", id); }
int GameManager::player3() const { return store_.GetInt("player.current3", -1); }
void GameManager::player3(int id) { store_.SetInt("player.current3", id); }
int GameManager::dif() const { return store_.GetInt("dif.current", 0); }
void GameManager::dif(int value) { store_.SetInt("dif.current", value); }
int GameManager::cacheP() const { return store_.GetInt("cache.player.1", -1); }
int GameManager::cacheP2() const { return store_.GetInt("cache.player.2", -1); }
int GameManager::cacheP3() const { return store_.GetInt("cache.player.3", -1); }

void GameManager::npc(int id) {
  _npc = id;
  engine::LogDebug("NPC {}", id);
}

// PVP has a level and map of its own, so choosing a PVP fight leaves the selection of the other
// modes untouched. The setters below follow the same split.
int GameManager::LevelSelected() const { return gameMode == GameMode::PVP ? selection.pvpLevel : selection.level; }
int GameManager::MapSelected() const { return gameMode == GameMode::PVP ? selection.pvpMap : selection.map; }
void GameManager::LevelSelected(int level) {
  (gameMode == GameMode::PVP ? selection.pvpLevel : selection.level) = level;
}
void GameManager::MapSelected(int map) { (gameMode == GameMode::PVP ? selection.pvpMap : selection.map) = map; }

void GameManager::Init(const std::function<void()>& callback) {
  defaultViewIndex = ViewIndex::MenuView;
  if (callback) callback();
}

void GameManager::OnLevelFinishedLoading(SceneIndex scene) {
  if (scene != SceneIndex::MenuScene) return;
  OnSwitchView.Emit(defaultViewIndex, viewParams);
  // Dropped after use, so the parameters reach one opening of the view and not the next;
  // defaultViewIndex stays as it is.
  viewParams.reset();
}

void GameManager::OnPlay() {
  switch (gameMode) {
    case GameMode::ARCADE:
    case GameMode::SURVIVAL:
      RandomNewEnemy();
      break;
    case GameMode::VERSUS:
    case GameMode::PVP:
      SetEnemyAI();
      break;
    default:
      break;  // their screens have chosen the opponents
  }
  OnSwitchView.Emit(ViewIndex::PrepareFightView, nullptr);
}

void GameManager::SetCurrentLevelNPC() {
  const auto& groups = tables_.configBattleMap->npcLevelGroups;
  int chapter = MapSelected(), level = LevelSelected();
  // On a selection outside the table the previous opponents stay in place.
  if (chapter < 0 || chapter >= static_cast<int>(groups.size()) || level < 0 ||
      level >= static_cast<int>(groups[chapter].npcLevelNodes.size())) {
    engine::LogError("No opponents for chapter {} level {}", chapter, level);
    return;
  }
  const NPCLevelNode& node = groups[chapter].npcLevelNodes[level];
  npc(node.npc);
  npc2 = node.npc2;
  npc3 = node.npc3;
}

int GameManager::FighterCount() const { return static_cast<int>(tables_.configFighterNPC->records.size()); }

// Draws from the fighters that are neither the leader nor already met in this run. With six
// fighters, leader 0 and 2 and 4 already met, the choice is among 1, 3 and 5. If no one is left,
// the old opponent and its AI level stay.
void GameManager::RandomNewEnemy() {
  std::vector<int> candidates;
  for (int id = 0; id < FighterCount(); ++id)
    if (id != player() && std::find(arcadeLastEnemy.begin(), arcadeLastEnemy.end(), id) == arcadeLastEnemy.end())
      candidates.push_back(id);
  if (candidates.empty()) {
    engine::LogError("No opponent is left to draw");
    return;
  }
  int count = static_cast<int>(candidates.size());
  // The clamp keeps the index inside the list even if the draw returns its upper end.
  npc(candidates[std::clamp(random_.Range(0, count), 0, count - 1)]);
  SetEnemyAI();
}

void GameManager::SetEnemyAI() {
  // Every five levels of overall progress raise the AI by one, and any difficulty other than 0
  // doubles that: progress 37 gives 7, or 14 when doubled.
  int level = GetLevelCurrent(LevelSelected(), MapSelected()) / 5;
  if (dif() != 0) level *= 2;
  int highest = std::min(kHighestAILevel, static_cast<int>(tables_.configAI->records.size()) - 1);
  // An empty AI table makes highest -1; raising it to 0 keeps the clamp's bounds in order, which
  // std::clamp requires.
  enemyAILv = std::clamp(level, 0, std::max(highest, 0));
}

int GameManager::GetEnemyAILevel() const {
  // This early case comes before the tournament table, so a beginner meets level 0 in any mode. It
  // goes by the progress the port reports, not by the selected level.
  if (GetTotalLevel() < 2) return 0;
  int round = port_.TournamentRound();
  if (gameMode == GameMode::TOURNAMENT && round >= 0 && round < 4) return kTournamentAILevels[round];
  return enemyAILv;
}

int GameManager::GetTotalLevel() const { return GetLevelCurrent(port_.LevelCurrent(), port_.MapCurrent()); }

void GameManager::RandomMap() { map = random_.Range(0, static_cast<int>(tables_.configBattleMap->records.size())); }

void GameManager::NextEnemy() {
  // Recorded before the draw, so the opponent just met can't come up again. The length of this
  // list is also what GetZenieReward pays for in survival.
  arcadeLastEnemy.push_back(_npc);
  RandomNewEnemy();
  RandomMap();
  defaultViewIndex = ViewIndex::PrepareFightView;
}

void GameManager::ResetRun() {
  currentHP = 0;
  arcadeLastEnemy.clear();
}

void GameManager::ResetNewMatch() {
  // Clearing the run first puts the earlier opponents back into the draw.
  ResetRun();
  RandomNewEnemy();
  RandomMap();
  defaultViewIndex = ViewIndex::PrepareFightView;
}

void GameManager::ResetVernusMatch() {
  ResetRun();
  defaultViewIndex = ViewIndex::PrepareFightView;
}

void GameManager::ClearToMenu() {
  ResetRun();
  totalBonus = 0;
  defaultViewIndex = ViewIndex::SelectMapView;
}

void GameManager::ClearToMenu(ViewIndex viewIndex, std::shared_ptr<ViewParams> params) {
  // The plain version sets SelectMapView, so it has to run before the requested view is stored.
  ClearToMenu();
  viewParams = std::move(params);
  defaultViewIndex = viewIndex;
}

void GameManager::CachePlayerPrePvp() {
  store_.SetInt("cache.player.1", player());
  store_.SetInt("cache.player.2", player2());
  store_.SetInt("cache.player.3", player3());
  store_.Save();
}

void GameManager::UnCachePlayerPvp() {
  // Three values of -1 mean that nothing is cached, so a second call changes nothing. A single -1
  // is a slot that was empty and is restored as empty.
  if (cacheP() < 0 && cacheP2() < 0 && cacheP3() < 0) return;
  player(cacheP());
  store_.SetInt("cache.player.1", -1);
  player2(cacheP2());
  store_.SetInt("cache.player.2", -1);
  player3(cacheP3());
  store_.SetInt("cache.player.3", -1);
  store_.Save();
}

bool GameManager::IsNewHero(int idHero) const {
  // Heroes below 14 never count as new; the others do until ViewHero has marked them.
  return idHero >= 14 && store_.GetInt(fmt::format("com.oravet.newhero.{}", idHero), 0) == 0;
}

void GameManager::ViewHero(int idHero) { store_.SetInt(fmt::format("com.oravet.newhero.{}", idHero), 1); }

bool GameManager::isWeekend() const {
  int day = engine::DateTime::DayOfWeek(clock_.LocalNow());
  return day == 0 || day == 6;
}

bool GameManager::isHasX2Gem() const {
  for (int i = 0; i < 5; ++i)
    if (store_.GetInt(fmt::format("packgemx2{}", i), 0) == 1) return true;
  return false;
}

int GameManager::GetCoinReward(int level, int map) const {
  // With the default values, map 2 and overall level 35 give 1500 + 1000 + 7000 = 9500. A level
  // already completed pays a tenth, 950, and a difficulty other than 0 then makes that 1235.
  int coins = port_.RemoteInt("base_CoinWin", 1500) + map * port_.RemoteInt("base_CoinMapWin", 500) +
              GetLevelCurrent(level, map) * port_.RemoteInt("xCoin_Win", 200);
  if (port_.GetCompletedLevel(level, dif(), map)) coins /= 10;
  if (dif() != 0) coins = static_cast<int>(static_cast<float>(coins) * 1.3f);
  return coins;
}

int GameManager::GetGemReward(int level, int map) const {
  // Gems are for the first win of a level at this difficulty and map; so are the hero cards below.
  if (port_.GetCompletedLevel(level, dif(), map)) return 0;
  return isLevelBoss(level) ? 50 : 20;
}

int GameManager::GetHeroReward(int level, int map) const {
  return port_.GetCompletedLevel(level, dif(), map) ? 0 : port_.RemoteInt("CARD_HERO_FIRSTWIN", 2);
}

int GameManager::GetZenieReward() const {
  int key = ConfigGameModeRecord::Key(gameMode, static_cast<int>(gameDifficult));
  const ConfigGameModeRecord* row = tables_.configGameMode->GetRecord(key);
  if (!row) {
    engine::LogError("No game-mode reward for key {}", key);
    return 0;
  }
  int reward = row->reward;
  if (gameMode != GameMode::SURVIVAL) return reward;
  // For a row reward of 100, survival pays 0, 50, 200, 400 and 600 for zero to four opponents in
  // the list. The list must still be filled when this is called, so ask before ResetRun.
  int beaten = static_cast<int>(arcadeLastEnemy.size());
  if (beaten == 0) return 0;
  if (beaten == 1) return reward / 2;
  if (beaten == 2) return 2 * reward;
  return reward * (2 * beaten - 2);
}

// Besides rolling the chance, a paid reward uses up one of the limited rewards of this map and
// difficulty, so call it once per win. Map 0 pays 50 and map 3 pays 200.
int GameManager::GetGem3vs3Reward(int map) {
  if (random_.Range(0, 100) >= ConfigDataManager::RewardBossModeRate) return 0;
  if (port_.GetBossModeRewardCount(map, dif()) >= ConfigDataManager::RewardBossModeCount) return 0;
  port_.AddBossModeRewardCount(map, dif());
  return 50 * map + 50;
}

PVPReward GameManager::GetPvpWinReward(float fightTime, float hp, float maxHP) {
  // Speed runs from 0 at 300 seconds to 1 at 60, and is held within that range.
  float time = std::min((fightTime - 300) / -240.f, 1.f);
  if (time < 0) time = 0;
  float health = 0;
  // Health is measured above 50 points; a maximum of exactly 50 would divide by zero.
  if (maxHP != 50) health = std::clamp((hp - 50) / (maxHP - 50), 0.f, 1.f);
  PVPReward reward;
  // Each half gives 1 to 25 points, so a win is worth 2 to 50. A win in 180 seconds with 150 of
  // 250 health has 0.5 for both and scores 13 + 13 = 26.
  reward.pvpWinScore = static_cast<int>((1 + 24 * time) + (1 + 24 * health));
  int chapter = MapSelected();
  reward.listRewards.emplace_back(CurrencyType::GEM, 20 * chapter + 20, 0);
  reward.listRewards.emplace_back(CurrencyType::ZENIE, 1000 * chapter + 1000, 0);
  // The win is counted here, so a second call for the same fight would count it twice.
  port_.CountPvpWin();
  return reward;
}

bool GameManager::isLevelBoss(int level) const {
  if (gameMode == GameMode::PVP) return false;
  // Levels count from 0, so these are the fifth, tenth and fifteenth of a map.
  return level == 4 || level == 9 || level == 14 || gameMode == GameMode::TOURNAMENT;
}

bool GameManager::isFinalBoss(int level) const {
  // PVP counts as a final boss here although isLevelBoss denies it.
  return level == 14 || gameMode == GameMode::TOURNAMENT || gameMode == GameMode::PVP;
}

// The weighted draws below all go through here and use one random value each. The result is a
// position in weights, so callers must keep their weights in the order of the ids.
int GameManager::Pick(std::span<const int> weights, int fallback) {
  return WeightedPick(weights, random_.Value(), fallback);
}

int GameManager::RandomHero(int state, bool) {
  std::vector<int> weights;
  for (const auto& hero : heroes_.characterInfos) {
    int rank = hero.heroDataRecord.ranks.empty() ? 0 : static_cast<int>(hero.heroDataRecord.ranks[0]);
    // State 1 favours high ranks: rank 4 weighs 50, rank 5 weighs 25, rank 6 weighs 16, and lower
    // ones 1. State -1 favours low ones: ranks 0 to 3 weigh 40, 30, 20 and 10, the rest 1. Any
    // other state falls gently from 11 at rank 0.
    if (state == 1)
      weights.push_back(rank >= 4 ? 50 / (rank - 3) : 1);
    else if (state == -1)
      weights.push_back(rank <= 3 ? 40 - 10 * rank : 1);
    else
      weights.push_back(11 - rank);
  }
  return Pick(weights, static_cast<int>(weights.size()) - 1);
}

int GameManager::RandomStoneCommon() { return Pick(kStoneCommonWeights, 2); }
int GameManager::RandomStoneEpic() { return Pick(kStoneEpicWeights, 6); }

ETalent GameManager::RandomTalentID() {
  std::array<int, kTalentCount> weights{};
  for (int t = 0; t < kTalentCount; ++t) {
    int level = port_.GetTalentLevel(static_cast<ETalent>(t));
    bool full = tables_.configTalentData->IsTalentMaxLevel(static_cast<ETalent>(t), level);
    // The less trained a talent is, the likelier it comes: level 3 weighs 7, and a finished one
    // weighs 0. POWER is the fallback.
    weights[t] = full ? 0 : 10 - level;
  }
  return static_cast<ETalent>(Pick(weights, static_cast<int>(ETalent::POWER)));
}

int GameManager::RandomHeroUnlock() {
  std::vector<int> weights;
  for (const auto& hero : heroes_.characterInfos)
    weights.push_back(hero.heroDataRecord.getUnlocked() ? 0 : hero.heroDataRecord.randomRate());
  return Pick(weights, static_cast<int>(weights.size()) - 1);
}

int GameManager::RandomHeroConvert(int id) {
  std::vector<int> weights;
  // The hero being converted can't come back, and heroes after it are slightly favoured: id 1 of
  // four gives 100, 0, 120, 120.
  for (int i = 0; i < heroes_.Count(); ++i) weights.push_back(i == id ? 0 : i > id ? 120 : 100);
  return Pick(weights, static_cast<int>(weights.size()) - 1);
}

int GameManager::RandomSalePack() {
  int weights[] = {3, 3, 3};
  bool allCombos = true;
  // The loop ends at the first combo not yet bought, so the third pack drops out only when all
  // eleven are owned.
  for (int i = 0; i <= 10 && allCombos; ++i) allCombos = store_.GetInt(fmt::format("combo.pack{}", i), 0) == 1;
  if (allCombos) weights[2] = 0;
  if (store_.GetInt("OnBuyPackRemoveAds", 0) == 1 || port_.TotalIapPurchased() > 0) weights[0] = 0;
  if (store_.GetInt("OnBuyPackGem", 0) > 3) weights[1] = 0;
  // When all three weights are 0 there is nothing to offer, and the fallback is -1, which is no
  // pack number.
  return Pick(weights, -1);
}

float GameManager::GetValueBonus(const HeroDataRecord& my_data, float baseValue,
                                 HeroDataRecord::Option my_option) const {
  // The namespace is needed: inside the class the plain name finds this method and hides the free
  // function.
  return skyrend::GetValueBonus(heroes_, my_data, baseValue, my_option);
}

OpponentScaling GameManager::MakeOpponentScaling(int humanMaxHP, int humanLevel) const {
  const CharacterInfo* leader = heroes_.Hero(player());
  // leaderRecord points into the hero catalogue, not to a copy, and is null when the leader's id
  // has no hero there.
  return {.levelSelected = LevelSelected(),
          .mapSelected = MapSelected(),
          .boss = isLevelBoss(LevelSelected()),
          .hard = dif() != 0,
          .tutorial = isTutorial,
          .tournament = gameMode == GameMode::TOURNAMENT,
          .round = port_.TournamentRound(),
          .humanMaxHP = humanMaxHP,
          .humanLevel = humanLevel,
          .leaderRecord = leader ? &leader->heroDataRecord : nullptr};
}

}  // namespace skyrend
