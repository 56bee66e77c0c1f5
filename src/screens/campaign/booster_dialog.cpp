/*
 * Previews a fight, lets the player choose difficulty and boosters, then takes the entry cost and
 * starts the match. Bind fills the widgets, Setup stores the request in _params and matches the
 * toggles to the difficulty, and WalkIn redraws everything that depends on the level. GameManager
 * holds the mode, difficulty, selection and opponents, so a toggle writes there and ShowPreview
 * reads it back. Play runs through OnNext: PayEntry decides whether the fight may start, and then
 * either the match starts directly or StartFromResult prepares it from the request. ShowPreview
 * has to run before payment, because it sets LifeSpend.
 */
#include "screens/campaign/booster_dialog.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/profile/current_user.h"
#include "core/tables/config_data_manager.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/templates/templates.h"
#include "fight/battle/in_game_manager.h"
#include "screens/campaign/buy_booster_dialog.h"
#include "screens/campaign/campaign_rules.h"
#include "screens/campaign/fighter_pictures.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/heroes/hero_cells.h"
#include "ui/views/game_data.h"
#include "ui/views/layout_template.h"
#include "ui/views/view_manager.h"

namespace skyrend {
namespace {

using EType = BoosterDialogParams::EType;

// Changes only the ASCII letters a to z; the bytes of accented or non-Latin letters in UTF-8 text
// pass through untouched.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Gives 0 while the player data or the talent table is not loaded, so the boost texts can be
// worked out even then.
float TalentValue(ETalent talent) {
  DataManager* data = LoadedData();
  const ConfigTalentData* talents = ConfigDataManager::I().configTalentData.get();
  return data && talents ? talents->GetTalentValue(talent, data->GetTalentLevel(talent)) : 0.f;
}

void SetActive(engine::Node* node, bool active) {
  if (node) node->SetActive(active);
}

// Having no active scene counts as being in the menu, which sends OnNext down the direct OnPlay
// path.
bool InMenuScene(engine::Engine& engine) {
  engine::Scene* scene = engine.activeScene();
  return !scene || scene->buildIndex() == static_cast<int>(SceneIndex::MenuScene);
}

}  // namespace

void BoosterDialog::Bind() {
  if (!layout) return;
  BindTexts();
  BindBoosters();
  BindCells();
  // The position is also the difficulty: 0 for normal and 1 for hard is what OnToggleValueChanged
  // passes on to GameManager.
  const char* toggles[] = {"toggleNormal", "toggleHard"};
  for (int i = 0; i < 2; ++i) {
    togleMode[i] = layout->Bind<engine::Toggle>(toggles[i]);
    if (togleMode[i])
      clicks_.push_back(togleMode[i]->onValueChanged.Connect([this, i](bool on) { OnToggleValueChanged(i, on); }));
  }
  const std::pair<engine::Ref<engine::Node>*, const char*> parts[] = {
      {&spinHard, "lockHard"},           {&objInfoStar, "infoStar"},   {&objRewardHero, "rewardHero"},
      {&objRewardCoin, "rewardCoin"},    {&objRewardGem, "rewardGem"}, {&objLabelReward, "labelReward"},
      {&objLayoutReward, "rewardPanel"}, {&objLifeSpend, "lifeSpend"}, {&handPlay, "handPlay"}};
  for (auto [part, name] : parts) *part = layout->BindNode(name);
  OnClick("btnPlay", [this] { OnNext(); });
  OnClick("btnClose", [this] { OnBack(); });
}

void BoosterDialog::OnBack() {
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  DialogManager::Hide(*this);
}

void BoosterDialog::BindTexts() {
  const std::pair<const char*, const char*> labels[] = {
      {"txtFoes", "Campaign.Opponents"}, {"txtTeam", "Campaign.Team"}, {"txtBoosters", "Campaign.Boosters"},
      {"txtNormal", "Other.Easy"},       {"txtHard", "Other.Hard"},    {"txtLabelReward", "Campaign.FirstWin"},
      {"txtPlay", "Campaign.Fight"}};
  for (auto [name, key] : labels) BindText(name, key, LocalizeMono::TypeText::ABC);
  BindText("txtInfoStar", "Campaign.StarHint");
  BindText("txtBoosterKi", "Campaign.BoosterKi");
  // These are bound with an empty key because their content is computed: the Show methods write it
  // later.
  const std::pair<engine::Ref<engine::Text>*, const char*> values[] = {
      {&txtLevel, "txtLevel"},         {&txtLifeSpend, "txtLifeSpend"},   {&txtRewardCoin, "txtRewardCoin"},
      {&txtRewardGem, "txtRewardGem"}, {&txtRewardHero, "txtRewardHero"}, {&txtBoosterDMG, "txtBoosterDMG"},
      {&txtBoosterHp, "txtBoosterHp"}};
  for (auto [text, name] : values) *text = BindText(name, "");
}

void BoosterDialog::BindBoosters() {
  // Position k names the widgets, is cast to BoosterType and indexes the owned flags in UpdateUI.
  // All three orders must agree, or a button would buy one booster while the tick reports another.
  const char* boosters[] = {"Dmg", "Hp", "Ki"};
  for (int k = 0; k < 3; ++k) {
    objButtons[k] = layout->BindNode(fmt::format("btnBuy{}", boosters[k]));
    objTicks[k] = layout->BindNode(fmt::format("tick{}", boosters[k]));
    boosterPrices[k] = BindText(fmt::format("txtPrice{}", boosters[k]), "");
    const auto type = static_cast<BoosterType>(k);
    OnClick(fmt::format("btnBuy{}", boosters[k]), [this, type] { AdsBoost(type); });
  }
}

// The opponents' portrait cells and the team's hero pick cells.
void BoosterDialog::BindCells() {
  for (int k = 0; k < 3; ++k) {
    foePortraits[k] = layout->Bind<engine::Image>(fmt::format("foe{}", k));
    foeNames[k] = BindText(fmt::format("txtFoe{}", k), "");
    heroPortraits[k] = layout->Bind<engine::Image>(fmt::format("hero{}", k));
    engine::Node* cell = layout->BindNode(fmt::format("heroCell{}", k));
    if (!cell) continue;
    // The item gets the same portrait image that heroPortraits holds, so ShowTeam can replace the
    // picture after ShowData. A layout without this cell skips the item and leaves teamCells[k]
    // empty.
    CharacterItem& item = cell->Add<CharacterItem>();
    item.img_fighter = heroPortraits[k].get();
    item.imgBackground = layout->Bind<engine::Image>(fmt::format("heroBg{}", k));
    item.imgRank = layout->Bind<engine::Image>(fmt::format("heroRank{}", k));
    teamCells[k] = &item;
  }
}

void BoosterDialog::Setup(const DialogParams* params) {
  // The request is copied, so the dialog does not depend on the caller's object. Null or params of
  // another type leave the earlier request in place.
  if (auto* request = dynamic_cast<const BoosterDialogParams*>(params))
    _params = std::make_shared<BoosterDialogParams>(*request);
  // The toggle shows the difficulty that will be charged and fought, also when the dialog comes back from buying a
  // booster with hard already chosen.
  const bool hard = GameManager::I().dif() == 1;
  if (togleMode[0]) togleMode[0]->SetIsOn(!hard, false);
  if (togleMode[1]) togleMode[1]->SetIsOn(hard, false);
  UpdateUI();
  ShowBoosterBonuses();
}

void BoosterDialog::ShowBoosterBonuses() {
  const float damage = campaign::DamageBoostPercent(TalentValue(ETalent::DMG_BOOSTER));
  const float hp = campaign::HpBoostPercent(TalentValue(ETalent::HP_BOOSTER));
  if (txtBoosterDMG) txtBoosterDMG->Set(fmt::format("+{}% DMG", campaign::PercentText(damage)));
  if (txtBoosterHp) txtBoosterHp->Set(fmt::format("+{}% HP", campaign::PercentText(hp)));
  // One price serves all three boosters and depends on the chapter reached, with chapter 0 assumed
  // while no data is loaded.
  const int price = campaign::BoosterGemPrice(LoadedData() ? LoadedData()->MapCurrent() : 0);
  for (auto& text : boosterPrices)
    if (text) text->Set(fmt::format("{}", price));
}

// Walks in again whenever a dialog above it closes: it only shows, so nothing is paid or bound twice.
void BoosterDialog::WalkIn() {
  BaseDialog::WalkIn();
  auto [level, map] = PreviewLevel();
  DataManager* data = LoadedData();
  // The 0 asks for the win on normal difficulty: hard stays locked until this level has been
  // beaten there, and also while no data is loaded.
  const bool won = data && data->GetCompletedLevel(level, 0, map);
  ShowHardLock(won);
  if (togleMode[1]) togleMode[1]->interactable = won;
  ShowPreview();
  ShowOpponents();
  ShowTeam();
  StartGuide();
}

// The dialog's guide points at play, once: it is done as soon as it shows, and play ends it.
void BoosterDialog::StartGuide() {
  engine::SettingsStore& store = engine().store();
  // Only the value 1 starts the guide, and 2 marks it as done. Without the hand node the method
  // leaves before storing 2, so the guide stays pending.
  if (store.GetInt(kGuideKey, 0) != 1 || !handPlay) return;
  store.SetInt(kGuideKey, 2);
  handPlay->SetActive(true);
  // A loop still running from before would pull on the same scale as the new one, so it is ended
  // first.
  handTween_.Kill();
  handTween_ = engine::Tweens::In(engine())
                   .Scale(*handPlay, {1.12f, 1.12f}, 0.45f)
                   .SetEase(engine::Ease::InOutSine)
                   .SetLoops(-1, engine::LoopType::Yoyo);
}

// OnNext calls this before it asks for payment, so the hand disappears even if the entry is then
// refused.
void BoosterDialog::EndGuide() {
  handTween_.Kill();
  if (handPlay) handPlay->SetActive(false);
}

// A replay takes its level from the request because the selection may have moved on. If level 4
// was fought and 5 is now selected, the dialog still shows 4. Boss mode ignores the request and
// uses the selection.
std::pair<int, int> BoosterDialog::PreviewLevel() const {
  if (_params && _params->eType == EType::REPLAY && GameManager::I().gameMode != GameMode::BOSSMODE)
    return {_params->PrevLevel, _params->PrevMap};
  return {GameManager::I().LevelSelected(), GameManager::I().MapSelected()};
}

// The lock on the hard toggle breaks open the first time the dialog shows a level won on normal, and sways while
// the level still waits for that win.
void BoosterDialog::ShowHardLock(bool won) {
  if (!spinHard) return;
  auto& tweens = engine::Tweens::In(engine());
  // hardWon_ starts without a value, so the first call always counts as a change. Later calls with
  // the same answer leave early, which keeps each WalkIn from restarting the animation.
  const bool changed = !hardWon_ || *hardWon_ != won;
  hardWon_ = won;
  if (!changed) return;
  lockTween_.Kill();
  // The killed tween may have left the lock hidden, tilted or shrunk, so both animations begin
  // from the upright, full-size pose.
  spinHard->SetActive(true);
  spinHard->rotation = 0;
  spinHard->scale = {1, 1};
  if (won) {
    // The callback keeps its own ref and tests it, since the node may be gone by the time the
    // animation ends.
    lockTween_ = tweens.Scale(*spinHard, {0, 0}, 0.35f).SetEase(engine::Ease::InBack).OnComplete([lock = spinHard] {
      if (lock) lock->SetActive(false);
    });
    return;
  }
  lockTween_ = tweens.Rotate(*spinHard, 8, 0.6f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

void BoosterDialog::ShowPreview() {
  GameManager& match = GameManager::I();
  const bool campaignFight = match.gameMode == GameMode::VERSUS;
  ShowRewards(campaignFight);
  for (auto& toggle : togleMode)
    if (toggle) toggle->node().SetActive(campaignFight);
  // Recomputed on each toggle because the cost depends on the difficulty. PayEntry charges this
  // same field, so the price shown is the price taken.
  LifeSpend = campaign::LifeSpend(match.gameMode, match.dif());
  SetActive(objLifeSpend.get(), campaignFight);
  if (txtLifeSpend) txtLifeSpend->Set(fmt::format("{}", LifeSpend));
  ShowTitle(campaignFight);
}

// A first win's coins, gems and fragments at the difficulty chosen; each shows only when there is some of it.
void BoosterDialog::ShowRewards(bool campaignFight) {
  GameManager& match = GameManager::I();
  auto [level, map] = PreviewLevel();
  const int coins = match.GetCoinReward(level, map), gems = match.GetGemReward(level, map),
            fragments = match.GetHeroReward(level, map);
  if (txtRewardCoin) txtRewardCoin->Set(fmt::format("{}", coins));
  if (txtRewardGem) txtRewardGem->Set(fmt::format("{}", gems));
  if (txtRewardHero) txtRewardHero->Set(fmt::format("x{}", fragments));
  // Outside campaign fights the reward texts above are still written, but the whole block is
  // hidden.
  for (engine::Node* node : {objInfoStar.get(), objLayoutReward.get(), objLabelReward.get()})
    SetActive(node, campaignFight);
  SetActive(objRewardHero.get(), campaignFight && fragments > 0);
  SetActive(objRewardCoin.get(), campaignFight && coins > 0);
  SetActive(objRewardGem.get(), campaignFight && gems > 0);
}

// The level's name, or the tournament round; boss mode names neither.
void BoosterDialog::ShowTitle(bool campaignFight) {
  if (!txtLevel) return;
  engine::Localization& texts = engine::LocalizationOf(engine());
  auto [level, map] = PreviewLevel();
  if (campaignFight) {
    // Map and level count from 0 inside and from 1 on screen, so map 0 with level 4 reads "1-5".
    txtLevel->Set(fmt::format("{} {}-{}", texts.Get("Heroes.Level"), map + 1, level + 1));
  } else {
    const int round = LoadedData() ? LoadedData()->tournamentData.roundCurrent : 0;
    // The clamp keeps the round inside the four names of nameRound, so a round of 4 or more shows
    // the last one. Boss mode passes here too, but its text is hidden below.
    txtLevel->Set(Upper(texts.Get(nameRound[std::clamp(round, 0, 3)])));
  }
  txtLevel->node().SetActive(GameManager::I().gameMode != GameMode::BOSSMODE);
}

// A campaign level shows its own three from the table: after a fight the match still holds whom the fight last
// put in, and the level asked for may be the next one or the one to replay.
std::array<int, 3> BoosterDialog::PreviewOpponents() const {
  GameManager& match = GameManager::I();
  std::array<int, 3> foes{match.npc(), match.npc2, match.npc3};
  if (match.gameMode != GameMode::VERSUS) return foes;
  auto [level, map] = PreviewLevel();
  const auto& groups = ConfigDataManager::I().configBattleMap->npcLevelGroups;
  // A selection outside the table falls back to the opponents the match holds, so the lookup below
  // never runs past either list.
  if (map < 0 || map >= static_cast<int>(groups.size()) || level < 0 ||
      level >= static_cast<int>(groups[map].npcLevelNodes.size()))
    return foes;
  const NPCLevelNode& node = groups[map].npcLevelNodes[level];
  return {node.npc, node.npc2, node.npc3};
}

void BoosterDialog::ShowOpponents() {
  const std::array<int, 3> foes = PreviewOpponents();
  for (int k = 0; k < 3; ++k) {
    if (foePortraits[k]) foePortraits[k]->SetSprite(fighter_pictures::OpponentPortrait(engine(), foes[k]));
    if (foeNames[k]) foeNames[k]->Set(fighter_pictures::OpponentName(foes[k]));
  }
}

void BoosterDialog::ShowTeam() {
  GameManager& match = GameManager::I();
  // A negative id marks an empty slot. Its portrait and rank are hidden and the background turns
  // into an empty well, while the cell itself stays in place.
  const int team[] = {match.player(), match.player2(), match.player3()};
  for (int k = 0; k < 3; ++k) {
    if (CharacterItem* cell = teamCells[k].get()) {
      for (engine::Image* part : {cell->img_fighter.get(), cell->imgRank.get()})
        if (part) part->node().SetActive(team[k] >= 0);
      if (team[k] >= 0)
        cell->ShowData(team[k]);
      else if (cell->imgBackground)
        cell->imgBackground->SetSprite("ui/panel_well");  // an empty slot
    }
    // A hero not yet painted keeps a face in its cell rather than a missing picture.
    if (heroPortraits[k] && team[k] >= 0)
      heroPortraits[k]->SetSprite(fighter_pictures::HeroPortrait(engine(), team[k]));
  }
}

void BoosterDialog::OnToggleValueChanged(int index, bool isOn) {
  // A change of difficulty can be reported by the toggle going off as well as the one coming on.
  // Acting only on the latter sets the difficulty and redraws once.
  if (!isOn) return;
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  GameManager::I().dif(index);
  ShowPreview();
}

// Each booster shows either its buy button or its tick, never both, according to the flags the
// match holds.
void BoosterDialog::UpdateUI() {
  GameManager& match = GameManager::I();
  const bool owned[] = {match.BoostPower, match.BoostHp, match.BoostKi};
  for (int k = 0; k < 3; ++k) {
    SetActive(objButtons[k].get(), !owned[k]);
    SetActive(objTicks[k].get(), owned[k]);
  }
}

// Leaves _params alone, so a pending next or replay request is not dropped by the detour to the
// booster purchase.
void BoosterDialog::AdsBoost(BoosterType type) {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Hide(*this);
  auto params = std::make_shared<BuyBoosterParams>();
  params->boosterType = static_cast<int>(type);
  DialogManager::Show(DialogIndex::BuyBoosterDialog, params);
}

// Returns whether the fight may start. A refusal takes nothing, so OnNext can simply stop and the
// player can try again.
bool BoosterDialog::PayEntry() {
  DataManager& data = DataManager::I();
  switch (GameManager::I().gameMode) {
    case GameMode::BOSSMODE:
      // With no tickets the entry is refused without a message; with 3, one is taken and 2 remain.
      if (data.BossModeTicket() == 0) return false;
      data.BossModeTicket(data.BossModeTicket() - 1);
      return true;
    case GameMode::TOURNAMENT:
      if (data.TournamentTicket() >= 1) data.TournamentTicket(data.TournamentTicket() - 1);
      return true;
    default:
      break;
  }
  // For a next request with this flag, PrepareNext only returns to the map. No fight follows, so
  // no lives are taken.
  if (_params && _params->isBackToWorldMap) return true;
  LifeSystemTask& lives = Foundation::I().profiles().main().lifeSystem;
  // Having exactly enough is accepted: 2 lives against a cost of 2 pass and leave 0, while 1
  // against 2 is refused.
  if (lives.LifeCurrent() < LifeSpend) {
    // The lives popup is used only if its template is registered; otherwise a plain message
    // explains the refusal.
    if (engine::Templates::Has("ui/Dialog/PopupLife"))
      DialogManager::Show(DialogIndex::PopupLife);
    else
      DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<MessageDialogParams>(
                                                          engine::LocalizationOf(engine()).Get("Campaign.NoLives")));
    return false;
  }
  lives.AddLife(-LifeSpend);
  return true;
}

void BoosterDialog::OnNext() {
  EndGuide();
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  // Payment comes before hiding, so after a refusal this dialog remains open with its request
  // intact.
  if (!PayEntry()) return;
  DialogManager::Hide(*this);
  GameManager& match = GameManager::I();
  // The request matters only when the dialog was opened outside the menu, as from a battle's
  // result. In the menu the match starts directly, even with a request present.
  if (_params && !InMenuScene(engine())) {
    StartFromResult();
  } else {
    match.OnPlay();
    // Copied before the fight can change the first opponent; PrepareReplay restores the three from
    // here in modes other than campaign.
    copiedOpponents_ = {match.npc(), match.npc2, match.npc3};
  }
  // A request serves one start. Left in place, it would steer the next opening that brings none of
  // its own.
  _params.reset();
}

// From a result screen in the battle: the match is prepared here and the menu scene, reloaded, opens the versus
// screen by itself.
void BoosterDialog::StartFromResult() {
  switch (_params->eType) {
    case EType::NEXT:
      PrepareNext();
      break;
    case EType::REPLAY:
      PrepareReplay();
      break;
    default:
      return;
  }
  // The scene change is asked for only if a battle manager exists, while the popups are reset
  // either way.
  if (InGameManager::Exists()) InGameManager::I().ChangeScene();
  ViewManager::I().OnResetPopup();
}

// The win screen has moved the selection on already; the chapter map's own "next" only goes back to the map.
void BoosterDialog::PrepareNext() {
  GameManager& match = GameManager::I();
  if (_params->isBackToWorldMap) return match.ClearToMenu(ViewIndex::SelectMapView, nullptr);
  match.SetCurrentLevelNPC();
  // Only campaign fights go on to the enemy AI setup; the other modes start over through
  // ResetNewMatch.
  if (match.gameMode != GameMode::VERSUS) return match.ResetNewMatch();
  match.SetEnemyAI();
  match.ResetVernusMatch();
}

// The fight rewrote the first opponent as its members switched: a replay meets the same three as before.
void BoosterDialog::PrepareReplay() {
  GameManager& match = GameManager::I();
  // The selection goes back to the level just fought before the steps below, so whatever they read
  // from it belongs to that level. Boss mode keeps its selection, as PreviewLevel does.
  if (match.gameMode != GameMode::BOSSMODE) {
    match.LevelSelected(_params->PrevLevel);
    match.MapSelected(_params->PrevMap);
  }
  if (match.gameMode == GameMode::VERSUS) {
    match.SetCurrentLevelNPC();
    // Campaign opponents are set up again from the level, so the copies made in OnNext are not
    // needed here. In other modes a first copy below 0 means none was taken, and the match keeps
    // the opponents it has.
    match.SetEnemyAI();
  } else if (copiedOpponents_[0] >= 0) {
    match.npc(copiedOpponents_[0]);
    match.npc2 = copiedOpponents_[1];
    match.npc3 = copiedOpponents_[2];
  }
  match.ResetVernusMatch();
}

namespace {

// The constructor of the constant below runs during static initialisation and registers the
// builder under the dialog's template name. Only the lambda is stored then; the layout is built
// when the template is asked for.
struct Registrations {
  Registrations() {
    engine::Templates::Register("ui/Dialog/BoosterDialog", [](engine::Engine& engine) {
      return BuildFromLayout<BoosterDialog>(engine, "BoosterDialog");
    });
  }
} const registrations;

}  // namespace

}  // namespace skyrend
