/*
 * Lets the player pick a chapter boss and a difficulty, then hands the choice to the match. Two
 * free functions hold the unlocking rules and see the player's standing only through BossProgress,
 * which Progress fills from the managers. Choosing a difficulty or stepping through the carousel
 * first updates difBoss, currenBossId and unlockCurrentBoss, then calls OnShowBoss to draw them.
 * StartBossFight later reads the same three fields, so what is on screen is what gets fought. The
 * boss lists are filled by the first OnSelectDif that finds them empty, so that call has to come
 * before the others can do anything useful.
 */
#include "screens/modes/boss_picker.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/tables/arena_tables.h"
#include "core/tables/config_data_manager.h"
#include "engine/core/log.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/modes/mode_kit.h"
#include "ui/modes/portraits.h"

namespace skyrend {
namespace {

// Zero-based: it picks the fifteenth node of a chapter, and the same index goes to the
// completed-level lookup and to selection.level.
constexpr int kBossLevel = 14;      // a boss is the opponent of its chapter's last level
constexpr int kBossModeLevel = 15;  // the total level that opens boss mode
constexpr int kGemBonusesPerBoss = 3;
constexpr int kGemBonusChance = 30;

}  // namespace

// The range check comes first so the callbacks are never asked about a chapter that does not
// exist. On easy with mapCurrent 3, bosses 0 to 2 are open, boss 3 needs its own last level won,
// and boss 4 is closed.
bool IsBossUnlocked(const BossProgress& progress, int boss, int dif) {
  if (boss < 0 || boss >= progress.bossCount) return false;
  if (dif == 1) return progress.beaten(boss, 0);
  return boss < progress.mapCurrent || (boss == progress.mapCurrent && progress.lastLevelWon(boss));
}

int BossSelectionFor(const BossProgress& progress, int dif, bool& unlocked) {
  unlocked = false;
  int selected = 0;
  if (dif == 1) {
    // There is no early exit, so gaps do not matter: with bosses 0 and 2 beaten on easy, hard
    // opens on 2.
    for (int boss = 0; boss < progress.bossCount; ++boss)
      if (progress.beaten(boss, 0)) selected = boss, unlocked = true;
    return selected;
  }
  if (dif != 0) return 0;
  // Stops at the first locked boss or the first one still to beat. With 0 and 1 beaten and 2 open
  // it settles on 2; if 2 is beaten as well and 3 is locked, it stays on 2.
  for (int boss = 0; boss < progress.bossCount && IsBossUnlocked(progress, boss, 0); ++boss) {
    selected = boss, unlocked = true;
    if (!progress.beaten(boss, 0)) break;
  }
  return selected;
}

// The click handlers capture this, so the picker must stay at the same address for as long as they
// are connected.
void BossPicker::Bind(engine::Layout& layout) {
  imgBoss = modes::Find<engine::Image>(layout, "imgBoss");
  objLock = layout.FindNode("objLock");
  objTicket = layout.FindNode("objTicket");
  objGem = layout.FindNode("objGem");
  txtDifBoss = modes::Find<engine::Text>(layout, "txtDifBoss");
  txtRewardCount = modes::Find<engine::Text>(layout, "txtRewardCount");
  txtRewardRate = modes::Find<engine::Text>(layout, "txtRewardRate");
  txtBossName = modes::Find<engine::Text>(layout, "txtBossName");
  txtBossChapter = modes::Find<engine::Text>(layout, "txtBossChapter");
  btnPreDif = modes::Find<engine::Button>(layout, "btnPreDif");
  btnNextDif = modes::Find<engine::Button>(layout, "btnNextDif");
  btnPreBoss = modes::Find<engine::Button>(layout, "btnPreBoss");
  btnNextBoss = modes::Find<engine::Button>(layout, "btnNextBoss");
  clicks_.clear();
  modes::OnButton(
      layout, "btnPreDif", [this] { modes::Click(), OnSelectDif(0); }, clicks_);
  modes::OnButton(
      layout, "btnNextDif", [this] { modes::Click(), OnSelectDif(1); }, clicks_);
  modes::OnButton(
      layout, "btnPreBoss", [this] { modes::Click(), OnChangeBoss(false); }, clicks_);
  modes::OnButton(
      layout, "btnNextBoss", [this] { modes::Click(), OnChangeBoss(true); }, clicks_);
}

void BossPicker::LoadBosses() {
  bossIds.clear();
  sprBosss.clear();
  // Leaves both lists empty, which makes the next OnSelectDif try again.
  if (!Foundation::I().tablesLoaded()) return;
  const ConfigBattleMap& maps = *ConfigDataManager::I().configBattleMap;
  for (const NPCLevelGroup& chapter : maps.npcLevelGroups) {
    // A chapter with fewer than fifteen nodes still gets an entry, with id 0. Skipping it would
    // shift the later ones, and the index into bossIds doubles as the chapter number.
    int boss = kBossLevel < static_cast<int>(chapter.npcLevelNodes.size()) ? chapter.npcLevelNodes[kBossLevel].npc : 0;
    bossIds.push_back(boss);
    sprBosss.push_back(modes::FighterPortrait(boss));
  }
}

BossProgress BossPicker::Progress() const {
  DataManager& data = DataManager::I();
  // Easy bosses depend on campaign wins, so lastLevelWon asks about the match's difficulty and not
  // about difBoss, the picker's own switch.
  int campaignDif = GameManager::I().dif();
  return {.bossCount = static_cast<int>(bossIds.size()),
          .mapCurrent = data.MapCurrent(),
          .lastLevelWon =
              [&data, campaignDif](int chapter) { return data.GetCompletedLevel(kBossLevel, campaignDif, chapter); },
          .beaten = [&data](int boss, int dif) { return data.GetCompletedBossMode(boss, dif); }};
}

void BossPicker::OnSelectDif(int dif) {
  if (bossIds.empty()) LoadBosses();
  if (dif == 0 || dif == 1) {
    difBoss = dif;
    if (txtDifBoss) txtDifBoss->Set(modes::Loc(dif == 1 ? "Other.Hard" : "Other.Easy"));
    // The button leading to the difficulty already shown is switched off.
    if (btnPreDif) btnPreDif->interactable = dif == 1;
    if (btnNextDif) btnNextDif->interactable = dif == 0;
  }
  // Progress takes its boss count from bossIds, so it has to be built after LoadBosses.
  currenBossId = BossSelectionFor(Progress(), dif, unlockCurrentBoss);
  OnShowBoss();
}

void BossPicker::OnChangeBoss(bool isNext) {
  int count = static_cast<int>(bossIds.size());
  if (count == 0) return;
  // The carousel stops at both ends instead of wrapping: next on boss 4 of 5 stays on 4. Locked
  // bosses can be browsed too; only the lock state is worked out again.
  currenBossId = std::clamp(currenBossId + (isNext ? 1 : -1), 0, count - 1);
  unlockCurrentBoss = IsBossUnlocked(Progress(), currenBossId, difBoss);
  OnShowBoss();
}

void BossPicker::OnShowBoss() {
  if (bossIds.empty()) return;
  bool locked = !unlockCurrentBoss;
  if (imgBoss) {
    imgBoss->SetSprite(sprBosss[currenBossId]);
    // A locked boss keeps its own sprite but is tinted black, and its name is withheld below.
    imgBoss->color = locked ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
  }
  if (objLock) objLock->SetActive(locked);
  bool beaten = DataManager::I().GetCompletedBossMode(currenBossId, difBoss);
  if (objTicket) objTicket->SetActive(!beaten);
  if (objGem) objGem->SetActive(beaten);
  int paid = DataManager::I().GetBossModeRewardCount(currenBossId, difBoss);
  if (txtRewardCount) txtRewardCount->Set(std::to_string(paid) + "/" + std::to_string(kGemBonusesPerBoss));
  if (txtRewardRate) txtRewardRate->Set(modes::Format(modes::Loc("Modes.DropRate"), {std::to_string(kGemBonusChance)}));
  if (txtBossName) modes::SetPlain(txtBossName.get(), locked ? "???" : modes::FighterName(bossIds[currenBossId]));
  if (txtBossChapter)
    txtBossChapter->Set(modes::Format(modes::Loc("Other.Chapter"), {std::to_string(currenBossId + 1)}));
  CheckBtnChangeBoss();
}

void BossPicker::CheckBtnChangeBoss() {
  int count = static_cast<int>(bossIds.size());
  if (btnPreBoss) btnPreBoss->interactable = currenBossId > 0;
  if (btnNextBoss) btnNextBoss->interactable = currenBossId < count - 1;
}

void BossPicker::StartBossFight() {
  GameManager& game = GameManager::I();
  if (game.GetTotalLevel() < kBossModeLevel) {
    modes::WarnFeature(kBossModeLevel, "BOSSMODE");
    return;
  }
  // The empty test also protects the bossIds lookup further down. Nothing in the match has been
  // changed yet at this point, so a refused start leaves the mode, the music and the selection
  // alone.
  if (!unlockCurrentBoss || bossIds.empty()) {
    engine::LogInfo("Boss {} is locked on difficulty {}", currenBossId, difBoss);
    modes::Tell(difBoss == 1
                    ? modes::Loc("Modes.WinEasyFirst")
                    : modes::Format(modes::Loc("Modes.DefeatChapterFirst"), {std::to_string(currenBossId + 1)}));
    return;
  }
  game.dif(difBoss);
  AudioManager::I().StopMusic();
  game.gameMode = GameMode::BOSSMODE;
  // Map and level go in before SetCurrentLevelNPC, which takes no arguments and has only the
  // match's state to go by.
  game.selection.map = currenBossId;
  game.selection.level = kBossLevel;
  // The whole team of the chapter's last level, and an AI level of its own, never what was fought last.
  game.SetCurrentLevelNPC();
  // Set after the team, so that the boss shown in the picker has the last word on the main
  // opponent.
  game.npc(bossIds[currenBossId]);
  game.SetEnemyAI();
  DialogManager::Show(DialogIndex::BoosterDialog);
}

}  // namespace skyrend
