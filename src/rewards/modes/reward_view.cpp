/*
 * Decides what a finished fight shows and pays. Setup reads the outcome from GameManager, works
 * out coins and bonus, and picks the won or the lost layout, which set the buttons for that case.
 * The amounts are only held in reward and bonus: X2 may raise them, and OnClaim adds them to the
 * balance when the player leaves by menu, continue or rematch. Those three exits share the
 * changeScene latch, so the payout happens once per opening. The two revive paths claim nothing
 * and put the player back into the same battle.
 */
#include "rewards/modes/reward_view.h"

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "engine/engine.h"
#include "engine/templates/templates.h"
#include "fight/battle/in_game_manager.h"
#include "fight/fighter/fight_context.h"
#include "fight/hud/in_game_gui.h"
#include "rewards/results/result_services.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/modes/mode_kit.h"
#include "ui/views/layout_template.h"
#include "ui/views/view_manager.h"

namespace skyrend {
namespace {

constexpr int kReviveGems = 200;
constexpr int kPerfectBonus = 5;
// The rating prompt is tried while the saved counter is 0 to 11, at multiples of three: 0, 3, 6
// and 9. The win that raises it to 12 ends the series for good.
constexpr int kLastRatingCounter = 11;

InGameManager* Battle() { return results::Battle(engine::Engine::Current()); }

}  // namespace

void RewardView::Bind() {
  if (!layout) return;
  for (auto [field, name] : {std::pair{&imgWin, "imgWin"},
                             {&imgLose, "imgLose"},
                             {&BTN_MAIN_MENU, "BTN_MAIN_MENU"},
                             {&BTN_REBORN, "BTN_REBORN"},
                             {&BTN_REBORN_DIAMOND, "BTN_REBORN_DIAMOND"},
                             {&BTN_CONTINUE, "BTN_CONTINUE"},
                             {&BTN_REMATCH, "BTN_REMATCH"},
                             {&BTN_X2, "BTN_X2"}})
    *field = layout->BindNode(name);
  // The video button is bound a second time as an image, because OnAdsRefresh greys the picture
  // while the node itself is shown or hidden.
  imgRebornVideo = modes::Find<engine::Image>(*layout, "BTN_REBORN");
  for (auto [field, name] : {std::pair{&txtCoin, "txtCoin"},
                             {&txtGem, "txtGem"},
                             {&LBL_REWARD, "LBL_REWARD"},
                             {&LBL_BONUS, "LBL_BONUS"},
                             {&txtX2, "txtX2"},
                             {&txtTitle, "txtTitle"}})
    *field = layout->Bind<engine::Text>(name);
  modes::OnButton(
      *layout, "BTN_MAIN_MENU", [this] { OnMainMenu(); }, clicks_);
  modes::OnButton(
      *layout, "BTN_REBORN", [this] { OnReborn(); }, clicks_);
  modes::OnButton(
      *layout, "BTN_REBORN_DIAMOND", [this] { OnRebornDiamond(); }, clicks_);
  modes::OnButton(
      *layout, "BTN_CONTINUE", [this] { OnContinue(); }, clicks_);
  modes::OnButton(
      *layout, "BTN_REMATCH", [this] { OnReplay(); }, clicks_);
  modes::OnButton(
      *layout, "BTN_X2", [this] { X2(); }, clicks_);
}

void RewardView::Setup(const ViewParams* params) {
  View::Setup(params);
  if (InGameManager* battle = Battle(); battle && battle->gui) battle->gui->HideAll();
  // The latch is cleared at each opening; left set from the previous result, it would make the
  // menu, continue and rematch buttons do nothing.
  changeScene = false;
  GameManager& game = GameManager::I();
  DataManager& data = DataManager::I();
  won_ = game.isWin;
  // The gold buff doubles the coins and the bonus alike: a perfect win's 5 becomes 10.
  const int doubled = data.saveData.buffgold ? 2 : 1;
  reward = game.GetZenieReward() * doubled;
  if (won_) {
    if (data.saveData.ratingCounter <= kLastRatingCounter) {
      // The test uses the counter before it is raised, so the first counted win, at 0, already
      // prompts. The new value is saved at once.
      if (data.saveData.ratingCounter % 3 == 0) DialogManager::Show(DialogIndex::RatingDialog);
      ++data.saveData.ratingCounter;
      data.SaveGameData();
    }
    // A win takes its bonus from the perfect flag alone; totalBonus counts only when the fight was
    // not won.
    bonus = (game.isPrefectWin ? kPerfectBonus : 0) * doubled;
    return ShowWon();
  }
  bonus = game.totalBonus * doubled;
  // A survival run that earned coins gets the winner's layout although won_ stays false, which is
  // why X2 repeats this same test.
  if (game.gameMode == GameMode::SURVIVAL && reward != 0) return ShowWon();
  ShowLost();
}

void RewardView::ShowWon() {
  imgWin->SetActive(true);
  imgLose->SetActive(false);
  txtTitle->Set(modes::Loc("Reward.Win"));
  ShowAmounts();
  for (engine::Node* button : {BTN_MAIN_MENU.get(), BTN_CONTINUE.get(), BTN_X2.get()}) button->SetActive(true);
  for (engine::Node* button : {BTN_REBORN.get(), BTN_REBORN_DIAMOND.get(), BTN_REMATCH.get()}) button->SetActive(false);
  txtX2->Set(modes::Loc("Reward.X2Coin"));
  OnAdsRefresh();
}

void RewardView::ShowLost() {
  imgWin->SetActive(false);
  imgLose->SetActive(true);
  txtTitle->Set(modes::Loc("Reward.Lose"));
  // Clearing both amounts means that leaving after a loss pays 0, unless the X2 video has added
  // bonusWhenLose by then.
  reward = bonus = 0;
  ShowAmounts();
  BTN_MAIN_MENU->SetActive(true);
  InGameManager* battle = Battle();
  // While a revive is left, the two revive buttons take the place of rematch and the bonus video;
  // once RebornCounter reaches sMaxReborn they swap.
  const bool revive = battle && battle->RebornCounter() < FightContext::sMaxReborn;
  BTN_REBORN->SetActive(revive);
  BTN_REBORN_DIAMOND->SetActive(revive);
  BTN_CONTINUE->SetActive(false);
  BTN_REMATCH->SetActive(!revive);
  BTN_X2->SetActive(!revive);
  txtX2->Set(modes::Format(modes::Loc("Reward.GetCoin"), {std::to_string(bonusWhenLose)}));
  OnAdsRefresh();
}

void RewardView::ShowAmounts() {
  LBL_REWARD->Set("x" + std::to_string(reward));
  LBL_BONUS->Set("x" + std::to_string(bonus));
}

void RewardView::OnAdsRefresh() {
  // Grey is only a look here: the button's click handler stays connected whether or not a video is
  // ready.
  if (imgRebornVideo) imgRebornVideo->SetGrey(!results::IsVideoReady());
}

void RewardView::OnItemRefresh() {
  txtCoin->Set(std::to_string(DataManager::I().zeni()));
  txtGem->Set(std::to_string(DataManager::I().diamond()));
}

// The count only keeps its rhythm; no advert is shown by it.
void RewardView::WalkedIn() {
  // From the starting values 2 and 1, the count runs out on the second opening and restarts at 3,
  // runs out on the fifth and restarts at 1, and so on by turns. With adverts unlocked it is not
  // lowered at all.
  if (!DataManager::I().isUnlockAds() && --RewardViewForceShowAds <= 0)
    RewardViewForceShowAds = LastAdsOffset = LastAdsOffset == 1 ? 3 : 1;
  // The balances are filled in by hand first, since the connection made next only reports later
  // changes.
  OnItemRefresh();
  itemChanged_ = DataManager::I().OnItemChange.Connect([this] { OnItemRefresh(); });
  View::WalkedIn();
  AudioManager::I().PlaySound(won_ ? MenuSoundIndex::POPUP_WIN : MenuSoundIndex::POPUP_LOSE);
  modes::PopIn(layout->FindNode("card"));
}

// Ends the balance updates that WalkedIn started, so each opening holds a single connection.
void RewardView::WalkedOut() { itemChanged_.Disconnect(); }

void RewardView::OnClaim() { DataManager::I().AddZeni(reward + bonus, "RewardView"); }

void RewardView::OnRebornDiamond() {
  modes::Click();
  DataManager& data = DataManager::I();
  if (data.diamond() < kReviveGems) {
    DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<MessageDialogParams>(modes::Loc("Reward.NoGems")));
    // The close callback may run after this view is gone, so it holds a Ref and tests it instead
    // of using a bare this.
    engine::Ref<RewardView> self = this;
    DialogManager::AddOnCloseCallback([self] {
      if (self) self->OnShowGemPacks();
    });
    return;
  }
  data.SpendDiamond(kReviveGems, "RewardView");
  ViewManager::SwitchView(ViewIndex::EmptyView);
  if (InGameManager* battle = Battle()) battle->Reborn();
}

void RewardView::OnReborn() {
  modes::Click();
  ViewManager::SwitchView(ViewIndex::EmptyView);
  // The view has already been switched away, so the callback captures nothing of it and looks the
  // battle up again once the video ends.
  results::ShowRewardedVideo("Reborn", [](bool rewarded) {
    if (InGameManager* battle = Battle(); rewarded && battle) battle->Reborn();
  });
}

void RewardView::OnMainMenu() {
  modes::Click();
  if (changeScene) return;
  changeScene = true;
  // The claim comes after the latch is set, so a second press cannot pay the amounts again.
  OnClaim();
  GameManager::I().ClearToMenu();
  if (InGameManager* battle = Battle()) battle->ChangeScene();
}

void RewardView::OnContinue() {
  if (changeScene) return;
  changeScene = true;
  OnClaim();
  GameManager& game = GameManager::I();
  // The tutorial is tested before the mode, so it goes to map selection whatever the mode is. A
  // mode not named below, such as training, keeps the default versus screen.
  ViewIndex next = ViewIndex::VersusView;
  if (game.isTutorial)
    next = ViewIndex::SelectMapView;
  else if (game.gameMode == GameMode::ARCADE || game.gameMode == GameMode::SURVIVAL)
    next = ViewIndex::ArcadeView;
  else if (game.gameMode == GameMode::VERSUS)
    next = ViewIndex::StoryModeView;
  modes::Click();
  game.ClearToMenu(next, nullptr);
  if (InGameManager* battle = Battle()) battle->ChangeScene();
}

void RewardView::OnReplay() {
  modes::Click();
  if (changeScene) return;
  changeScene = true;
  OnClaim();
  GameManager& game = GameManager::I();
  // VERSUS has its own reset; the other modes set up a new match. Either way the match data is
  // ready before the battle changes scene.
  game.gameMode == GameMode::VERSUS ? game.ResetVernusMatch() : game.ResetNewMatch();
  if (InGameManager* battle = Battle()) battle->ChangeScene();
}

void RewardView::X2() {
  modes::Click();
  engine::Ref<RewardView> self = this;
  results::ShowRewardedVideo("X2_Win", [self](bool rewarded) {
    if (!rewarded || !self) return;
    GameManager& game = GameManager::I();
    // Amounts on show are doubled, so 300 coins and a bonus of 10 become 600 and 20. After a plain
    // loss both are 0 and doubling would give nothing, so the fixed 500 is added to the bonus
    // instead. The balance changes only later, in OnClaim.
    if (self->won_ || (game.gameMode == GameMode::SURVIVAL && self->reward != 0))
      self->reward *= 2, self->bonus *= 2;
    else
      self->bonus += self->bonusWhenLose;
    self->ShowAmounts();
    self->BTN_X2->SetActive(false);
  });
}

namespace {

// Registered during static initialization, so the template path can be built without other code
// naming this class.
const engine::TemplateRegistrar rewardView("ui/View/RewardView", [](engine::Engine& engine) {
  return BuildFromLayout<RewardView>(engine, "RewardView");
});

}  // namespace

}  // namespace skyrend
