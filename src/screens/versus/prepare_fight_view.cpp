#include "screens/versus/prepare_fight_view.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/match/game_manager.h"
#include "core/scenes/loading_screens.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "screens/campaign/fighter_pictures.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/layout_template.h"
#include "ui/views/view_manager.h"
#include "ui/widgets/menu_widgets.h"

namespace skyrend {
namespace {

constexpr float kSlideFrom = 900;

engine::RectTransform* RectOf(engine::Node* node) { return node ? node->Get<engine::RectTransform>() : nullptr; }

}  // namespace

void PrepareFightView::Bind() {
  if (!layout) return;
  for (int k = 0; k < 3; ++k) {
    heroUI[k] = layout->Bind<engine::Image>(fmt::format("hero{}", k));
    p2Image[k] = layout->Bind<engine::Image>(fmt::format("foe{}", k));
    heroNames[k] = layout->Bind<engine::Text>(fmt::format("txtHero{}", k));
    foeNames[k] = layout->Bind<engine::Text>(fmt::format("txtFoe{}", k));
  }
  bossSkeleton = layout->BindNode("boss");
  objVS = layout->BindNode("vs");
  tfP1 = layout->BindNode("team");
  tfP2 = layout->BindNode("foes");
  if (auto* text = layout->Bind<engine::Text>("txtBoss"))
    localizeMonos.push_back({text, "Campaign.BossFight", LocalizeMono::TypeText::ABC, true});
}

void PrepareFightView::Setup(const ViewParams* params) {
  View::Setup(params);
  GameManager& match = GameManager::I();
  isBoss = match.isLevelBoss(match.LevelSelected());
  const bool pvp = match.gameMode == GameMode::PVP;
  ShowSide(heroUI, heroNames, {match.player(), pvp ? -1 : match.player2(), pvp ? -1 : match.player3()}, true);
  ShowSide(p2Image, foeNames, {match.npc(), pvp ? -1 : match.npc2, pvp ? -1 : match.npc3}, false);
  if (bossSkeleton) bossSkeleton->SetActive(false);
}

void PrepareFightView::ShowSide(std::array<engine::Ref<engine::Image>, 3>& portraits,
                                std::array<engine::Ref<engine::Text>, 3>& names, const std::array<int, 3>& ids,
                                bool heroes) {
  for (int k = 0; k < 3; ++k) {
    const bool shown = ids[k] >= 0;
    if (engine::Node* slot = portraits[k] ? portraits[k]->node().parent() : nullptr) slot->SetActive(shown);
    if (!shown) continue;
    if (portraits[k])
      portraits[k]->SetSprite(heroes ? fighter_pictures::HeroPortrait(engine(), ids[k])
                                     : fighter_pictures::OpponentPortrait(engine(), ids[k]));
    if (names[k]) names[k]->Set(heroes ? fighter_pictures::HeroName(ids[k]) : fighter_pictures::OpponentName(ids[k]));
  }
}

bool PrepareFightView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
  return true;
}

void PrepareFightView::WalkedIn() {
  View::WalkedIn();
  GameManager& match = GameManager::I();
  isBoss = match.isLevelBoss(match.LevelSelected());
  entered_ = false;
  UI2DManager::I().PlayVS();
  AudioManager::I().PlayMusic(MusicIndex::PREPARE);
  LoadUIView::I().EndLoadView();
  if (objVS) objVS->SetActive(!isBoss);
  PlayEntrance();
  StopRoutine(intro_);
  intro_ = StartRoutine(Intro());
}

void PrepareFightView::WalkedOut() {
  View::WalkedOut();
  StopRoutine(intro_);
  AudioManager::I().StopMusic();
  if (bossSkeleton) bossSkeleton->SetActive(false);
}

engine::Routine PrepareFightView::Intro() {
  co_await engine::Seconds(kFirstWait);
  if (bossSkeleton) bossSkeleton->SetActive(isBoss);
  if (isBoss) PlayBossEntrance();
  co_await engine::Seconds(kIntroWait);
  EnterBattle();
}

// The battle scene runs with no menu screen over it.
void PrepareFightView::EnterBattle() {
  entered_ = true;
  if (!GlobalGUI::Exists() || !GlobalGUI::I().loadBattle) return;
  GlobalGUI::I().loadBattle->EnterBattle([] { ViewManager::SwitchView(ViewIndex::EmptyView); });
}

// Both teams sweep in from their own edges, one member after the other, and the "VS" lands between them.
void PrepareFightView::PlayEntrance() {
  auto& tweens = engine::Tweens::In(engine());
  for (auto& tween : tweens_) tween.Kill();
  tweens_.clear();
  const std::pair<engine::Node*, float> sides[] = {{tfP1.get(), -kSlideFrom}, {tfP2.get(), kSlideFrom}};
  for (auto [side, from] : sides) {
    engine::RectTransform* rect = RectOf(side);
    if (!rect) continue;
    const float delay = from < 0 ? 0 : 0.12f;
    tweens_.push_back(tweens.To(*this, from, 0.f, 0.5f, [rect](float x) { rect->anchoredPosition.x = x; })
                          .SetEase(engine::Ease::OutCubic)
                          .SetDelay(delay));
  }
  if (objVS) {
    objVS->scale = {3, 3};
    tweens_.push_back(tweens.Scale(*objVS, {1, 1}, 0.35f).SetEase(engine::Ease::OutBack).SetDelay(0.45f));
  }
}

void PrepareFightView::PlayBossEntrance() {
  if (!bossSkeleton) return;
  auto& tweens = engine::Tweens::In(engine());
  bossSkeleton->scale = {0.2f, 0.2f};
  tweens_.push_back(tweens.Scale(*bossSkeleton, {1, 1}, 0.5f).SetEase(engine::Ease::OutBack));
  tweens_.push_back(tweens.Shake(*bossSkeleton, 10, 0.6f).SetDelay(0.5f));
}

namespace {

const engine::TemplateRegistrar prepareFight("ui/View/PrepareFightView", [](engine::Engine& engine) {
  return BuildFromLayout<PrepareFightView>(engine, "PrepareFightView");
});

}  // namespace

}  // namespace skyrend
