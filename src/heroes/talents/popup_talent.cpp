/*
 * Runs a turn on the talent board: the button checks slot and coins, pays, draws and grants a
 * talent at once, and then a coroutine moves a light to the cell already won. The grant, the
 * coroutine and the redraw share isSpin, _targetId and lastLevel_; while isSpin is set, the drawn
 * cell keeps its old level, and a new turn, a tooltip or the close button is refused. When the
 * light lands, Spin clears the flag, shows the result panel, and a second later makes the cells
 * tappable and refreshes the button. Stored levels count from 0 and are shown plus one; a negative
 * level means a locked talent.
 */
#include "heroes/talents/popup_talent.h"

#include <fmt/format.h>

#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "core/tables/config_data_manager.h"
#include "core/tables/mission_tables.h"
#include "core/tables/talent_table.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "heroes/common/hero_tutorial.h"
#include "heroes/common/hero_ui.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/views/game_data.h"
#include "ui/views/layout_template.h"

namespace skyrend {
namespace {

struct TalentRow {
  const char* title;
  const char* info;
  const char* tooltip;
};
// The rows are indexed by the numeric value of ETalent, which is also the cell number, so their
// order must follow the enum.
constexpr std::array<TalentRow, kTalentCount> kRows{{
    {"Heroes.SkillStrengthTitle", "Heroes.SkillStrengthInfo", "Heroes.SkillStrength"},
    {"Heroes.SkillRecoverTitle", "Heroes.SkillRecoverInfo", "Heroes.SkillRecover"},
    {"Heroes.SkillEarningsTitle", "Heroes.SkillEarningsInfo", "Heroes.SkillEarnings"},
    {"Heroes.SkillDmgBoosterTitle", "Heroes.SkillDmgBoosterInfo", "Heroes.SkillDmgBooster"},
    {"Heroes.SkillHpBoosterTitle", "Heroes.SkillHpBoosterInfo", "Heroes.SkillHpBooster"},
    {"Heroes.SkillEnergyTitle", "Heroes.SkillEnergyInfo", "Heroes.SkillEnergy"},
    {"Heroes.SkillSpecialTitle", "Heroes.SkillSpecialInfo", "Heroes.SkillSpecial"},
    {"Heroes.SkillUltimateTitle", "Heroes.SkillUltimateInfo", "Heroes.SkillUltimate"},
    {"Heroes.SkillPowerTitle", "Heroes.SkillPowerInfo", "Heroes.SkillPower"},
}};

// Null until the data is loaded; Value and Price then fall back to 0.
const ConfigTalentData* Table() { return LoadedData() ? ConfigDataManager::I().configTalentData.get() : nullptr; }

// A locked talent has a negative level and so a bonus of 0, without a table lookup.
float Value(ETalent talent, int level) {
  const ConfigTalentData* table = Table();
  return table && level >= 0 ? table->GetTalentValue(talent, level) : 0.f;
}

// The price depends on how many upgrades were made in total, not on the level of the talent that
// will be drawn.
int Price() {
  const ConfigTalentData* table = Table();
  return table ? table->UpgradeCoin(DataManager::I().GetTalentUpgradeCount()) : 0;
}

/// The tooltip's arguments: each talent says its bonus in its own words.
std::string TooltipText(engine::Engine& engine, ETalent talent, float v) {
  const std::string key = kRows[static_cast<int>(talent)].tooltip;
  switch (talent) {
    case ETalent::STRENGTH:
    case ETalent::ENERGY:
      // The cast drops the fraction: a bonus of 12.9 reads as 12.
      return TrFormat(engine, key, std::to_string(static_cast<int>(v)));
    case ETalent::RECOVER:
    case ETalent::HP_BOOSTER:
      return TrFormat(engine, key, Tr(engine, "Heroes.MaxHP"), TalentShown(talent, v));
    case ETalent::DMG_BOOSTER:
      return TrFormat(engine, key, Tr(engine, "Heroes.MaxDamage"), TalentShown(talent, v));
    case ETalent::PATROL_EARNINGS:
      return TrFormat(engine, key, Tr(engine, "Heroes.Coin"), TalentShown(talent, v));
    case ETalent::SKILL_SPECIAL:
      // The text names what is left after the bonus: a value of 1.5 gives 3.5, and a locked
      // talent, with value 0, gives the full 5.
      return TrFormat(engine, key, ShortNumber(5 - v));
    case ETalent::SKILL_ULTIMATE:
      return TrFormat(engine, key, ShortNumber(10 - v));
    case ETalent::POWER:
      return TrFormat(engine, key, TalentShown(talent, v));
  }
  return "";
}

}  // namespace

// A negative level shows the lock, greys the icon and hides the number. The background goes back
// to its unlit sprite, but the cell's scale is left to OnScale.
void TalentNode::Show(int shownLevel) {
  const int level = shownLevel;
  if (objLock) objLock->SetActive(level < 0);
  if (imgBg) imgBg->SetSprite("ui/talent_cell");
  if (imgIcon) imgIcon->SetGrey(level < 0);
  if (txtLevel) {
    txtLevel->node().SetActive(level >= 0);
    txtLevel->Set(std::to_string(level + 1));
  }
}

// The scale also picks the sprite: above 1 the cell is lit, otherwise it is at rest. Without a
// button the background's own node is scaled.
void TalentNode::OnScale(engine::Engine& engine, float scale, float time) {
  if (!imgBg) return;
  imgBg->SetSprite(scale > 1 ? "ui/talent_cell_lit" : "ui/talent_cell");
  engine::Node& cell = btnTalent ? btnTalent->node() : imgBg->node();
  engine::Tweens::In(engine).Scale(cell, {scale, scale}, time).SetEase(engine::Ease::OutBack);
}

void TalentNode::PopLevel(engine::Engine& engine) {
  if (!txtLevel) return;
  engine::Node& text = txtLevel->node();
  // Doubled at once, because the tween waits 0.3 s before it shrinks the number over another 0.3
  // s.
  text.scale = {2, 2};
  engine::Tweens::In(engine).Scale(text, {1, 1}, 0.3f).SetDelay(0.3f).SetEase(engine::Ease::InBack);
}

void PopupTalent::Bind() {
  BindText("txtTitle", "Heroes.Talents", LocalizeMono::TypeText::ABC);
  BindText("txtResultTitle", "Heroes.TalentLearned", LocalizeMono::TypeText::ABC);
  txtCoinUpgrade = BindText("txtCoinUpgrade", "");
  txtUpgradeNoti = BindText("txtUpgradeNoti", "");
  txtTitleTalentUpgrade = BindText("txtTitleTalentUpgrade", "");
  txtLevelTalentUpgrade = BindText("txtLevelTalentUpgrade", "");
  txtInfoTalentUpgrade = BindText("txtInfoTalentUpgrade", "");
  txtOldValueTalentUpgrade = BindText("txtOldValueTalentUpgrade", "");
  txtValueTalentUpgrade = BindText("txtValueTalentUpgrade", "");
  btnUpgrade = layout->Bind<engine::Button>("btnUpgrade");
  // The same node is bound a second time as an image, so that LoadUpgrade can grey the button's
  // face.
  imgUpgradeFace = layout->Bind<engine::Image>("btnUpgrade");
  objCoin = layout->BindNode("objCoin");
  objTalentUpgrade = layout->BindNode("objTalentUpgrade");
  // A node that is not found leaves its slot empty, and LoadUpgrade skips empty slots.
  for (size_t i = 0; i < skgBtnUpgrade.size(); ++i)
    if (engine::Node* node = layout->BindNode(i == 0 ? "skgBtnUpgrade" : "wink"))
      skgBtnUpgrade[i] = node->Get<engine::ClipAnimation>();
  engine::Node *back = layout->BindNode("resultFx"), *front = layout->BindNode("resultFxFront");
  if (back && front) resultLight_.Build(*back, *front);
  imgBGTalentUpgrade = layout->Bind<engine::Image>("imgBGTalentUpgrade");
  imgIconTalentUpgrade = layout->Bind<engine::Image>("imgIconTalentUpgrade");
  // Cell numbers double as ETalent values, so the layout's names run from cell0 up to kTalentCount
  // - 1.
  for (int cell = 0; cell < kTalentCount; ++cell) BindNode(cell);
  OnClick("btnUpgrade", [this] { OnUpgrade(); });
  OnClick("btnClose", [this] { Close(); });
  tutorial = MakeTutorial(*layout, kTutorialKey, {"btnUpgrade"});
}

void PopupTalent::BindNode(int cell) {
  TalentNode& talent = talentNodes[cell];
  const std::string at = std::to_string(cell);
  talent.talent = static_cast<ETalent>(cell);
  talent.btnTalent = layout->Bind<engine::Button>("cell" + at);
  talent.imgBg = layout->Bind<engine::Image>("cellBg" + at);
  talent.imgIcon = layout->Bind<engine::Image>("cellIcon" + at);
  talent.txtLevel = layout->Bind<engine::Text>("cellLevel" + at);
  talent.objLock = layout->BindNode("cellLock" + at);
  // The number is captured by value, so the handler keeps its own cell after the loop in Bind has
  // moved on.
  OnClick("cell" + at, [this, cell] { OnClickNode(cell); });
}

// Clears whatever a turn cut short has left behind. Its routines must stop, or the old Spin would
// go on lighting cells in the reopened dialog; the talent it drew is already in the store, so
// nothing is lost.
void PopupTalent::Setup(const DialogParams*) {
  if (objTalentUpgrade) objTalentUpgrade->SetActive(false);
  if (engine::Node* hint = layout->FindNode("txtResultHint")) hint->SetActive(true);
  StopAllRoutines();
  isSpin = false;
  _targetId = -1;
  ActiveButtonTalentNodes(true);
  for (TalentNode& talent : talentNodes) talent.OnScale(engine(), 1, 0);
}

void PopupTalent::WalkIn() {
  BaseDialog::WalkIn();
  // LoadUpgrade reads the tutorial state for the price label and the button, so it comes after
  // OnShow.
  if (tutorial && !isSpin) tutorial->OnShow();
  if (!isSpin) LoadUpgrade();
  ShowNodes();
}

void PopupTalent::WalkOut() {
  BaseDialog::WalkOut();
  resultLight_.Stop();
  Play(MenuSoundIndex::BACK);
}

void PopupTalent::ShowNodes() {
  DataManager* data = LoadedData();
  for (TalentNode& talent : talentNodes) {
    const int level = data ? data->GetTalentLevel(talent.talent) : -1;
    // During a turn the store is already ahead of the board: with lastLevel_ 2 and a stored level
    // of 3, the drawn cell still reads "3", and turns to "4" once isSpin is cleared.
    talent.Show(isSpin && static_cast<int>(talent.talent) == _targetId ? lastLevel_ : level);
  }
}

// Redraws the button, its price and the upgrade count from the store. A tutorial turn counts as
// allowed even without a free slot.
void PopupTalent::LoadUpgrade() {
  DataManager* data = LoadedData();
  if (!data || !txtCoinUpgrade) return;
  const int price = Price();
  const bool allowed = data->CanUpgradeTalent() || Tutorial();
  // Red means that coins are the one thing lacking; with no slot free the price stays white and
  // the button goes grey instead.
  txtCoinUpgrade->color = allowed && data->zeni() < price ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
  if (imgUpgradeFace) imgUpgradeFace->SetGrey(!allowed);
  for (auto& animation : skgBtnUpgrade) {
    if (!animation) continue;
    // Read before SetActive changes the node, so that a refresh starts the clip on a newly shown
    // node but does not restart one already running.
    const bool running = animation->node().activeSelf() && animation->IsPlaying("animation");
    animation->node().SetActive(allowed);
    if (allowed && !running) animation->Play("animation");
  }
  txtCoinUpgrade->Set(Tutorial() ? Tr(engine(), "Menu.Free") : std::to_string(price));
  if (objCoin) objCoin->SetActive(!Tutorial());
  if (txtUpgradeNoti)
    txtUpgradeNoti->Set(TrFormat(engine(), "Heroes.Upgraded", std::to_string(data->GetTalentUpgradeCount())));
}

void PopupTalent::OnUpgrade() {
  DataManager* data = LoadedData();
  if (isSpin || !data) return;
  // The tutorial's turn skips the slot check, the payment and the achievement. The signal goes out
  // after the draw, so its listeners find isSpin already set.
  if (Tutorial()) {
    OnRandomTalent();
    tutorial->OnNextTutorial.Emit();
    return;
  }
  // The slot is checked before the coins, so a player lacking both is told which level to complete
  // and is not sent to the shop.
  if (!data->CanUpgradeTalent()) {
    // From the button's lower edge, so that the balloon rises above the button instead of leaving the screen.
    engine::Vec2 at{640, 360};
    if (btnUpgrade) {
      const engine::Rect rect = btnUpgrade->node().Get<engine::RectTransform>()->worldRect();
      at = {rect.Center().x, rect.y + rect.h};
    }
    DialogManager::I().ShowToolTip(at, Tr(engine(), "Heroes.ToContinue"),
                                   TrFormat(engine(), "Heroes.CompleteLevel", std::to_string(data->LevelCurrent() + 1),
                                            std::to_string(data->MapCurrent() + 1)),
                                   nullptr, 2);
    return;
  }
  // Read once, so that the sum compared with the purse is the sum spent.
  const int price = Price();
  if (data->zeni() < price) {
    OpenShop(2);
    return;
  }
  data->SpendZeni(price, "PopupTalent_ButtonUpgrade");
  OnRandomTalent();
  data->AddAchievementProgress(std::string(MissionName(ConfigDailyMissionRecord::TypeMission::QUEST_EVOLVE)), 1);
}

// Needs the data loaded and the turn paid for, or free in the tutorial; it checks neither itself.
void PopupTalent::OnRandomTalent() {
  DataManager& data = DataManager::I();
  isSpin = true;
  _targetId = static_cast<int>(GameManager::I().RandomTalentID());
  // Must be read before the grant, since afterwards the store holds just the new level.
  lastLevel_ = data.GetTalentLevel(static_cast<ETalent>(_targetId));
  data.UpgradeTalent(static_cast<ETalent>(_targetId));  // granted with the payment, in the same step
  ActiveButtonTalentNodes(false);
  LoadUpgrade();
  // Relies on isSpin, _targetId and lastLevel_ being set above; without them the board would give
  // the result away before the light moves.
  ShowNodes();
  // isSpin clears a second before Spin ends, so a new turn can begin in that second. The old
  // routine is stopped first, or its last steps would make the cells tappable in the middle of the
  // new turn.
  StopRoutine(spin_);
  StopRoutine(sound_);
  spin_ = StartRoutine(Spin());
  sound_ = StartRoutine(SpinSound());
}

// A routine of its own, so that its one-second delay does not hold up the beats of the light.
engine::Routine PopupTalent::SpinSound() {
  co_await engine::Seconds(1);
  Play(MenuSoundIndex::SPIN);
}

// Plays the beats that RouletteBeats lays out towards the drawn cell; a beat with a negative cell
// lights nothing.
engine::Routine PopupTalent::Spin() {
  int lit = -1;
  for (const RouletteBeat& beat : RouletteBeats(roulette, _targetId)) {
    // A cell is touched just when the light moves: beats 3, 3, 4 light cell 3 once, then dim it
    // and light 4.
    if (lit >= 0 && lit != beat.lit) OnScaleNode(lit, false);
    if (beat.lit >= 0 && beat.lit != lit) OnScaleNode(beat.lit, true);
    lit = beat.lit;
    co_await engine::Seconds(beat.wait);
  }
  isSpin = false;  // the light has landed: the cell may show the new level now
  ShowNodes();
  // Comes after ShowNodes, so that the number that pops is the new level.
  talentNodes[_targetId].PopLevel(engine());
  ShowTalentUpgrade(_targetId);
  // The winning cell stays enlarged for this second, while the result panel opens.
  co_await engine::Seconds(1);
  OnScaleNode(_targetId, false);
  ActiveButtonTalentNodes(true);
  LoadUpgrade();
}

// Fills the result panel from the store, so it must run after the grant: the stored level is the
// new one, and the level below it gives the old value.
void PopupTalent::ShowTalentUpgrade(int cell) {
  if (!objTalentUpgrade || cell < 0 || cell >= kTalentCount) return;
  const auto talent = static_cast<ETalent>(cell);
  const int level = DataManager::I().GetTalentLevel(talent);
  objTalentUpgrade->SetActive(true);
  if (engine::Node* hint = layout->FindNode("txtResultHint")) hint->SetActive(false);
  objTalentUpgrade->scale = {0.6f, 0.6f};
  engine::Tweens::In(engine()).Scale(*objTalentUpgrade, {1, 1}, 0.3f).SetEase(engine::Ease::OutBack);
  Play(MenuSoundIndex::UNLOCK);
  resultLight_.Play("uprank", nullptr, nullptr);
  if (imgIconTalentUpgrade) imgIconTalentUpgrade->SetSprite("ui/talent_" + std::to_string(cell));
  txtLevelTalentUpgrade->Set(TrFormat(engine(), "Heroes.LevelN", std::to_string(level + 1)));
  txtTitleTalentUpgrade->Set(Upper(Tr(engine(), kRows[cell].title)));
  txtInfoTalentUpgrade->Set(Tr(engine(), kRows[cell].info));
  txtValueTalentUpgrade->Set(TalentShown(talent, Value(talent, level)));
  // At a stored level of 0 this asks for level -1, and the old value shows as a bonus of 0.
  txtOldValueTalentUpgrade->Set(TalentShown(talent, Value(talent, level - 1)));
}

// Numbers past either end wrap round the board: with nine cells, 9 becomes 0 and -1 becomes 8.
void PopupTalent::OnScaleNode(int cell, bool up) {
  if (cell >= kTalentCount) cell = 0;
  if (cell < 0) cell = kTalentCount - 1;
  talentNodes[cell].OnScale(engine(), up ? 1.2f : 1.f, 0.06f);
}

// Covers the talent cells alone; the upgrade button stays interactable and is held back by the
// isSpin check in OnUpgrade.
void PopupTalent::ActiveButtonTalentNodes(bool on) {
  for (TalentNode& talent : talentNodes)
    if (talent.btnTalent) talent.btnTalent->interactable = on;
}

void PopupTalent::OnClickNode(int cell) {
  DataManager* data = LoadedData();
  if (!data || isSpin) return;
  const auto talent = static_cast<ETalent>(cell);
  const float v = Value(talent, data->GetTalentLevel(talent));
  // The balloon points at the middle of the tapped cell, or at a fixed spot when the cell has no
  // button.
  const engine::Vec2 at = talentNodes[cell].btnTalent
                              ? talentNodes[cell].btnTalent->node().Get<engine::RectTransform>()->worldRect().Center()
                              : engine::Vec2{640, 360};
  DialogManager::I().ShowToolTip(at, Tr(engine(), kRows[cell].title), Upper(TooltipText(engine(), talent, v)), nullptr,
                                 2);
}

// The close button goes through the dialog stack like the Back key; it waits while the light still runs.
void PopupTalent::Close() {
  Play(MenuSoundIndex::CLICK);
  // A running tutorial keeps the dialog open too; the click is heard either way.
  if (!isSpin && !Tutorial()) DialogManager::Hide();
}

namespace {

// The constructor of this object ties the template path to its builder during static
// initialisation, so no explicit call is needed.
const engine::TemplateRegistrar registration("ui/Dialog/PopupTalent", [](engine::Engine& engine) {
  return BuildFromLayout<PopupTalent>(engine, "PopupTalent");
});

}  // namespace

}  // namespace skyrend
