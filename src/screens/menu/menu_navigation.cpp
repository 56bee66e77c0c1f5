/*
 * Answers the buttons of the main menu. A handler usually plays its sound, checks any level gate
 * and then leaves through GoTo for a screen or Open for a popup. Both look for the target's
 * template first and show a message when it isn't registered. The arena and tournament handlers
 * make that check themselves as well, because they stop the music before leaving.
 */
#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/profile/current_user.h"
#include "core/services/analytics_manager.h"
#include "core/services/remote_config.h"
#include "core/tables/config_data_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/store/settings_store.h"
#include "engine/templates/templates.h"
#include "rewards/events/event_kit.h"
#include "screens/menu/menu_rules.h"
#include "screens/menu/menu_view.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/game_data.h"
#include "ui/views/view_manager.h"

namespace skyrend {

namespace {

void Sound(MenuSoundIndex sound) { AudioManager::I().PlaySound(sound); }

std::string Text(const char* key) { return engine::LocalizationOf(engine::Engine::Current()).Get(key); }

// An index without a template name counts as not built, and the null test also keeps the name out
// of the string concatenation.
bool DialogBuilt(DialogIndex id) {
  const char* name = DialogTemplateName(id);
  return name && engine::Templates::Has(std::string(DialogManager::kTemplateRoot) + "/" + name);
}

void SayNotYet(const char* what) {
  engine::LogInfo("[MenuView] {} is not in this build yet", what);
  DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<MessageDialogParams>(Text("Menu.NotYet")));
}

int TotalLevel() { return GameManager::I().GetTotalLevel(); }

}  // namespace

// Does for screens what DialogBuilt does for popups. Handlers that change something before calling
// GoTo, or have to react when it stays on the menu, ask this themselves.
bool MenuView::ScreenInBuild(ViewIndex id) {
  const char* name = ViewTemplateName(id);
  return name && engine::Templates::Has(std::string(ViewManager::kTemplateRoot) + "/" + name);
}

// Switching to a screen this build lacks would leave the player on an empty canvas, so the menu stays instead.
void MenuView::GoTo(ViewIndex id, std::shared_ptr<ViewParams> params) {
  if (!ScreenInBuild(id)) return SayNotYet(ViewIndexName(id));
  // The lambda holds its own copy of the shared pointer, so the parameters stay alive until the
  // switch takes place.
  LoadUIView::I().StartoadView([id, params] { ViewManager::SwitchView(id, params); });
}

void MenuView::Open(DialogIndex id, std::shared_ptr<DialogParams> params, bool byItself) {
  if (!DialogBuilt(id)) {
    // A popup that comes up by itself is simply left out; a tapped button owes the player an answer.
    if (byItself) return engine::LogInfo("[MenuView] {} is not in this build yet", DialogIndexName(id));
    return SayNotYet(DialogIndexName(id));
  }
  DialogManager::Show(id, std::move(params));
}

void MenuView::ShowGateMessage(int level, const std::string& feature) {
  auto params = std::make_shared<MessageWithOptionDialogParams>();
  // The text comes from the localisation table at run time, so fmt can't check it while compiling
  // and needs fmt::runtime. A malformed translation makes fmt throw here. The arguments are, in
  // order, the level, "1" and the feature's name.
  params->msg = fmt::format(fmt::runtime(Text("Other.WarningFeature")), level, "1", feature);
  params->option = "GO";
  params->OnOptionButton = [] {
    LoadUIView::I().StartoadView([] { ViewManager::SwitchView(ViewIndex::SelectMapView); });
  };
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

void MenuView::OnStartGame() {
  // Only a running guide is moved on and arms the campaign overlays; otherwise the tap just leads
  // to the map.
  if (tutorialStart && tutorialStart->isTutorialRunning) {
    tutorialStart->OnNextTutorial.Emit();
    ArmCampaignOverlays();
  }
  Sound(MenuSoundIndex::CLICK);
  GameManager::I().gameMode = GameMode::VERSUS;
  GoTo(ViewIndex::SelectMapView);
}

// The first two levels are guided from the map to the fight: the map, the level and the pre-battle dialog.
void MenuView::ArmCampaignOverlays() {
  engine::SettingsStore& store = engine().store();
  const int total = TotalLevel();
  if (total > 1) return;
  store.SetInt("SelectMapView", TutorialView1::kArmed);
  // A total of 0 arms "SelectLevel_1" and a total of 1 arms "SelectLevel_2". From 2 on, the return
  // above leaves the store untouched.
  store.SetInt(total == 0 ? "SelectLevel_1" : "SelectLevel_2", TutorialView1::kArmed);
  store.SetInt("BoosterDialog", TutorialView1::kArmed);
}

void MenuView::OnSelectMode() {
  Sound(MenuSoundIndex::CHOOSE);
  GoTo(ViewIndex::SelectModeView);
}

void MenuView::OnArena() {
  // GoTo makes the same check, but by then the music would be off and the player would still be on
  // the menu.
  if (!ScreenInBuild(ViewIndex::ArenaView)) return SayNotYet("ArenaView");
  AudioManager::I().StopMusic();
  GoTo(ViewIndex::ArenaView);
}

void MenuView::OnStartTournament() {
  Sound(MenuSoundIndex::CLICK);
  // The gate comes before the build check, so a player below the level is told about the level.
  // The music and the game mode change only after both have passed.
  if (!kTournamentGate.Open(TotalLevel())) return ShowGateMessage(kTournamentGate.totalLevel, Text("Tournament.Title"));
  if (!ScreenInBuild(ViewIndex::TournamentView)) return SayNotYet("TournamentView");
  AudioManager::I().StopMusic();
  GameManager::I().gameMode = GameMode::TOURNAMENT;
  GoTo(ViewIndex::TournamentView);
}

void MenuView::OnPVP() {
  Sound(MenuSoundIndex::CLICK);
  DataManager& data = DataManager::I();
  // The unlock is stored the first time the gate is found open, and from then on the stored flag
  // decides. Calling isUnlockPvp with an argument sets it; without one it reads it.
  if (!data.isUnlockPvp() && kPvpGate.Open(TotalLevel())) data.isUnlockPvp(true);
  if (!data.isUnlockPvp()) return ShowGateMessage(kPvpGate.totalLevel, Text("Pvp.Title"));
  GoTo(ViewIndex::PvpView);
}

void MenuView::OnShop() {
  Sound(MenuSoundIndex::CLICK);
  // Remembered before Emit, because the listeners may change the tutorial's state and the code
  // after GoTo still needs to know how the tap began.
  const bool guided = tutorialView && tutorialView->isTutorialRunning;
  if (guided) tutorialView->OnNextTutorial.Emit();
  GoTo(ViewIndex::ShopView);
  if (!guided || ScreenInBuild(ViewIndex::ShopView)) return;
  // Without the roster in this build the menu stays: the roster's guide ends here and the campaign's takes over.
  tutorialView->OnTutorialComplete();
  if (engine().store().GetInt("MenuStart", 0) == TutorialView1::kArmed) ShowStartOverlay();
}

void MenuView::OnPlayerUI(int slot) {
  Sound(MenuSoundIndex::CLICK);
  GameManager& match = GameManager::I();
  // Slots 1 to 3 name the team's heroes, and the second parameter is the same slot counted from 0.
  // Slot 2 gives player2() and 1, while any other slot number gives hero -1 and 0.
  const int hero = slot == 1 ? match.player() : slot == 2 ? match.player2() : slot == 3 ? match.player3() : -1;
  GoTo(ViewIndex::ShopView, std::make_shared<ShopViewParams>(hero, slot >= 1 && slot <= 3 ? slot - 1 : 0));
}

void MenuView::OnHowToPlay() {
  Sound(MenuSoundIndex::CLICK);
  GoTo(ViewIndex::TutorialView);
}

void MenuView::OnCasino() {
  Sound(MenuSoundIndex::CLICK);
  GoTo(ViewIndex::CasinoView);
}

void MenuView::OnBattlePass() {
  Sound(MenuSoundIndex::CLICK);
  GoTo(ViewIndex::BattlePassView);
}

void MenuView::OnSetting() {
  Sound(MenuSoundIndex::CLICK);
  Open(DialogIndex::SettingView);
}

void MenuView::OnTalent() {
  Sound(MenuSoundIndex::CLICK);
  if (!kTalentsGate.Open(TotalLevel())) return ShowGateMessage(kTalentsGate.totalLevel, Text("Other.Talents"));
  Open(DialogIndex::popupTalent);
  // Asked again because Open doesn't report whether the popup was shown. Without the check, the
  // callback would be added even though only the message had come up.
  if (DialogBuilt(DialogIndex::popupTalent)) DialogManager::AddOnCloseCallback([this] { OnRefreshItem(); });
}

void MenuView::OnConvert() {
  Sound(MenuSoundIndex::CLICK);
  Open(DialogIndex::PopupConvert);
}

void MenuView::OnShowChest() { Open(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::CHEST)); }

void MenuView::OnShowShopFragment() {
  Sound(MenuSoundIndex::CLICK);
  Open(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::FRAGMENT));
}

void MenuView::OnModule() { Open(DialogIndex::DialogModuleShop); }

void MenuView::OnPiggyBank() {
  // Uses the same rule as PiggyBankOpen in the menu rules. When it says no, the tap has no effect,
  // not even a sound.
  if (!PiggyBankOpen(TotalLevel(), DataManager::I().isBuyPiggy(), TestStoreOn())) return;
  Sound(MenuSoundIndex::CLICK);
  Open(DialogIndex::DialogBigBank);
}

void MenuView::OnShowSaleHero() {
  Sound(MenuSoundIndex::CLICK);
  Open(DialogIndex::PackCombo);
}

void MenuView::OnShowStarterPack() {
  Sound(MenuSoundIndex::CLICK);
  // Any value other than 0 under "combo.pack5" ends the tap after its sound; the number matches
  // the 5 passed to the popup below.
  if (engine().store().GetInt("combo.pack5", 0) != 0) return;
  Open(DialogIndex::PackCombo, std::make_shared<PopupComboParams>(5));
  if (DialogBuilt(DialogIndex::PackCombo)) DialogManager::AddOnCloseCallback([this] { OnRefreshObjPack(); });
}

void MenuView::OnShowRemoveAds() {
  Sound(MenuSoundIndex::CLICK);
  Open(DialogIndex::PopupRemoveAds);
  // The pack buttons are refreshed once the popup closes, since a purchase in it can change which
  // of them belong on the menu.
  if (DialogBuilt(DialogIndex::PopupRemoveAds)) DialogManager::AddOnCloseCallback([this] { OnRefreshObjPack(); });
}

void MenuView::OnAdsAchievement() {
  Sound(MenuSoundIndex::CLICK);
  Open(DialogIndex::AchievementDialog);
}

void MenuView::OnNoelGift() {
  Sound(MenuSoundIndex::CLICK);
  Open(DialogIndex::OnlineAndFreeDialog);
}

void MenuView::OnDailyLoginReward() { OpenDailyGift(false); }

// With byItself true, a missing popup is only logged; the button passes false, so the player gets
// the message.
void MenuView::OpenDailyGift(bool byItself) {
  Open(DialogIndex::OnlineAndFreeDialog, std::make_shared<OnlineParams>(OnlineParams::DAILY), byItself);
}

// The day's quests stand over the menu as a panel of their own, which closes itself.
void MenuView::OnDailyMission() {
  Sound(MenuSoundIndex::CLICK);
  // Shown through event_kit and not DialogManager, so the false it returns takes the place of the
  // DialogBuilt check.
  if (!event_kit::ShowPanel("QuestsDialog")) SayNotYet("QuestsDialog");
}

}  // namespace skyrend
