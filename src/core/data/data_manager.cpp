/*
 * Keeps the player's progress in two places: single numbers under text keys in the settings store,
 * and balances, daily tasks and achievements in records held in memory. A currency call changes
 * its saveData field through ChangeBalance, then hands over to Changed, which saves, wakes the
 * listeners and reports the earn or spend. Hero fragments take a path of their own, as their
 * counts live in the settings store. Init loads the saved game, so it belongs before the calls
 * that read or change those records.
 */
#include "core/data/data_manager.h"

#include <fmt/format.h>

#include <limits>

#include "core/records/record_json.h"

namespace skyrend {

DataManager::DataManager(const Links& links)
    : saveData(links.device.LocalNow()),
      owedRewards(*this, links.store),
      store_(links.store),
      device_(links.device),
      random_(links.random),
      tables_(links.tables),
      heroes_(links.heroes),
      profile_(links.profile),
      clock_(links.clock) {
  // Lives belong to the profile, so their changes are passed on here to let OnItemChange listeners
  // follow them too. This relay neither saves nor reports an earn.
  lives_ = profile_.OnLivesChange.Connect([this] { OnItemChange.Emit(); });
}

void DataManager::Init(const std::function<void()>& callback) {
  // The load comes first, so the callback already sees the loaded data. An empty callback is
  // allowed.
  LoadSaveGameData();
  if (callback) callback();
}

// --- Settings and flags: a flag is on only when its number is exactly 1 ---

bool DataManager::Flag(const char* key, int fallback) const { return store_.GetInt(key, fallback) == 1; }
// Writes the number without calling Save. Setters whose flag must be stored at once, such as
// isUnlockPvp and isBuyPiggy, call Save themselves.
void DataManager::SetFlag(const char* key, bool on) { store_.SetInt(key, on ? 1 : 0); }

// The fallback of 1 means the setting is on until the player first changes it.
bool DataManager::isSoundOn() const { return Flag("SoundOn", 1); }
void DataManager::isSoundOn(bool on) { SetFlag("SoundOn", on); }
bool DataManager::isMusicOn() const { return Flag("MusicOn", 1); }
void DataManager::isMusicOn(bool on) { SetFlag("MusicOn", on); }
bool DataManager::isVibrateOn() const { return Flag("VibrateOn", 1); }
void DataManager::isVibrateOn(bool on) { SetFlag("VibrateOn", on); }
bool DataManager::isNotification() const { return Flag("NotificationOn", 1); }
void DataManager::isNotification(bool on) { SetFlag("NotificationOn", on); }
bool DataManager::isCollectDailyGift() const { return Flag("isCollectDailyGift", 0); }
void DataManager::isCollectDailyGift(bool on) { SetFlag("isCollectDailyGift", on); }
// CheckResetNewDay uses this flag up: when it is set, the reset clears it and leaves
// isCollectDailyGift as it stands, instead of opening the gift for the new day.
bool DataManager::isCollectNextDailyGiftByAds() const { return Flag("isCollectNextDailyGiftByAds", 0); }
void DataManager::isCollectNextDailyGiftByAds(bool on) { SetFlag("isCollectNextDailyGiftByAds", on); }
int DataManager::idHeroDailyDay7() const { return store_.GetInt("idHeroDailyDay7", 1); }
void DataManager::idHeroDailyDay7(int hero) { store_.SetInt("idHeroDailyDay7", hero); }

// --- Tickets: clamped, and saved at once ---

void DataManager::SetTicket(const char* key, int tickets, int most) {
  // With a cap of 5, a request for 7 stores 5 and a request for -1 stores 0.
  store_.SetInt(key, std::clamp(tickets, 0, most));
  store_.Save();
}

// In the three ticket getters the fallback equals the setter's cap, so a player with nothing
// stored starts full. CheckResetNewDay refills to the same numbers; a larger refill there would be
// cut to the cap here.
int DataManager::PvPTicket() const { return store_.GetInt("delvo3.pvp.ticket", 5); }
void DataManager::PvPTicket(int tickets) { SetTicket("delvo3.pvp.ticket", tickets, 5); }
int DataManager::TournamentTicket() const { return store_.GetInt("oravet.tournament.ticket", 5); }
void DataManager::TournamentTicket(int tickets) { SetTicket("oravet.tournament.ticket", tickets, 5); }
int DataManager::BossModeTicket() const { return store_.GetInt("oravet.bossmode.ticket", 3); }
void DataManager::BossModeTicket(int tickets) { SetTicket("oravet.bossmode.ticket", tickets, 3); }
int DataManager::totalVideoConvertTodays() const { return store_.GetInt("com.zimrak.3vs3.video.convert", 5); }

// Unlike the tickets, this count is stored as given, with no clamp. The daily reset sets it back
// to 5.
void DataManager::totalVideoConvertTodays(int count) {
  store_.SetInt("com.zimrak.3vs3.video.convert", count);
  store_.Save();
}

bool DataManager::isUnlockPvp() const { return Flag("com.trund.vospel.pvp.unlock", 0); }

void DataManager::isUnlockPvp(bool on) {
  SetFlag("com.trund.vospel.pvp.unlock", on);
  store_.Save();
}

bool DataManager::isBuyPiggy() const { return Flag("com.Piggybank.OnBuy", 0); }

// A purchase mark that lasts until the next daily reset, when LoadDalyPiggyBank clears it and
// sends a rank above 2 back to 0.
void DataManager::isBuyPiggy(bool on) {
  SetFlag("com.Piggybank.OnBuy", on);
  store_.Save();
}

// --- Campaign progress ---

int DataManager::MapCurrent() const { return store_.GetInt("campaign.target.map", 0); }
// Chapters count from 0, so 9 is the last and a step past it stays there. LevelCurrent does the
// same with 14, and GetCacheLevelWin tests against the same two limits, so they have to change
// together. The hard-mode setters store what they are given.
void DataManager::MapCurrent(int chapter) { store_.SetInt("campaign.target.map", std::min(chapter, 9)); }
int DataManager::LevelCurrent() const { return store_.GetInt("campaign.target.level", 0); }
void DataManager::LevelCurrent(int level) { store_.SetInt("campaign.target.level", std::min(level, 14)); }
int DataManager::MapHardCurrent() const { return store_.GetInt("campaign.target.map.hard", 0); }
void DataManager::MapHardCurrent(int chapter) { store_.SetInt("campaign.target.map.hard", chapter); }
int DataManager::LevelHardCurrent() const { return store_.GetInt("campaign.target.level.hard", 0); }
void DataManager::LevelHardCurrent(int level) { store_.SetInt("campaign.target.level.hard", level); }
int DataManager::StarReward() const { return store_.GetInt("campaign.starreward", 0); }
// Holds at 15, while StarPiggyBank below has no upper limit.
void DataManager::StarReward(int stars) { store_.SetInt("campaign.starreward", std::min(stars, 15)); }
int DataManager::StarPiggyBank() const { return store_.GetInt("campaign.starpiggybank", 0); }
void DataManager::StarPiggyBank(int stars) { store_.SetInt("campaign.starpiggybank", stars); }

// --- Level, star and boss marks ---

namespace {
// Kind "storymode.level." with level 3, dif 1 and map 2 gives "storymode.level.3.dif.1.map2".
// Stored marks are found by this exact text, so a change of format would lose sight of progress
// already saved.
std::string LevelKey(const char* kind, int level, int dif, int map) {
  return fmt::format("{}{}.dif.{}.map{}", kind, level, dif, map);
}
// Each star has its own mark: star 0 of the level above is "campaign.star.level.3.dif.1.map2.st0".
std::string StarKey(int level, int dif, int map, int st) {
  return LevelKey("campaign.star.level.", level, dif, map) + ".st" + std::to_string(st);
}
std::string BossKey(int map, int dif) { return fmt::format("bossmode.complete.map{}.dif.{}", map, dif); }
// There is no dot between "dif" and its number here, unlike in BossKey, and stored counts depend
// on that spelling.
std::string BossRewardKey(int map, int dif) { return fmt::format("bossmode.claim.count.map{}.dif{}", map, dif); }
}  // namespace

void DataManager::OnUnlockedLevel(int level, int dif, int map) {
  store_.SetInt(LevelKey("storymode.level.", level, dif, map), 1);
}
int DataManager::OnGetUnlockLevel(int level, int dif, int map) const {
  return store_.GetInt(LevelKey("storymode.level.", level, dif, map), 0);
}
void DataManager::SetCompletedLevel(int level, int dif, int map) {
  store_.SetInt(LevelKey("campaign.complete.level.", level, dif, map), 1);
}
bool DataManager::GetCompletedLevel(int level, int dif, int map) const {
  return store_.GetInt(LevelKey("campaign.complete.level.", level, dif, map), 0) == 1;
}
void DataManager::SetStarLevel(int level, int dif, int map, int st) { store_.SetInt(StarKey(level, dif, map, st), 1); }
int DataManager::GetStarLevel(int level, int dif, int map, int st) const {
  return store_.GetInt(StarKey(level, dif, map, st), 0);
}
void DataManager::SetCompletedBossMode(int map, int dif) { store_.SetInt(BossKey(map, dif), 1); }
bool DataManager::GetCompletedBossMode(int map, int dif) const { return store_.GetInt(BossKey(map, dif), 0) == 1; }
void DataManager::AddBossModeRewardCount(int map, int dif) {
  // A pair never counted reads as 0, so the first call stores 1.
  store_.SetInt(BossRewardKey(map, dif), GetBossModeRewardCount(map, dif) + 1);
}
int DataManager::GetBossModeRewardCount(int map, int dif) const { return store_.GetInt(BossRewardKey(map, dif), 0); }

// --- Currencies and items ---

int DataManager::GetStone(int id) const { return id >= 1 && id <= 6 ? saveData.stone[id] : saveData.stone[0]; }

// Balances may go negative (callers test them first) but hold at the ends of 32 bits instead of wrapping.
void DataManager::ChangeBalance(int& field, int64_t change) {
  // The sum is made in 64 bits and clamped before it is narrowed: 2147483600 plus 100 gives
  // 2147483647 rather than a negative number.
  constexpr int64_t low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
  field = static_cast<int>(std::clamp<int64_t>(int64_t{field} + change, low, high));
}

// Saves, tells the listeners, then reports; debug grants are not reported as earns.
void DataManager::Changed(const std::string& item, int amount, bool earn, const std::string& location,
                          bool reportCheat) {
  // Saving comes first, so a listener that reacts to the change runs after the new balance has
  // been handed to the save.
  SaveGameData();
  if (OnItemChange.ListenerCount() > 0) OnItemChange.Emit();
  // Spends are reported whatever their location. An earn at "cheat" is reported only when
  // reportCheat is set, as AddFreeRevival does. Spends carry the amount as text, earns as a
  // number.
  if (!earn)
    OnSpend.Emit(item, std::to_string(amount), location);
  else if (location != "cheat" || reportCheat)
    OnEarn.Emit(item, amount, location);
}

void DataManager::AddZeni(int zeni, const std::string& location) {
  ChangeBalance(saveData.zeni, zeni);
  Changed("coin", zeni, true, location);
}

void DataManager::SpendZeni(int zeni, const std::string& location) {
  // Widened before it is negated, because negating the lowest int would overflow. The other spends
  // do the same.
  ChangeBalance(saveData.zeni, -int64_t{zeni});
  // Progress counts the amount spent as a positive number, and is stored before Changed runs, so
  // listeners find both the balance and the achievement up to date.
  AddAchievementProgress("USINGMONNEY", zeni);
  Changed("coin", zeni, false, location);
}

void DataManager::AddDiamond(int diamond, const std::string& location) {
  ChangeBalance(saveData.diamond, diamond);
  Changed("gem", diamond, true, location);
}

void DataManager::SpendDiamond(int diamond, const std::string& location) {
  ChangeBalance(saveData.diamond, -int64_t{diamond});
  AddAchievementProgress("USINGDIAMO", diamond);
  Changed("gem", diamond, false, location);
}

void DataManager::AddEpicKey(int key, const std::string& location) {
  ChangeBalance(saveData.epickey, key);
  Changed("epic_key", key, true, location);
}

void DataManager::SpendEpicKey(int key, const std::string& location) {
  ChangeBalance(saveData.epickey, -int64_t{key});
  Changed("epic_key", key, false, location);
}

void DataManager::AddCommonKey(int key, const std::string& location) {
  ChangeBalance(saveData.commonkey, key);
  Changed("common_key", key, true, location);
}

void DataManager::SpendCommonKey(int key, const std::string& location) {
  ChangeBalance(saveData.commonkey, -int64_t{key});
  Changed("common_key", key, false, location);
}

void DataManager::AddTicketSpin(int ticket, const std::string& location) {
  ChangeBalance(saveData.ticket_spin, ticket);
  Changed("ticket_spin", ticket, true, location);
}

void DataManager::SpendTicketSpin(int ticket, const std::string& location) {
  ChangeBalance(saveData.ticket_spin, -int64_t{ticket});
  Changed("ticket_spin", ticket, false, location);
}

void DataManager::AddFreeRevival(int value, const std::string& location) {
  ChangeBalance(saveData.freeRevival, value);
  // The last argument has this item reported even when a debug grant adds it.
  Changed("freeRevival", value, true, location, true);
}

void DataManager::SpendFreeRevival(const std::string& location) {
  ChangeBalance(saveData.freeRevival, -1);
  Changed("freeRevival", 1, false, location);
}

void DataManager::EarnStone(int id, int value, const std::string& location) {
  // The id indexes the array directly, so it is tested first; slots 0 to 6 can be changed.
  if (id >= 0 && id <= 6) ChangeBalance(saveData.stone[id], value);
  Changed("stone_" + std::to_string(id), value, true, location);
}

void DataManager::SpendStone(int id, int value, const std::string& location) {
  if (id >= 0 && id <= 6) ChangeBalance(saveData.stone[id], -int64_t{value});
  Changed("stone_" + std::to_string(id), value, false, location);
}

int DataManager::GetFragment(int index_hero) const { return store_.GetInt("hero_" + std::to_string(index_hero), 0); }

// Does the steps of Changed by itself, since the count sits in the settings store and not in
// saveData. One method serves both directions: a negative value takes fragments away.
void DataManager::AddFragment(int index_hero, int value, const std::string& location) {
  const std::string key = "hero_" + std::to_string(index_hero);
  int fragments = GetFragment(index_hero);
  ChangeBalance(fragments, value);
  store_.SetInt(key, fragments);
  if (OnItemChange.ListenerCount() > 0) OnItemChange.Emit();
  // Debug changes still reach the listeners but are reported neither as earns nor as spends.
  if (location == "cheat") return;
  if (value > 0)
    OnEarn.Emit(key, value, location);
  else
    OnSpend.Emit(key, std::to_string(-int64_t{value}), location);
}

// Sends a grant through the same method a direct credit would use, so it is saved and reported
// alike. Only stones and fragments use grant.id. A new GrantKind needs its own case here, or its
// grants would be dropped without a word.
void DataManager::Credit(const Grant& grant, const std::string& location) {
  switch (grant.kind) {
    case GrantKind::Coin:
      return AddZeni(grant.amount, location);
    case GrantKind::Gem:
      return AddDiamond(grant.amount, location);
    case GrantKind::TicketSpin:
      return AddTicketSpin(grant.amount, location);
    case GrantKind::CommonKey:
      return AddCommonKey(grant.amount, location);
    case GrantKind::EpicKey:
      return AddEpicKey(grant.amount, location);
    case GrantKind::Stone:
      return EarnStone(grant.id, grant.amount, location);
    case GrantKind::Fragment:
      return AddFragment(grant.id, grant.amount, location);
    case GrantKind::FreeRevival:
      return AddFreeRevival(grant.amount, location);
    case GrantKind::Life:
      // Lives and pass points take no location, so the source of the grant is not passed on for
      // these two.
      return profile_.main().lifeSystem.AddLife(grant.amount);
    case GrantKind::PassPoints:
      return AddBattlePassDailyProgress(grant.amount);
  }
}

void DataManager::AddAdReward() {
  // The count covers one game day, as CheckResetNewDay sets it back to 0. It skips Changed, so no
  // earn is reported.
  ChangeBalance(saveData.totalAdsWatched, 1);
  SaveGameData();
  if (OnItemChange.ListenerCount() > 0) OnItemChange.Emit();
}

void DataManager::UnlockAds() {
  saveData.isUnlockAds = true;
  SaveGameData();
}

void DataManager::LockAds() {
  saveData.isUnlockAds = false;
  SaveGameData();
}

// --- Daily tasks and achievements ---

DailyTaskData* DataManager::FindDailyMission(int taskID) {
  // The list holds only tasks touched since ResetDailyTask last cleared it, so a null answer means
  // no progress yet rather than an unknown task.
  for (auto& [type, task] : saveData.dailyTask)
    if (type == taskID) return &task;
  return nullptr;
}

// The first progress of the day creates the entry, unclaimed: with task 4 absent, a num of 2
// starts it at 2, and a later 3 brings it to 5.
void DataManager::UpdateDailyMission(int taskID, int num) {
  if (auto* task = FindDailyMission(taskID))
    ChangeBalance(task->number, num);
  else
    saveData.dailyTask.push_back({taskID, {num, false}});
  // Listeners run before the save here, the reverse of Changed, so they should read the task from
  // memory and not count on the stored copy.
  if (OnDailyQuestUpdate.ListenerCount() > 0) OnDailyQuestUpdate.Emit();
  SaveGameData();
}

// Adds an empty entry when the task has none, so even a read can grow the list, and nothing is
// saved here. The reference points into the list; do not keep it past ResetDailyTask, which clears
// it.
DailyTaskData& DataManager::GetDailyMission(int taskID) {
  if (auto* task = FindDailyMission(taskID)) return *task;
  return saveData.dailyTask.emplace_back(taskID, DailyTaskData{}).second;
}

void DataManager::ClaimedDailyMission(int taskID) {
  // A task with no entry yet gets one, already marked as claimed.
  GetDailyMission(taskID).isClaimed = true;
  SaveGameData();
}

AchievementDataNote* DataManager::GetAchievement(const std::string& typeMission) {
  // The notes are checked against the achievement table before the search, and saved on each call,
  // even when nothing is found.
  achievementData.CheckConfig(tables_.Achievements());
  SaveAchievement();
  for (auto& note : achievementData.achievementDataNotes)
    if (note.achivementId.find(typeMission) != std::string::npos) return &note;
  return nullptr;
}

void DataManager::AddAchievementProgress(const std::string& typeMission, int amount) {
  auto* note = GetAchievement(typeMission);
  // A type with no matching note is ignored, so a spend still goes through without its
  // achievement.
  if (!note) return;
  ChangeBalance(note->number, amount);
  SaveAchievement();
}

// --- Win cache ---

void DataManager::CacheLevelWin(const WinCache& winCache) {
  // Stored as JSON and saved at once, so the win can still be found if the game ends right after.
  store_.SetString(winCacheKey, ToJson(winCache));
  store_.Save();
}

WinCache DataManager::GetCacheLevelWin() const {
  WinCache cache;
  const std::string text = store_.GetString(winCacheKey);
  // With no stored text there is nothing to parse, and the caller gets a default WinCache.
  if (text.empty()) return cache;
  try {
    FromJson(text, cache);
  } catch (const RecordDamaged&) {
    // A fresh value is returned because the parse may have filled part of cache before it failed.
    // Only RecordDamaged is handled; other exceptions reach the caller.
    return WinCache{};  // the loader has already kept a damaged cache aside
  }
  // Text that parses can still name a place outside the campaign. Levels run 0 to 14, maps 0 to 9
  // and dif 0 to 3, so a cache with level 15 is answered with a default WinCache.
  const bool inCampaign =
      cache.level >= 0 && cache.level <= 14 && cache.map >= 0 && cache.map <= 9 && cache.dif >= 0 && cache.dif <= 3;
  return inCampaign ? cache : WinCache{};
}

// Saved at once, like the caching itself, so a win already dealt with does not return at the next
// start.
void DataManager::ClearCacheLevelWin() {
  store_.SetString(winCacheKey, "");
  store_.Save();
}

}  // namespace skyrend
