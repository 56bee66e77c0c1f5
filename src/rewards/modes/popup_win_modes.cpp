/*
 * Drives the win screens of PvP, boss mode and the tournament. The first two share a set of reward
 * rows: Show resets them through Open, reveals ticket or gem rows that claim themselves after a
 * short delay, and offers coins that are paid only after a rewarded video. The tournament popup
 * pays its reward as soon as it appears and pays the same amount again after a video. Amounts wait
 * in members until the claims read them, so they must be set before a claim is scheduled. Leaving
 * clears to a menu view first and then changes the battle scene.
 */
#include "rewards/modes/popup_win_modes.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/ladder/leader_board_manager.h"
#include "core/match/game_manager.h"
#include "core/services/analytics_manager.h"
#include "core/tables/mission_tables.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "fight/battle/in_game_manager.h"
#include "fight/fighter/base_character.h"
#include "rewards/results/result_services.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/modes/mode_kit.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/layout_template.h"
#include "ui/views/view_manager.h"

namespace skyrend {
namespace {

constexpr float kClaimDelay = 0.2f;
constexpr float kNoThanksDelay = 1;
// Offered after a PvP win whose reward list holds no positive coin amount.
constexpr int kCoinsWithoutReward = 2000;

engine::Text* TextOf(engine::Layout& layout, const char* name) { return modes::Find<engine::Text>(layout, name); }

}  // namespace

// --- The shared rows ---

void WinRowsPopup::Bind() {
  if (!layout) return;
  objTicket = layout->BindNode("objTicket");
  objGem = layout->BindNode("objGem");
  objCoin = layout->BindNode("objCoin");
  objGetCoin = layout->BindNode("objGetCoin");
  objNothank = layout->BindNode("objNothank");
  objGroupButton = layout->BindNode("objGroupButton");
  txtTicket = TextOf(*layout, "txtTicket");
  txtGem = TextOf(*layout, "txtGem");
  txtCoin = TextOf(*layout, "txtCoin");
  txtGetCoin = TextOf(*layout, "txtGetCoin");
  txtPVPPoin = TextOf(*layout, "txtPVPPoin");
  modes::OnButton(
      *layout, "objGetCoin", [this] { OnGetCoin(); }, clicks_);
  modes::OnButton(
      *layout, "objNothank", [this] { modes::Click(), OnNothank(); }, clicks_);
  modes::OnButton(
      *layout, "objGroupButton", [this] { OnHome(); }, clicks_);
}

// Returns the popup to its starting state, so it must run before ShowRow: called afterwards, it
// would hide the rows again. The coin button is visible from the start, while the button to
// decline waits for the timer in OfferCoins.
void WinRowsPopup::Open() {
  node().SetActive(true);
  node().SetAsLastSibling();
  for (engine::Node* row : {objTicket.get(), objGem.get(), objCoin.get(), objNothank.get(), objGroupButton.get()})
    row->SetActive(false);
  objGetCoin->SetActive(true);
  AudioManager::I().StopMusic();
  AudioManager::I().PlaySound(MenuSoundIndex::POPUP_WIN);
  modes::PopIn(layout->FindNode("card"));
  engine::CanvasOf(engine()).Refresh();  // the pieces fly from the rows, which a fresh screen has not placed yet
}

// Without a row or its rectangle the pieces start from the middle of the canvas, for example (960,
// 540) on one of 1920 by 1080.
engine::Vec2 WinRowsPopup::From(engine::Node* row) const {
  auto* rect = row ? row->Get<engine::RectTransform>() : nullptr;
  return rect ? rect->worldRect().Center() : engine::CanvasOf(engine()).size() * 0.5f;
}

// The claim string serves as the timer's name and also picks the reward: "ClaimTicket" pays
// tickets and anything else pays gems. The value given here is only displayed; the claim pays from
// _ticket or _gem, which the caller must already have set.
void WinRowsPopup::ShowRow(engine::Node* row, engine::Text* text, int value, const char* claim) {
  row->SetActive(true);
  modes::PopIn(row, 0.1f);
  text->Set("x" + std::to_string(value));
  // An owned copy, because the delayed call runs after this method has returned.
  const std::string step = claim;
  Invoke(step, kClaimDelay, [this, step] { step == "ClaimTicket" ? ClaimTicket() : ClaimGem(); });
}

// Nothing is paid here. The amount is kept in _coin for ClaimCoin, and the timer's name is what
// OnGetCoin uses to cancel it.
void WinRowsPopup::OfferCoins(int coins) {
  _coin = coins;
  txtCoin->Set("x" + std::to_string(coins));
  txtGetCoin->Set("+" + std::to_string(coins));
  Invoke("ActiveNothank", kNoThanksDelay, [this] { ActiveNothank(); });
}

void WinRowsPopup::ActiveNothank() { objNothank->SetActive(true), modes::PopIn(objNothank.get()); }

void WinRowsPopup::ClaimTicket() {
  DialogManager& dialogs = DialogManager::I();
  dialogs.OnClaimTicketSpin(_ticket, Placement(), From(objTicket.get()), dialogs.vtTargetTicketSpin);
}

void WinRowsPopup::ClaimGem() {
  DialogManager& dialogs = DialogManager::I();
  dialogs.OnClaimDiamond(_gem, Placement(), From(objGem.get()), dialogs.vtTargetDiamond);
}

void WinRowsPopup::ClaimCoin() {
  DialogManager& dialogs = DialogManager::I();
  dialogs.OnClaimCoin(_coin, Placement(), From(objCoin.get()), dialogs.vtTargetCoin);
}

// The coins are paid only for a video watched to its end; declining leaves them unpaid.
void WinRowsPopup::OnGetCoin() {
  modes::Click();
  // The popup may be gone by the time the video answers, so the callback tests this reference
  // before touching anything.
  engine::Ref<WinRowsPopup> self = this;
  results::ShowRewardedVideo("X2_Win_3vs3", [self](bool rewarded) {
    // An unfinished video changes nothing, which leaves the coin button up for another try.
    if (!rewarded || !self) return;
    self->objCoin->SetActive(true);
    // A video answered before the timer fires would otherwise let the decline button reappear
    // after OnNothank has hidden it.
    self->CancelInvoke("ActiveNothank");
    self->Invoke("ClaimCoin", kClaimDelay, [self] {
      if (self) self->ClaimCoin();
    });
    // Shares the declining path to swap the offer for the home button; the coin row shown above
    // stays visible.
    self->OnNothank();
  });
}

void WinRowsPopup::OnNothank() {
  objNothank->SetActive(false);
  objGetCoin->SetActive(false);
  objGroupButton->SetActive(true);
  modes::PopIn(objGroupButton.get());
}

// --- PvP ---

void PopupWinPVP::Show() {
  Open();
  InGameManager* battle = results::Battle(engine());
  BaseCharacter* human = battle ? battle->Player() : nullptr;
  // With no battle or player the reward is worked out from zero time and zero health, against a
  // maximum of 1 rather than 0.
  PVPReward reward = GameManager::I().GetPvpWinReward(battle ? battle->fightTime : 0, human ? human->HP() : 0,
                                                      human ? human->MaxHP() : 1);
  txtPVPPoin->node().SetActive(true);
  txtPVPPoin->Set(modes::Format(modes::Loc("Pvp.WinPoints"), {std::to_string(reward.pvpWinScore)}));
  // The score is added as part of showing the popup, so each call to Show adds it once more.
  FLeaderBoardManager::I().AddPlayerScore(reward.pvpWinScore);
  // Takes the first entry of the type and does not add up duplicates: gem entries of 5 and 10 give
  // 5. A type that is absent gives 0, which keeps its row hidden.
  auto value = [&reward](CurrencyType type) {
    for (const auto& item : reward.listRewards)
      if (item.rewardType == type) return item.value;
    return 0;
  };
  // The assignment inside the condition fills the member the delayed claim will read, even when
  // the amount is too small to show a row.
  if ((_ticket = value(CurrencyType::TICKET_SPIN)) >= 1)
    ShowRow(objTicket.get(), txtTicket.get(), _ticket, "ClaimTicket");
  if ((_gem = value(CurrencyType::GEM)) >= 1) ShowRow(objGem.get(), txtGem.get(), _gem, "ClaimGem");
  int coins = value(CurrencyType::ZENIE);
  OfferCoins(coins > 0 ? coins : kCoinsWithoutReward);
}

void PopupWinPVP::OnHome() {
  modes::Click();
  results::ShowInterstitial("PopupWinPvP");
  GameManager::I().ClearToMenu(ViewIndex::PvpView, nullptr);
  if (InGameManager* battle = results::Battle(engine())) battle->ChangeScene();
  Off();
}

// --- Boss mode ---

void PopupWinBossMode::Show() {
  GameManager& game = GameManager::I();
  DataManager& data = DataManager::I();
  const int boss = game.MapSelected(), dif = game.dif();
  if (AnalyticsManager* analytics = AnalyticsManager::instance()) analytics->winrate_bossmode(boss, dif);
  Open();
  txtPVPPoin->node().SetActive(false);
  data.AddAchievementProgress(std::string(MissionName(ConfigDailyMissionRecord::TypeMission::PLAY_MODE_BOSS)), 1);
  // Completion is stored per boss and difficulty. The first win of a pair marks it and pays
  // tickets; later wins of the same pair pay gems, if the boss has any to give. Beating the same
  // boss on another difficulty therefore counts as a first win again.
  if (data.GetCompletedBossMode(boss, dif)) {
    if ((_gem = game.GetGem3vs3Reward(boss)) > 0) ShowRow(objGem.get(), txtGem.get(), _gem, "ClaimGem");
  } else {
    data.SetCompletedBossMode(boss, dif);
    _ticket = game.GetTicketBossModeReward(boss);
    ShowRow(objTicket.get(), txtTicket.get(), _ticket, "ClaimTicket");
  }
  // The offer grows by 1000 a boss, counted from zero: boss 0 offers 1000 and boss 4 offers 5000.
  OfferCoins(1000 * boss + 1000);
}

// Home leaves the battle for the mode screen, the way the other result screens leave it.
void PopupWinBossMode::OnHome() {
  modes::Choose();
  GameManager::I().ClearToMenu(ViewIndex::SelectModeView, nullptr);
  if (InGameManager* battle = results::Battle(engine())) battle->ChangeScene();
  Off();
}

// --- Tournament ---

int PopupWinTournament::RoundIndex(int roundCurrent) { return std::clamp(roundCurrent - 1, 0, 3); }

void PopupWinTournament::Bind() {
  if (!layout) return;
  txtCoinReward = TextOf(*layout, "txtCoinReward");
  imgCoin = layout->BindNode("imgCoin");
  objX2 = layout->BindNode("objX2");
  objNOThank = layout->BindNode("objNOThank");
  objNext = layout->BindNode("objNext");
  modes::OnButton(
      *layout, "objX2", [this] { OnX2(); }, clicks_);
  // Giving up the video goes on exactly as the next button does.
  modes::OnButton(
      *layout, "objNOThank", [this] { OnNext(); }, clicks_);
  modes::OnButton(
      *layout, "objNext", [this] { OnNext(); }, clicks_);
}

engine::Vec2 PopupWinTournament::From() const {
  auto* rect = imgCoin->Get<engine::RectTransform>();
  return rect ? rect->worldRect().Center() : engine::CanvasOf(engine()).size() * 0.5f;
}

void PopupWinTournament::Show() {
  results::ShowInterstitial("PopupWinTournament");
  node().SetActive(true);
  node().SetAsLastSibling();
  // Drops timers left from an earlier showing, so that an old one cannot bring up the decline
  // button ahead of time.
  CancelInvoke();
  objX2->SetActive(true);
  objNOThank->SetActive(false);
  objNext->SetActive(false);
  AudioManager::I().PlaySound(MenuSoundIndex::POPUP_WIN);
  modes::PopIn(layout->FindNode("card"));
  // From reads the coin image's rectangle a few lines below, so the newly shown popup has to be
  // placed first.
  engine::CanvasOf(engine()).Refresh();
  // RoundIndex takes one off the round and holds the result within 0 to 3: round 1 reads entry 0,
  // round 3 reads entry 2, and round 0 or round 6 falls back to the first or last entry.
  coinReward = rewards[RoundIndex(DataManager::I().tournamentData.roundCurrent)];
  // The plain reward is claimed before any button is pressed, so declining the video or going on
  // costs the player nothing already won.
  if (coinReward > 0)
    DialogManager::I().OnClaimDiamond(coinReward, "PopupWin", From(), DialogManager::I().vtTargetDiamond);
  ShowReward();
  Invoke("ShowNoThank", 2, [this] { objNOThank->SetActive(true), modes::PopIn(objNOThank.get()); });
}

void PopupWinTournament::ShowReward() { txtCoinReward->Set(std::to_string(coinReward)); }

void PopupWinTournament::OnX2() {
  modes::Click();
  engine::Ref<PopupWinTournament> self = this;
  results::ShowRewardedVideo("X2_Win", [self](bool rewarded) {
    if (!rewarded || !self) return;
    // Only the second half is paid here, since Show has paid the first. With a reward of 50, this
    // claims another 50 and the label then reads 100. Doubling before the claim would pay 150 in
    // total.
    if (self->coinReward > 0)
      DialogManager::I().OnClaimDiamond(self->coinReward, "PopupWin_Tournament", self->From(),
                                        DialogManager::I().vtTargetDiamond);
    self->coinReward *= 2;
    self->ShowReward();
    // Stops a pending ShowNoThank, which would otherwise put the decline button beside the next
    // button.
    self->CancelInvoke();
    self->objX2->SetActive(false);
    self->objNOThank->SetActive(false);
    self->objNext->SetActive(true);
  });
}

// Pays nothing, as the claims were made in Show and OnX2. It only tells the tournament view that
// the match was won and leaves the battle.
void PopupWinTournament::OnNext() {
  modes::Click();
  auto params = std::make_shared<TournamentViewParams>();
  params->isWin = true;
  node().SetActive(false);
  GameManager::I().ClearToMenu(ViewIndex::TournamentView, params);
  if (InGameManager* battle = results::Battle(engine())) battle->ChangeScene();
}

namespace {

// Works for any component with a layout member and a Bind method. The node's name and the layout's
// name are separate so that two popups can share one layout.
template <class C>
std::unique_ptr<engine::Node> BuildPopup(engine::Engine& engine, const char* name, const char* layoutName) {
  auto root = std::make_unique<engine::Node>(name);
  root->Add<engine::RectTransform>().Stretch();
  C& popup = root->Add<C>();
  // Must precede Bind, which returns at once without a layout and would leave the widgets unbound
  // and the buttons dead.
  popup.layout = engine::Layout::Load(engine, layoutName, *root);
  popup.Bind();
  return root;
}

const engine::TemplateRegistrar pvp("ui/Popup/PopupWinPVP", [](engine::Engine& engine) {
  return BuildPopup<PopupWinPVP>(engine, "PopupWinPVP", "PopupWinPVP");
});
// The boss win wears the PvP win's layout; its points line stays hidden.
const engine::TemplateRegistrar boss("ui/Popup/PopupWinBossMode", [](engine::Engine& engine) {
  return BuildPopup<PopupWinBossMode>(engine, "PopupWinBossMode", "PopupWinPVP");
});
const engine::TemplateRegistrar tournament("ui/Popup/PopupWinTournament", [](engine::Engine& engine) {
  return BuildPopup<PopupWinTournament>(engine, "PopupWinTournament", "PopupWinTournament");
});

}  // namespace

}  // namespace skyrend
