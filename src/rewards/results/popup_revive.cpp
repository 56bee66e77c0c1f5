/*
 * Runs the timed offer to revive. OnShow stops game time and resets the countdown, StartOffer
 * wires the choices and holds back the refusal, and Update counts down on unscaled time. Each
 * choice ends in Revive or GiveUp, which switch the node off, and OnDisable then lets time run
 * again. isPause both stops the countdown and marks the offer as answered, so every handler tests
 * it before acting.
 */
#include "rewards/results/popup_revive.h"

#include <cmath>

#include <fmt/format.h>

#include "core/data/data_manager.h"
#include "core/tables/mission_tables.h"
#include "engine/canvas/clip_animation.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "fight/battle/in_game_manager.h"
#include "rewards/results/result_services.h"
#include "rewards/results/win_rules.h"
#include "ui/views/layout_template.h"

namespace skyrend {

namespace {

constexpr const char* kPlacement = "PopupRevive";
// For the first three of the ten seconds the refusal is hidden, which leaves about seven to press
// it.
constexpr double kGiveUpHiddenSeconds = 3;

}  // namespace

void PopupRevive::Bind() {
  imgProgress = layout->Bind<engine::Image>("imgProgress");
  for (auto [ref, name] : {std::pair{&btnNoThank, "btnNoThank"},
                           {&btnReviveGem, "btnReviveGem"},
                           {&btnFreeRevival, "btnFreeRevival"},
                           {&objNormal, "objNormal"}})
    *ref = layout->BindNode(name);
  for (auto [ref, name] : {std::pair{&txtGem, "txtGem"},
                           {&txtFreeRevival, "txtFreeRevival"},
                           {&txtDesc, "txtDesc"},
                           {&txtTitle, "txtTitle"},
                           {&txtTimer, "txtTimer"}})
    *ref = layout->Bind<engine::Text>(name);
  // The free token is the layout's own binding; the other three are wired when the offer starts.
  if (auto* free = layout->Bind<engine::Button>("btnFreeRevival"))
    connections_.push_back(free->onClick.Connect([this] { OnFreeRevival(); }));
}

InGameManager* PopupRevive::Battle() const { return results::Battle(engine()); }

void PopupRevive::OnShow() {
  // Stops the fight behind the popup. Only OnDisable sets the scale back to 1, so closing must go
  // through switching the node off.
  engine().time().timeScale = 0;
  node().SetActive(true);
  isPause = false;
  timer = kSeconds;
  if (InGameManager* battle = Battle()) battle->isFighting(false);
  if (objNormal) objNormal->SetActive(true);
  const int tokens = DataManager::I().freeRevival();
  if (txtFreeRevival) txtFreeRevival->Set("x" + std::to_string(tokens));
  // Either the free token or the gem price is on offer, never both: gems come up once the tokens
  // are used up.
  if (btnFreeRevival) btnFreeRevival->SetActive(tokens > 0);
  if (btnReviveGem) btnReviveGem->SetActive(tokens <= 0);
  const std::string percent = RevivePercent(results::TalentValue(ETalent::RECOVER)) + "%";
  if (txtDesc) txtDesc->Set(fmt::format(fmt::runtime(results::Text(engine(), "Other.ReviveWith")), percent));
  if (txtTitle) txtTitle->Set(results::Text(engine(), "Other.Revive"));
  if (auto* anim = layout->Bind<engine::ClipAnimation>("revive")) anim->Play("Show");
  StartRoutine(StartOffer());
}

engine::Routine PopupRevive::StartOffer() {
  // x feeds green and blue: with 99 gems the price turns red (1, 0, 0), with 100 it stays white
  // (1, 1, 1).
  const float x = DataManager::I().diamond() < kGemPrice ? 0.f : 1.f;
  if (txtGem) txtGem->color = {1, x, x, 1};
  // The popup can open more than once, but the buttons are wired only the first time; otherwise
  // each opening would add another handler to them.
  if (!isInit) {
    const std::pair<const char*, void (PopupRevive::*)()> choices[] = {{"btnReviveGem", &PopupRevive::OnReviveGem},
                                                                       {"btnRevive", &PopupRevive::OnReviveVideo},
                                                                       {"btnNoThank", &PopupRevive::OnNoThank}};
    for (auto [name, handler] : choices)
      if (auto* button = layout->Bind<engine::Button>(name))
        connections_.push_back(button->onClick.Connect([this, handler] { (this->*handler)(); }));
  }
  if (btnNoThank) btnNoThank->SetActive(false);
  if (imgProgress) imgProgress->fillAmount = 1;
  isInit = true;
  // This must wait in real time: at time scale 0 a wait on game time would not end.
  co_await engine::RealSeconds(kGiveUpHiddenSeconds);
  if (btnNoThank) btnNoThank->SetActive(true);
}

void PopupRevive::Update() {
  if (!isInit || isPause) return;
  timer -= engine().time().unscaledDeltaTime;
  if (imgProgress) imgProgress->fillAmount = std::max(0.f, timer / kSeconds);
  // Rounding up keeps 1 on show until the time is really over: 9.2 seconds left reads 10 with the
  // bar at 0.92, and 0.3 reads 1.
  if (txtTimer) txtTimer->Set(std::to_string(static_cast<int>(std::ceil(std::max(0.f, timer)))));
  if (timer > 0) return;
  // Set before giving up, so that a late press finds the offer already answered.
  isPause = true;
  GiveUp();
}

void PopupRevive::OnFreeRevival() {
  results::Click();
  // The count is checked again at the press, whatever the button showed, and the offer is closed
  // before the token is spent, so one opening spends at most one.
  if (isPause || DataManager::I().freeRevival() <= 0) return;
  isPause = true;
  DataManager::I().SpendFreeRevival(kPlacement);
  Revive();
}

void PopupRevive::OnReviveGem() {
  results::Click();
  // Too few gems leaves the offer open and the countdown running, so a token or a video can still
  // be chosen.
  if (isPause || DataManager::I().diamond() < kGemPrice) return;
  isPause = true;
  DataManager::I().SpendDiamond(kGemPrice, kPlacement);
  Revive();
}

// The countdown holds while the video plays; a video that earns nothing lets it go on from where it stopped.
void PopupRevive::OnReviveVideo() {
  if (isPause) return;
  isPause = true;
  results::Click();
  // The video may outlast the popup, so the callback holds a Ref and stops when the popup is gone.
  engine::Ref<PopupRevive> self(this);
  results::ShowRewardedVideo(kPlacement, [self](bool rewarded) {
    if (!self) return;
    if (rewarded)
      self->Revive();
    else
      self->isPause = false;
  });
}

void PopupRevive::OnNoThank() {
  if (isPause) return;
  isPause = true;
  results::Click();
  GiveUp();
}

// The shared end of the token, gem and video paths, reached once the price is paid. It also counts
// one revive towards the daily mission.
void PopupRevive::Revive() {
  node().SetActive(false);
  DataManager::I().UpdateDailyMission(static_cast<int>(ConfigDailyMissionRecord::TypeMission::REVIVE), 1);
  if (InGameManager* battle = Battle()) battle->Reborn();
}

void PopupRevive::GiveUp() {
  // Reached by refusal or by the countdown; the battle then ends as a loss.
  node().SetActive(false);
  if (InGameManager* battle = Battle()) battle->EndBattle(false);
}

// Tied to the node being switched off rather than to the buttons, so time also resumes when
// something else hides the popup.
void PopupRevive::OnDisable() { engine().time().timeScale = 1; }

namespace {
const engine::TemplateRegistrar registrar("ui/Popup/PopupRevive", [](engine::Engine& engine) {
  return BuildFromLayout<PopupRevive>(engine, "PopupRevive");
});
}  // namespace

}  // namespace skyrend
