/*
 * Runs the screen after a lost fight. Show does the work in a fixed order: it records the loss,
 * sets the notes and buttons, may arm and start the upgrade hint, and only then considers a sale,
 * which must not cover a running hint. Update keeps the hint in place and handles Back. The ways
 * out that open a menu screen go through LeaveTo, while replay, conversion and talents open
 * dialogs over the popup. Lasting state, the loss count and the hint's flag, lives in the engine's
 * settings store.
 */
#include "rewards/results/popup_lose.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/match/view_index.h"
#include "core/profile/current_user.h"
#include "core/services/analytics_manager.h"
#include "core/tables/config_data_manager.h"
#include "engine/canvas/clip_animation.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "fight/battle/in_game_manager.h"
#include "rewards/results/result_services.h"
#include "rewards/results/win_rules.h"
#include "rewards/store/piggy_bank.h"
#include "ui/dialogs/booster_dialog_params.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/views/game_data.h"
#include "ui/views/layout_template.h"

namespace skyrend {

namespace {

constexpr const char* kPlacement = "PopupLose";
constexpr int kLossesBeforeSale = 3;
constexpr int kSaleAfterLevel = 5;
// Compared with the total level: 4 still shows the lock, 5 opens the talents.
constexpr int kTalentsOpenAt = 5;

}  // namespace

void PopupLose::Bind() {
  for (auto [ref, name] : {std::pair{&noteSpin, "noteSpin"},
                           {&noteUpgrade, "noteUpgrade"},
                           {&btnSpin, "btnSpin"},
                           {&btnUpgrade, "btnUpgrade"},
                           {&btnConvert, "btnConvert"},
                           {&btnTalents, "btnTalents"}})
    *ref = layout->BindNode(name);
  imgTalent = layout->Bind<engine::Image>("imgTalent");
  // The hint takes the button's pointer at this moment, so the table above must have filled
  // btnUpgrade first.
  upgradeHint_.Bind(*layout, "tutorialView", kUpgradeTutorialKey, btnUpgrade.get());
  balances_.Bind(*layout);
  const std::pair<const char*, void (PopupLose::*)()> buttons[] = {
      {"btnHome", &PopupLose::OnHome},       {"btnReplay", &PopupLose::OnReplay},
      {"btnSpin", &PopupLose::OnSpin},       {"btnUpgrade", &PopupLose::OnUpgrade},
      {"btnConvert", &PopupLose::OnConvert}, {"btnTalents", &PopupLose::OnTalents}};
  // A button the layout lacks is passed over, so a layout may leave some out. The connections are
  // kept in a member for as long as the popup lives.
  for (auto [name, handler] : buttons)
    if (auto* button = layout->Bind<engine::Button>(name))
      connections_.push_back(button->onClick.Connect([this, handler] { (this->*handler)(); }));
}

// The balances the rewards fly to, kept up to date while the screen is shown; their buttons open the shop's packs.
void PopupLose::ShowBalances() { balances_.Show(engine()); }

InGameManager* PopupLose::Battle() const { return results::Battle(engine()); }

void PopupLose::Show() {
  node().SetActive(true);
  ShowBalances();
  piggy::ScoreAfterResult(false);
  results::ShowInterstitial(kPlacement);
  AudioManager::I().StopMusic();
  AudioManager::I().PlaySound(MenuSoundIndex::POPUP_LOSE);
  const CurrentUser* profile = LoadedProfile();
  // The spin note is lit when the free spin is not counting down, and also when no profile is
  // loaded.
  if (noteSpin) noteSpin->SetActive(!profile || !profile->_FreeSpinVideoSchedule.IsCounDown());
  // The flag must be armed before upgradeHint_.Show further down, which runs the hint only when it
  // finds the flag set.
  ArmUpgradeTutorial();
  GameManager& match = GameManager::I();
  if (noteUpgrade)
    noteUpgrade->SetActive(CanStrengthenAHero(Foundation::I().heroes(), ConfigDataManager::I().HeroPrices(),
                                              DataManager::I(), match.GetTotalLevel()));
  // This comes before the hint, because GuidedHint::Show gives up when the upgrade button is not
  // active.
  ShowWhatIsThere();
  upgradeHint_.Show(engine());
  if (InGameManager* battle = Battle()) battle->isFighting(false);
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->winrate(match.selection.level, match.selection.map, false, match.dif());
  // The sale comes after the hint has had its chance to start, since OfferSale asks whether it is
  // running.
  OfferSale();
  ShowTalentsGate(match.GetTotalLevel() < kTalentsOpenAt);
  if (auto* anim = layout->Bind<engine::ClipAnimation>("lose")) anim->Play("Show");
}

// The first hero can be levelled up now: the hint on the upgrade button is armed, once, or again for a player who
// is still at the very start with that hero unlevelled.
void PopupLose::ArmUpgradeTutorial() {
  const int hero = GameManager::I().player();
  const CharacterInfo* info = Foundation::I().heroes().Hero(hero);
  // Each early return leaves the stored flag as it was: the hint is armed only when the upgrade
  // could be bought right now.
  if (!info || !info->heroDataRecord.getUnlocked()) return;
  DataManager& data = DataManager::I();
  ConfigUpgradeHeroRecord& prices = ConfigDataManager::I().HeroPrices();
  CostUpgrade* step = prices.GetCostUpgrade(Foundation::I().heroes(), hero);
  // No step means there is no upgrade to price. Fragments are checked apart from the price, so a
  // hero can have the coins and still fail here.
  if (!step || data.GetFragment(hero) < prices.GetFragmentUpgrade(hero)) return;
  const Cost coin = step->GetCoin();
  // A step is priced in one currency, coins or gems, and is compared with that balance only; any
  // other currency counts as not affordable.
  const bool affordable = (coin.currencyType == CurrencyType::ZENIE && data.zeni() >= coin.value) ||
                          (coin.currencyType == CurrencyType::GEM && data.diamond() >= coin.value);
  if (!affordable) return;
  engine::SettingsStore& store = engine().store();
  const CharacterInfo* first = Foundation::I().heroes().Hero(0);
  // A missing flag reads as 0, never armed. Any other stored value blocks a new start, except at
  // total level 1 with hero 0 still below level 2.
  const bool mayArm = store.GetInt(kUpgradeTutorialKey, 0) == 0 ||
                      (GameManager::I().GetTotalLevel() == 1 && first && first->heroDataRecord.getLevel() < 2);
  if (mayArm) store.SetInt(kUpgradeTutorialKey, 1);
}

void PopupLose::OfferSale() {
  engine::SettingsStore& store = engine().store();
  // The loss is counted and stored before the conditions are tested, so losses in the tutorial or
  // at low levels count too. Three losses store 1, 2 and 3, and the fourth passes the limit. If
  // the hint is running then, the count stays at 4 and the next loss may bring the sale.
  const int losses = store.GetInt(kLossCounterKey, 0) + 1;
  store.SetInt(kLossCounterKey, losses);
  GameManager& match = GameManager::I();
  if (losses <= kLossesBeforeSale || match.isTutorial || upgradeHint_.Running() ||
      match.GetTotalLevel() <= kSaleAfterLevel)
    return;
  // The count starts over before the dialog is looked up, so it restarts whether or not the game
  // has that sale's dialog.
  store.SetInt(kLossCounterKey, 0);
  const DialogIndex sale = SaleOfferDialog(match.RandomSalePack());
  if (results::HasDialog(DialogTemplateName(sale))) DialogManager::Show(sale);
}

// A way to grow stronger is offered only once the game has the screen or dialog it leads to.
void PopupLose::ShowWhatIsThere() {
  const bool talentsOpen = GameManager::I().GetTotalLevel() > kTalentsOpenAt - 1;
  if (btnSpin) btnSpin->SetActive(results::HasView(static_cast<int>(ViewIndex::CasinoView)));
  if (btnUpgrade) btnUpgrade->SetActive(results::HasView(static_cast<int>(ViewIndex::ShopView)));
  if (btnConvert) btnConvert->SetActive(results::HasDialog("PopupConvert"));
  // Before the talents open, the tile shows regardless, since pressing it only brings a message;
  // from then on it needs the dialog.
  if (btnTalents) btnTalents->SetActive(!talentsOpen || results::HasDialog("popupTalent"));
}

// Back moves the guided hint on, else closes an open dialog (which the battle's own Back handling does), else leads
// home.
void PopupLose::Update() {
  // Repeated each frame, as the tutorial moves the button to another parent and its old offsets
  // would put it elsewhere.
  upgradeHint_.Follow();
  BaseDialog* dialog = DialogManager::CurrentDialog();
  const bool dialogOpen = dialog && dialog->isShow;
  // A dialog that closes on this same Back press may already read as closed here. The previous
  // frame's state catches that, so one press does not both close the dialog and leave the screen.
  if (engine().input().WasBackPressed() && !dialogOpen && !dialogWasOpen_) {
    if (upgradeHint_.Running())
      upgradeHint_.Next();
    else
      OnHome();
  }
  dialogWasOpen_ = dialogOpen;
}

// The target screen is given to GameManager before the battle changes scene. Switching the node
// off last also hides the balances, through OnDisable.
void PopupLose::LeaveTo(int viewIndex) {
  results::Click();
  GameManager::I().ClearToMenu(static_cast<ViewIndex>(viewIndex), nullptr);
  if (InGameManager* battle = Battle()) battle->ChangeScene();
  node().SetActive(false);
}

void PopupLose::OnHome() { LeaveTo(static_cast<int>(ViewIndex::MenuView)); }
void PopupLose::OnSpin() { LeaveTo(static_cast<int>(ViewIndex::CasinoView)); }

void PopupLose::OnUpgrade() {
  // The hint is finished before the popup goes, as pressing the lifted button is what it asked
  // for; with no hint running this does nothing.
  upgradeHint_.Complete();
  LeaveTo(static_cast<int>(ViewIndex::ShopView));
}

// Until the pre-battle dialog is there, the same fight is set up again and the menu opens its versus screen.
void PopupLose::OnReplay() {
  results::Click();
  // The players are reset for both ways on, the direct rematch and the booster dialog.
  if (InGameManager* battle = Battle()) battle->ResetPlayer();
  GameManager& match = GameManager::I();
  if (!results::HasDialog("BoosterDialog")) {
    match.ResetVernusMatch();
    if (InGameManager* battle = Battle()) battle->ChangeScene();
    node().SetActive(false);
    return;
  }
  // The dialog is told which level and map were just played and gets this popup's node as
  // objDestroy, so the popup is not switched off here.
  auto params = std::make_shared<BoosterDialogParams>();
  params->eType = BoosterDialogParams::EType::REPLAY;
  params->objDestroy = &node();
  params->PrevLevel = match.selection.level;
  params->PrevMap = match.selection.map;
  DialogManager::Show(DialogIndex::BoosterDialog, params);
}

void PopupLose::OnConvert() {
  results::Click();
  DialogManager::Show(DialogIndex::PopupConvert);
}

// Until the talents open, their tile looks shut: the whole card greyed and a lock on it, not just the icon.
void PopupLose::ShowTalentsGate(bool gated) {
  if (imgTalent) imgTalent->SetGrey(gated);
  if (auto* card = layout->Bind<engine::Image>("talentCard")) card->SetGrey(gated);
  if (engine::Node* lock = layout->BindNode("lockTalent")) lock->SetActive(gated);
}

void PopupLose::OnTalents() {
  results::Click();
  if (GameManager::I().GetTotalLevel() > kTalentsOpenAt - 1) return DialogManager::Show(DialogIndex::popupTalent);
  // The pattern comes from the language texts and is known only at run time, hence fmt::runtime.
  // Its arguments are, in order, the level 5, the text 1 and the feature's name.
  const std::string message =
      fmt::format(fmt::runtime(results::Text(engine(), "Other.WarningFeature")), std::to_string(kTalentsOpenAt), "1",
                  results::Text(engine(), "Other.Talents"));
  DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<MessageDialogParams>(message));
}

namespace {
// Registered during static initialization under the path by which the popup is created.
const engine::TemplateRegistrar registrar("ui/Popup/PopupLose", [](engine::Engine& engine) {
  return BuildFromLayout<PopupLose>(engine, "PopupLose");
});
}  // namespace

}  // namespace skyrend
