/*
 * Edits the tournament, battle pass, talent, piggy bank and reward star parts of the player's
 * data. A typical method changes its record in memory and then calls that record's save method, so
 * a change and its write stay together; the piggy bank reset is the exception and leaves saving to
 * its caller. A tournament result runs through DecideRound, which marks winners, and then Advance,
 * which copies them into the next round, so the two must run in that order.
 */
#include "core/data/data_manager.h"
#include "core/records/record_json.h"
#include "engine/core/log.h"

namespace skyrend {

// --- Tournament bracket ---

namespace {
constexpr int kRounds = 4;
}

// The player's pair is already decided; every other pair is a coin of its own. A last node without a partner takes
// the next draw as its own result.
void DataManager::DecideRound(int round, bool playerWon) {
  // Nodes are paired by position: 0 with 1, 2 with 3, and so on. In a round of four, playerWon
  // settles nodes 0 and 1 and one draw settles 2 and 3. With fewer than two nodes nothing is
  // changed.
  auto& nodes = tournamentData.rounds[round].nodes;
  if (nodes.size() >= 2) nodes[0].isWin = playerWon, nodes[1].isWin = !playerWon;
  for (size_t k = 2; k < nodes.size(); k += 2) {
    const bool firstWins = random_.Value() > 0.5f;
    nodes[k].isWin = firstWins;
    if (k + 1 < nodes.size()) nodes[k + 1].isWin = !firstWins;
  }
}

// The winners move, in order, into the first empty slots of the next locked round.
void DataManager::Advance(int round) {
  // The target is the first round still locked, not simply round + 1. A CharId of -1 marks a free
  // slot; a winner that finds none is dropped.
  auto& rounds = tournamentData.rounds;
  int next = 0;
  for (int r = 0; r < static_cast<int>(rounds.size()); ++r) {
    if (!rounds[r].unlock) {
      next = r;
      break;
    }
  }
  rounds[next].unlock = true;
  for (auto& node : rounds[round].nodes) {
    if (!node.isWin) continue;
    auto& slots = rounds[next].nodes;
    auto empty = std::find_if(slots.begin(), slots.end(), [](auto& slot) { return slot.CharId == -1; });
    if (empty != slots.end()) empty->CharId = node.CharId;
  }
}

void DataManager::OnWinTournament() {
  const int round = tournamentData.roundCurrent;
  if (round < 0 || round >= static_cast<int>(tournamentData.rounds.size())) return;  // the tournament is over
  // Winners must be marked before Advance reads isWin, and both need the round's index from before
  // roundCurrent moves on.
  if (tournamentData.rounds[round].unlock) DecideRound(round, true);
  Advance(round);
  ++tournamentData.roundCurrent;
  SaveTournamentData();
}

// The rest of the tournament is played out without the player, who keeps the mark only in the round lost.
void DataManager::OnLoseTournament() {
  const int lost = tournamentData.roundCurrent;
  if (lost < 0 || lost >= static_cast<int>(tournamentData.rounds.size())) return;
  // A loss in round 1 plays rounds 1, 2 and 3. Each pass opens and fills the following round,
  // which the next pass then decides.
  for (int round = lost; round < kRounds && round < static_cast<int>(tournamentData.rounds.size()); ++round) {
    auto& nodes = tournamentData.rounds[round].nodes;
    if (tournamentData.rounds[round].unlock) {
      if (!nodes.empty()) nodes[0].isUser = round == lost;
      DecideRound(round, false);
    }
    Advance(round);
    ++tournamentData.roundCurrent;
  }
  // Replaces the count that the loop has just raised, so the saved value is the loss marker and
  // not a round index.
  tournamentData.roundCurrent = static_cast<int>(ETounamentRound::Lose);
  SaveTournamentData();
}

// Only the stored text is replaced; tournamentData in memory keeps its values.
void DataManager::OnClearTour() { store_.SetString(tournamentKey, ""); }

// --- Battle pass ---

void DataManager::UnlockBattlePass() {
  battlePassData.isUnlock = true;
  SaveBattlePassData();
}

void DataManager::OnBuyBattlePass() {
  battlePassData.isBuyPass = true;
  SaveBattlePassData();
}

// Counts a single step and, unlike the two overloads that take a value, does so only once the pass
// is unlocked. The save comes before the signal, so a listener that throws cannot cost the player
// the step.
void DataManager::AddBattlePassProgress() {
  if (!battlePassData.isUnlock) return;
  battlePassData.progress = std::min(battlePassData.progress + 1, BATTLE_PASS_PROGRESS_MAX);
  SaveBattlePassData();
  try {
    OnCheckBattlePass.Emit();
  } catch (const std::exception& error) {
    engine::LogDebug("CheckBattlePass: {}", error.what());
  }
}

void DataManager::AddBattlePassProgress(int value) {
  // The sum is made in 64 bits so that a large value cannot overflow before the clamp. A negative
  // value lowers the progress, which may go below zero.
  const int64_t progress = int64_t{battlePassData.progress} + value;
  battlePassData.progress = static_cast<int>(std::clamp<int64_t>(progress, INT32_MIN, BATTLE_PASS_PROGRESS_MAX));
  SaveBattlePassData();
}

// The daily cap limits only the day's count; the pass itself takes the whole value.
void DataManager::AddBattlePassDailyProgress(int value) {
  if (value <= 0) return;
  auto& pass = battlePassData;
  pass.progress = static_cast<int>(std::min<int64_t>(int64_t{pass.progress} + value, BATTLE_PASS_PROGRESS_MAX));
  pass.dailyProgress =
      static_cast<int>(std::min<int64_t>(int64_t{pass.dailyProgress} + value, BATTLE_PASS_DAILY_PROGRESS_MAX));
  SaveBattlePassData();
}

// Tier ids start at 0 and each costs one more gift step: id 0 needs one BATTLE_PASS_PROGRESS_GIFT,
// id 2 needs three. Whether the tier was already claimed is not looked at here.
bool DataManager::CanClaimBattlePass(int id) const {
  return battlePassData.progress >= BATTLE_PASS_PROGRESS_GIFT * id + BATTLE_PASS_PROGRESS_GIFT;
}

namespace {
bool Claimed(const std::vector<bool>& claims, int id) {
  return id >= 0 && id < BattlePassData::kTiers && id < static_cast<int>(claims.size()) && claims[id];
}
// The result says that the id was in range, not that the claim is new: claiming a tier twice
// returns true again and saves again.
bool Claim(std::vector<bool>& claims, int id) {
  if (id < 0 || id >= static_cast<int>(claims.size())) return false;
  claims[id] = true;
  return true;
}
}  // namespace

bool DataManager::isClaimedBattlePass(int id) const { return Claimed(battlePassData.isPassClaims, id); }
bool DataManager::isClaimedBattleFree(int id) const { return Claimed(battlePassData.isFreeClaims, id); }

void DataManager::ClaimBattlePass(int id) {
  if (Claim(battlePassData.isPassClaims, id)) SaveBattlePassData();
}

void DataManager::ClaimBattleFree(int id) {
  if (Claim(battlePassData.isFreeClaims, id)) SaveBattlePassData();
}

// Asking uses up the answer: the first call clears and saves the flag, so later calls return
// false.
bool DataManager::IsFirstViewBattlePass() {
  if (!battlePassData.isFirstView) return false;
  battlePassData.isFirstView = false;
  SaveBattlePassData();
  return true;
}

// --- Talents ---

int DataManager::GetTalentLevel(ETalent talent) const {
  const auto index = static_cast<size_t>(talent);
  // A talent outside the list reads as -1, which keeps it apart from a real level 0.
  return index < talentData.talents.size() ? talentData.talents[index].level : -1;
}

void DataManager::UpgradeTalent(ETalent talent) {
  const auto index = static_cast<size_t>(talent);
  if (index < talentData.talents.size()) ++talentData.talents[index].level;
  // This call also saves, so the new level and the new count go out in one write.
  UpTalentUpgradeCount();
}

void DataManager::UpTalentUpgradeCount() {
  ++talentData.upgradeCount;
  SaveTalentData();
}

void DataManager::AddSlotTalentUpgrade() {
  if (talentData.upgradeSlot >= tables_.MaxTalentsUpgrade()) return;
  ++talentData.upgradeSlot;
  SaveTalentData();
}

bool DataManager::IsMaxUpgradeTalent() const { return talentData.upgradeCount >= tables_.MaxTalentsUpgrade(); }

// --- Piggy bank ---

void DataManager::ResetPiggyBank() {
  struct Rank {
    int start, full, multiplier;
  };
  // Full is start times multiplier: 500 x 5 = 2500, 1300 x 4 = 5200, 2500 x 4 = 10000. A rank
  // outside 0-2 keeps the bank's present figures and only has its score set back to the start.
  constexpr Rank kRanks[] = {{500, 2500, 5}, {1300, 5200, 4}, {2500, 10000, 4}};
  auto& bank = piggyBankData;
  if (bank.iRank >= 0 && bank.iRank < 3) {
    const Rank& rank = kRanks[bank.iRank];
    bank.isCurrenScore = rank.start, bank.isScoreFull = rank.full, bank.Xvalue = rank.multiplier;
  }
  bank.isScore = bank.isCurrenScore;
}

// --- Reward stars ---

void DataManager::OnDataRewardStar(int idcell, int idmap) {
  if (idmap < 0 || idmap >= kChapters) {
    engine::LogError("Invalid idmap: {}", idmap);
    return;
  }
  auto& track = rewardStar[idmap];
  // An index inside the list means the cell is already recorded. With two cells stored, 0 and 1
  // return here and 2 is appended.
  if (idcell >= 0 && idcell < static_cast<int>(track.lstCell.size())) return;
  track.lstCell.push_back({idcell, idmap});
  store_.SetString(StarTrackKey(idmap), ToJson(track));
  store_.Save();
}

}  // namespace skyrend
