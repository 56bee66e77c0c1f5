#include "core/data/data_manager.h"
#include "core/records/record_json.h"
#include "engine/core/log.h"

namespace skyrend {

namespace {

constexpr const char* kTournamentVersionKey = "tournament.ver.3vs3";
constexpr const char* kTalentFirstKey = "oravet.talen.data.first";
constexpr int kRoster[] = {23, 26, 27, 30, 33, 37, 40, 43, 46, 48, 51, 54, 57, 60, 63, 66, 69, 72, 75, 77};

std::string Describe(const engine::StoredValue& value) {
  if (auto* text = std::get_if<std::string>(&value)) return *text;
  if (auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
  return std::to_string(std::get<double>(value));
}

// The bracket the rules can play out: four rounds, sixteen fighters in the first, a round number the game knows and
// fighters from the catalogue.
void CheckShape(const TournamentData& bracket, int heroes) {
  bool fits = bracket.rounds.size() == 4 && bracket.rounds[0].nodes.size() >= 16 && bracket.roundCurrent >= 0 &&
              bracket.roundCurrent <= static_cast<int>(ETounamentRound::Lose);
  for (auto& round : bracket.rounds) {
    fits = fits && round.nodes.size() >= 2;
    for (auto& node : round.nodes) fits = fits && node.CharId >= -1 && node.CharId < heroes;
  }
  if (!fits) throw RecordDamaged("the bracket has the wrong shape");
}

void CheckShape(const ShopFragmentData& offers, int heroes) {
  for (auto& offer : offers.listFragment)
    if (offer.heroId < 0 || offer.heroId >= heroes) throw RecordDamaged("an offer names no hero");
}

// The result screens index the campaign with these.
void CheckShape(const WinCache& cache, int) {
  if (cache.level < 0 || cache.level > 14 || cache.map < 0 || cache.map > 9 || cache.dif < 0 || cache.dif > 3)
    throw RecordDamaged("the won level is outside the campaign");
}

template <class Record>
void CheckShape(const Record&, int) {}

}  // namespace

// A record that cannot be read is kept aside for a look later and then treated as never written, so the player
// loses that one record rather than the whole save.
bool DataManager::KeepAside(const std::string& key, const std::string& why) {
  auto value = store_.Get(key);
  engine::LogError("The stored record {} is damaged ({}); it is kept under {}.damaged and made afresh.", key, why, key);
  if (value) store_.SetString(key + ".damaged", Describe(*value));
  store_.DeleteKey(key);
  return false;
}

template <class Record>
bool DataManager::ReadRecord(const std::string& key, Record& record) {
  auto value = store_.Get(key);
  if (!value) return false;
  auto* text = std::get_if<std::string>(&*value);
  if (!text) return KeepAside(key, "it is not a text");
  if (text->empty()) return false;
  try {
    Record read{};
    FromJson(*text, read);
    CheckShape(read, tables_.HeroCount());
    record = std::move(read);
    return true;
  } catch (const RecordDamaged& error) {
    return KeepAside(key, error.what());
  }
}

void DataManager::LoadSaveGameData() {
  firstLaunch = !LoadMainRecord();
  if (firstLaunch) {
    saveData = GameSaveData(device_.LocalNow());
    saveData.InitData(device_.LocalNow());
  }
  LoadTournamentData();
  LoadTalentData();
  LoadBattlePassData();
  LoadAchievement();
  LoadDataShopFragment();
  LoadPiggyBankData();
  LoadDataRewardStar();
  WinCache cache;
  ReadRecord(winCacheKey, cache);  // only to keep a damaged one aside; the result screens read it when they need it
  owedRewards.Load();
  owedRewards.SettleAll();
}

// A text of ten characters or fewer counts as no record at all.
bool DataManager::LoadMainRecord() {
  auto stored = store_.Get(saveGameKey);
  if (!stored) return false;
  auto* text = std::get_if<std::string>(&*stored);
  if (!text) return KeepAside(saveGameKey, "it is not a text");
  if (text->size() <= 10) return false;
  try {
    saveData = GameSaveDataFromJson(*text, device_.LocalNow(), device_.ZoneOffset());
  } catch (const RecordDamaged& error) {
    return KeepAside(saveGameKey, error.what());
  }
  FitSaveDataToTables();
  return true;
}

void DataManager::LoadTournamentData() {
  if (!ReadRecord(tournamentKey, tournamentData)) ResetTournamentData();
  if (!store_.HasKey(kTournamentVersionKey)) {
    store_.SetInt(kTournamentVersionKey, 1);
    store_.Save();
    ResetTournamentData();
  }
}

void DataManager::LoadTalentData() {
  if (ReadRecord(talentDataKey, talentData)) return;
  talentData = TalentData();
  CheckFirstTalent();
}

void DataManager::LoadBattlePassData() {
  if (!ReadRecord(battlePassKey, battlePassData)) {
    battlePassData = BattlePassData();
    return;
  }
  battlePassData.day = std::clamp(battlePassData.day, 0, BATTLE_PASS_TOTAL_DAYS);
  if (battlePassData.IsConfigData()) SaveBattlePassData();
}

void DataManager::LoadAchievement() {
  if (!ReadRecord(achievementKey, achievementData)) {
    achievementData = AchievementData(tables_.Achievements());
    return;
  }
  FitAchievementTiers();
}

// The achievement screens index a note's tiers by the table's; a note stored with other tiers is brought in line.
void DataManager::FitAchievementTiers() {
  for (auto& row : tables_.Achievements()) {
    for (auto& note : achievementData.achievementDataNotes) {
      if (note.achivementId.find(row.typeMission) == std::string::npos) continue;
      note.isClaimeds.resize(static_cast<size_t>(std::max(row.tiers, 0)), false);
      note.currentTarget = std::clamp(note.currentTarget, 0, std::max(row.tiers, 0));
    }
  }
}

// Counts that the screens use as indexes: the login gift of the day, the online gifts, the last hero picked.
void DataManager::FitSaveDataToTables() {
  auto& save = saveData;
  save.playedDay = std::max(save.playedDay, 0);
  save.get_online_reward_counter = std::clamp(save.get_online_reward_counter, -1, 4);
  save.get_online_reward_counter_video = std::clamp(save.get_online_reward_counter_video, -1, 4);
  if (save.lastHeroChoose < 0 || save.lastHeroChoose >= tables_.HeroCount()) save.lastHeroChoose = 0;
}

void DataManager::LoadDataShopFragment() {
  if (!ReadRecord(strKeyData, fragmentData)) OnNewDataShopFragment();
}

void DataManager::LoadPiggyBankData() {
  if (ReadRecord(keyPiggyBank, piggyBankData)) {
    engine::LogInfo("PiggyBankData loaded successfully.");
    return;
  }
  piggyBankData = PiggyBankData();
  ResetPiggyBank();
  engine::LogInfo("No PiggyBankData found; a new one is made.");
  SavePiggyBankData();
}

// A track shorter than the chapter's rewards in the table is rebuilt empty; the player's marks there are dropped.
void DataManager::LoadDataRewardStar() {
  bool rebuilt = false;
  for (int chapter = 0; chapter < kChapters; ++chapter) {
    auto& track = rewardStar[chapter];
    track = {};
    const bool read = ReadRecord(StarTrackKey(chapter), track);
    const int cells = std::max(tables_.StarRewardCount(chapter), 0);
    if (read && static_cast<int>(track.lstCell.size()) >= cells) continue;
    track = {};
    for (int cell = 0; cell < cells; ++cell) track.lstCell.push_back({cell, chapter});
    rebuilt = true;
  }
  if (rebuilt) SaveRewardStar();
}

std::string DataManager::StarTrackKey(int chapter) { return fmt::format("{}_{}", KeyDataStar, chapter); }

void DataManager::SaveGameData() {
  const std::string text = ToJson(saveData, device_.ZoneOffset());
  if (text.size() <= 10) return;
  store_.SetString(saveGameKey, text);
  store_.Save();
}

void DataManager::SaveTournamentData() { store_.SetString(tournamentKey, ToJson(tournamentData)); }

void DataManager::SaveTalentData() {
  store_.SetString(talentDataKey, ToJson(talentData));
  store_.Save();
}

void DataManager::SaveBattlePassData() {
  store_.SetString(battlePassKey, ToJson(battlePassData));
  store_.Save();
}

void DataManager::SaveAchievement() {
  store_.SetString(achievementKey, ToJson(achievementData));
  store_.Save();
}

void DataManager::SaveFragmentData() { store_.SetString(strKeyData, ToJson(fragmentData)); }

void DataManager::SavePiggyBankData() {
  store_.SetString(keyPiggyBank, ToJson(piggyBankData));
  store_.Save();
  engine::LogInfo("PiggyBankData saved successfully.");
}

void DataManager::SaveRewardStar() {
  for (int chapter = 0; chapter < kChapters; ++chapter)
    store_.SetString(StarTrackKey(chapter), ToJson(rewardStar[chapter]));
  store_.Save();
  engine::LogInfo("RewardStarData saved.");
}

// The tournament's fighters, as far as the catalogue holds them; a smaller catalogue fields all of its heroes.
std::vector<int> DataManager::TournamentRoster() const {
  std::vector<int> roster;
  const int heroes = tables_.HeroCount();
  for (int id : kRoster)
    if (id < heroes) roster.push_back(id);
  if (roster.size() < std::size(kRoster))
    for (int id = 0; id < heroes && roster.size() < std::size(kRoster); ++id)
      if (std::find(roster.begin(), roster.end(), id) == roster.end()) roster.push_back(id);
  if (roster.empty()) roster.push_back(0);
  return roster;
}

// Draws sixteen fighters for the first round; repeats are allowed. Nothing is saved here.
void DataManager::ResetTournamentData() {
  if (tournamentData.rounds.empty()) {
    engine::LogError("There is no tournament bracket to fill.");
    return;
  }
  for (auto& round : tournamentData.rounds) {
    round.unlock = false;
    for (auto& node : round.nodes) node.isWin = false, node.CharId = -1;
    if (!round.nodes.empty()) round.nodes[0].isUser = true;
  }
  auto& first = tournamentData.rounds[0];
  const auto roster = TournamentRoster();
  const size_t drawn = std::min<size_t>(16, first.nodes.size());
  for (size_t i = 0; i < drawn; ++i) first.nodes[i].CharId = roster[random_.Range(0, static_cast<int>(roster.size()))];
  tournamentData.roundCurrent = 0;
  first.unlock = true;
}

// Slots for levels that were cleared before the talent record existed.
void DataManager::CheckFirstTalent() {
  if (store_.GetInt(kTalentFirstKey, 0) == 1) return;
  store_.SetInt(kTalentFirstKey, 1);
  const int most = tables_.MaxTalentsUpgrade();
  for (int chapter = 0; chapter < kChapters; ++chapter)
    for (int level = 0; level < 14; ++level)
      if ((chapter > 0 || level > 3) && GetCompletedLevel(level, 0, chapter) && talentData.upgradeSlot < most)
        ++talentData.upgradeSlot;
  SaveTalentData();
}

}  // namespace skyrend
