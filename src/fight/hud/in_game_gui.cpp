/*
 * Turns the end of a fight into a chain of routines. ActEndFight starts one flow per battle, which
 * waits out the camera's look at both fighters, branches on the game mode and finishes in Open or
 * in a scene change. The extras in between are awaited one after another, so the result screen
 * opens only once they have closed. Bind comes first, as it fills the node pointers that the other
 * methods test for null before use. The camera and the random source may stay null: the looks are
 * then only waits, and the draws take fixed results.
 */
#include "fight/hud/in_game_gui.h"

#include "core/match/game_manager.h"
#include "core/match/view_index.h"
#include "core/platform/this_platform.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "fight/battle/battle_services.h"
#include "fight/battle/in_game_manager.h"
#include "fight/camera/camera_fx_handle.h"
#include "fight/fighter/base_character.h"
#include "fight/hud/banner_pop.h"
#include "fight/hud/hub.h"

namespace skyrend {

namespace {

using Mission = BattleServices::Mission;

// A campaign win earns its time star under this many seconds.
constexpr float kTimeStarSeconds = 180;
// The free-spin offer after a campaign loss stops once this many spins are waiting.
constexpr int kMaxWaitingSpins = 4;

constexpr float kWideInset = 50;

constexpr const char* kWin = "ui/Popup/PopupWin";
constexpr const char* kLose = "ui/Popup/PopupLose";
constexpr const char* kWinTournament = "ui/Popup/PopupWinTournament";
constexpr const char* kWinPvp = "ui/Popup/PopupWinPVP";
constexpr const char* kWinBossMode = "ui/Popup/PopupWinBossMode";
constexpr const char* kReward = "RewardView";
constexpr const char* kPause = "PauseView";
constexpr const char* kFreeSpin = "FreeSpinOffer";
constexpr const char* kLuckyCard = "LuckyCard";

}  // namespace

FighterHud* InGameGUI::HubOf(bool humanSide) const { return humanSide ? p1Hub : p2Hub; }

void InGameGUI::Bind(engine::Layout& layout) {
  winImg = layout.FindNode("win");
  loseImg = layout.FindNode("lose");
  fightImg = layout.FindNode("fight");
  koImg = layout.FindNode("ko");
  menuBtn = layout.FindNode("menu");
  pushBtn = layout.FindNode("push");
  tfControl = layout.FindNode("controls");
  tfAllUI = layout.root();
  if (auto* menu = menuBtn ? menuBtn->Get<engine::Button>() : nullptr)
    menuPressed_ = menu->onClick.Connect([this] { OnPause(); });
  // Everything starts hidden; the pop effect below goes to the four banners only, not to the two
  // buttons.
  for (engine::Node* banner : {winImg, loseImg, fightImg, koImg, menuBtn, pushBtn})
    if (banner) banner->SetActive(false);
  for (engine::Node* call : {winImg, loseImg, fightImg, koImg})
    if (call) call->Add<BannerPop>();
  // The strips are not created here: p1Hub and p2Hub must be set before this call, or their side
  // stays unbound.
  if (p1Hub) p1Hub->Bind(layout, "p1");
  if (p2Hub) p2Hub->Bind(layout, "p2");
}

void InGameGUI::Awake() { (void)I(); }

/// A very wide screen has its corners rounded or cut: the controls move 50 units in from each side.
void InGameGUI::Start() {
  if (!ThisPlatform::IsIphoneX()) return;
  auto shift = [](engine::Node* node, float dx) {
    if (auto* rect = node ? node->Get<engine::RectTransform>() : nullptr) rect->anchoredPosition.x += dx;
  };
  // The area narrows by both insets together, 2 * 50 = 100 units. The two control lists must be
  // filled before Start runs, since nothing shifts later additions.
  if (auto* area = tfControl ? tfControl->Get<engine::RectTransform>() : nullptr) area->sizeDelta.x -= 2 * kWideInset;
  for (engine::Node* left : tfControlLeft) shift(left, kWideInset);
  for (engine::Node* right : tfControlRight) shift(right, -kWideInset);
}

bool InGameGUI::isTutorial() const { return manager && manager->context().IsTutorial(); }

void InGameGUI::ExcuteReadyFX() {
  services->PlaySound(MenuSoundIndex::FIGHT);
  if (!fightImg) return;
  fightImg->SetActive(true);
  // The timer holds a Ref rather than the raw node and tests it when it fires, 1.2 seconds later.
  engine::Ref<engine::Node> banner = fightImg;
  Invoke("fightBanner", 1.2, [banner] {
    if (banner) banner->SetActive(false);
  });
}

void InGameGUI::ExcuteWinFX() { StartRoutine(ResultBanner(true)); }

void InGameGUI::ExcuteLoseFX() { StartRoutine(ResultBanner(false)); }

// Counted from the call, KO shows at 1 second and gives way at 3 to the win or lose banner, which
// stays up until HideAll.
engine::Routine InGameGUI::ResultBanner(bool win) {
  co_await engine::Seconds(1);
  services->PlaySound(MenuSoundIndex::KO);
  if (koImg) koImg->SetActive(true);
  co_await engine::Seconds(2);
  if (koImg) koImg->SetActive(false);
  services->PlaySound(win ? MenuSoundIndex::YOU_WIN : MenuSoundIndex::YOU_LOSE);
  if (engine::Node* banner = win ? winImg : loseImg) banner->SetActive(true);
}

void InGameGUI::ShowMenuButton(bool shown) {
  if (menuBtn) menuBtn->SetActive(shown);
}

// While the tutorial drives the HUD, it alone shows and hides it.
void InGameGUI::OnHideUI() {
  // Hiding by scale leaves the node active, so showing it again only has to restore the scale to
  // 1.
  if (tfAllUI && !tutorialDrivesHud()) tfAllUI->scale = {0, 0};
}

void InGameGUI::OnShowUI() {
  if (tfAllUI && !tutorialDrivesHud()) tfAllUI->scale = {1, 1};
}

bool InGameGUI::tutorialDrivesHud() const { return manager && manager->context().tutorialUI; }

void InGameGUI::HideAll() {
  if (winImg) winImg->SetActive(false);
  if (loseImg) loseImg->SetActive(false);
}

void InGameGUI::Update() {
  engine::Input& input = engine().input();
  if (!services || !input.WasBackPressed()) return;
  // A back press that a dialog takes must not also pause the fight, so this test comes before
  // OnPause.
  if (services->DialogTakesBack()) return;
  if (manager && manager->isFighting()) OnPause();
}

void InGameGUI::OnPause() {
  if (isTutorial() || !manager || manager->context().ultraTutorial) return;
  if (manager->context().Mode() != GameMode::PVP) {
    Open(kPause);
    return;
  }
  // The leave-or-stay popup of a PvP fight, which goes on meanwhile; a second press closes it.
  pausePvpOpen_ = !pausePvpOpen_ && !services->IsOpen(kPausePvp);
  if (pausePvpOpen_) services->OpenScreen(kPausePvp);
}

/// A result screen; when none can open, the way back to the menu is all that is left.
void InGameGUI::Open(const std::string& name) {
  // The name is recorded before opening is tried, so resultScreen() gives it even when the screen
  // fails to open.
  resultScreen_ = name;
  // The pause screen is exempt from the fallback: failing to open it must not throw the player out
  // of a running fight.
  if (!services->OpenScreen(name) && name != kPause && manager) manager->ChangeScene();
}

void InGameGUI::ActEndFight(bool isPlayerWin) {
  // Without a manager the flag stays unset, so a later call can still start the flow.
  if (endFlowStarted_ || !manager) return;
  endFlowStarted_ = true;
  startShowDeadOne = false;
  ShowMenuButton(false);
  // The win is cached before the flow starts, ahead of its six seconds of camera looks and any
  // popups.
  if (isPlayerWin && manager->context().Mode() == GameMode::VERSUS) CacheCampaignWin();
  StartRoutine(isPlayerWin ? HumanWinFlow() : ComputerWinFlow());
}

void InGameGUI::CacheCampaignWin() {
  GameManager& game = *manager->context().game;
  BaseCharacter* human = manager->Player();
  WinCache win{.level = game.LevelSelected(), .map = game.MapSelected(), .dif = game.dif(), .isWin = true};
  // The stars stand for winning, for time and for health. A win after 150 seconds with 50 of 100
  // HP earns the first two only, as exactly half is not enough; the tutorial always gets the time
  // star.
  win.isStars = {true, manager->fightTime < kTimeStarSeconds || isTutorial(),
                 human && human->HP() > human->MaxHP() / 2};
  services->CacheLevelWin(win);
  bool first = !services->GetCompletedLevel(win.level, win.dif, win.map);
  // The first three levels of map 1 give no slot: level 3 on map 1 fails both tests, while level 4
  // there or level 1 on map 2 passes.
  if (first && (win.level > 3 || win.map > 1)) services->AddSlotTalentUpgrade();
}

// Takes 2 * 3 = 6 seconds. Both flows pass the loser's side first, so the camera ends on the
// winner. The controls are left at scale zero afterwards.
engine::Routine InGameGUI::CameraLook(bool humanFirst) {
  if (tfControl) tfControl->scale = {0, 0};
  auto show = [this](bool human) {
    if (camera) human ? camera->ShowP1(0, false) : camera->ShowP2(0, false);
  };
  show(humanFirst);
  co_await engine::Seconds(WaitWinCamera);
  show(!humanFirst);
  co_await engine::Seconds(WaitWinCamera);
}

engine::Routine InGameGUI::HumanWinFlow() {
  auto look = CameraLook(false);
  co_await look;
  switch (manager->context().Mode()) {
    case GameMode::VERSUS: {
      auto win = CampaignWin();
      co_await win;
      break;
    }
    case GameMode::TOURNAMENT:
      // The mission counts finished tournament fights, not wins: ComputerWinFlow makes the same
      // call.
      services->CountMission(Mission::TOURNAMENT, true);
      services->TournamentResult(true);
      Open(kWinTournament);
      break;
    case GameMode::PVP:
      services->ShowInterstitial("PVP_Win");
      Open(kWinPvp);
      break;
    case GameMode::BOSSMODE:
      Open(kWinBossMode);
      break;
    case GameMode::ARCADE:
    case GameMode::SURVIVAL:
    case GameMode::TRANING:
      Open(kReward);
      break;
  }
}

// Called on both a win and a loss. Difficulty 0 counts as normal and every other value as hard.
void InGameGUI::CountStory() {
  if (manager->context().game->dif() != 0)
    services->CountMission(Mission::STORY_MODE_HARD, false);
  else
    services->CountMission(Mission::STORY_MODE_NORMAL, true);
}

engine::Routine InGameGUI::CampaignWin() {
  CountStory();
  GameManager& game = *manager->context().game;
  // CacheCampaignWin has already handed this win to the services, so the first-win extras depend
  // on GetCompletedLevel not reporting it yet.
  bool first = !services->GetCompletedLevel(game.LevelSelected(), game.dif(), game.MapSelected());
  if (first && !isTutorial()) {
    services->OpenScreen(kLuckyCard);
    co_await engine::While([this] { return services->IsOpen(kLuckyCard); });
  }
  if (first) {
    // The tutorial gives hero 0. Otherwise a hero is offered only while the total level is at most
    // 3; -1 means no popup, also when no candidate is locked.
    int hero = isTutorial() ? 0 : (game.GetTotalLevel() <= 3 ? GetRandomLockedHero() : -1);
    if (hero >= 0) {
      auto unlock = ShowUnlockPopup(hero, !isTutorial());
      co_await unlock;
    }
  }
  Open(kWin);
}

engine::Routine InGameGUI::ShowUnlockPopup(int idHero, bool isUnlockAds) {
  // The callback shares ownership of the flag, so it can still write to it if this routine is gone
  // by then. The raw pointer below stays valid because the routine holds its own share while
  // waiting.
  auto closed = std::make_shared<bool>(false);
  services->ShowUnlock(idHero, isUnlockAds, [closed] { *closed = true; });
  bool* done = closed.get();
  co_await engine::Until([done] { return *done; });
}

int InGameGUI::GetRandomLockedHero() {
  std::vector<int> locked;
  for (int id : {2, 3})
    if (services->HeroExists(id) && !services->HeroUnlocked(id)) locked.push_back(id);
  if (locked.empty()) return -1;
  // The draw relies on Range leaving out its upper bound: with both heroes locked it must give 0
  // or 1. Without a random source the first locked hero is taken.
  return locked[random ? random->Range(0, static_cast<int>(locked.size())) : 0];
}

engine::Routine InGameGUI::ComputerWinFlow() {
  auto look = CameraLook(true);
  co_await look;
  GameManager& game = *manager->context().game;
  switch (manager->context().Mode()) {
    case GameMode::VERSUS: {
      auto loss = CampaignLoss();
      co_await loss;
      break;
    }
    case GameMode::BOSSMODE:
      Open(kLose);
      break;
    case GameMode::TOURNAMENT: {
      services->CountMission(Mission::TOURNAMENT, true);
      services->TournamentResult(false);
      services->ShowInterstitial("TOURNAMENT");
      auto params = std::make_shared<TournamentViewParams>();
      params->isWin = false;
      // A lost tournament or PvP fight has no result screen. The menu view to land on is set
      // first, then the scene changes.
      game.ClearToMenu(ViewIndex::TournamentView, params);
      manager->ChangeScene();
      break;
    }
    case GameMode::PVP:
      services->ShowInterstitial("PVP");
      game.ClearToMenu(ViewIndex::PvpView, nullptr);
      manager->ChangeScene();
      break;
    case GameMode::ARCADE:
    case GameMode::SURVIVAL:
    case GameMode::TRANING:
      Open(kReward);
      break;
  }
}

/// A lost campaign fight: one time in four (two fair draws), the free-spin offer comes before the lose screen.
engine::Routine InGameGUI::CampaignLoss() {
  CountStory();
  float u1 = random ? random->Value() : 0;
  // The second draw is made only if the first passes: 0.7 then 0.6 allows the offer, while 0.3
  // ends it after one draw. Without a random source both values are 0 and no offer comes.
  float u2 = u1 > 0.5f && random ? random->Value() : 0;
  bool offer = u1 > 0.5f && u2 >= 0.5f && !isTutorial() && services->RemainingFreeSpin() <= kMaxWaitingSpins;
  if (offer) {
    services->OpenScreen(kFreeSpin);
    co_await engine::While([this] { return services->IsOpen(kFreeSpin); });
  }
  Open(kLose);
}

void InGameGUI::ActShowNewEnemy() {
  // Cleared before the routine starts, or a value left from an earlier fall would end its wait at
  // once.
  startShowDeadOne = false;
  StartRoutine(NewEnemy());
}

engine::Routine InGameGUI::NewEnemy() {
  if (camera) camera->ShowP2(0, false);
  // The new enemy is made one second after startShowDeadOne turns true. ActEndFight clears the
  // flag, so a routine still waiting here is not released by it.
  co_await engine::Until([this] { return startShowDeadOne; });
  co_await engine::Seconds(1);
  if (manager) manager->CreateNewNpcEnemy();
}

}  // namespace skyrend
