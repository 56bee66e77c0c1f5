/*
 * Drives the versus screen from widget binding to the start of the battle. Bind collects the
 * widgets by name, and Setup fills three slots a side from the ids held by GameManager, creating
 * the figures on its first run. WalkedIn then plays the entrance and starts the Intro routine,
 * which brings up the boss banner when the level has one and ends in EnterBattle. WalkedOut stops
 * that routine, so a screen left early starts no battle. The routine id and the tweens are kept as
 * members so that a later showing can cancel what an earlier one began.
 */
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

// Distance in canvas units from which a team slides in; the player's team uses it negated, to
// start on the other side.
constexpr float kSlideFrom = 900;
// The leaders stand in front, their reserves smaller behind them.
constexpr float kLeaderScale = 1.5f, kReserveScale = 0.75f;
constexpr float kBossGrowth = 1.12f;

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

// The figures are made once the screen stands in the scene, where their rigs can be loaded.
void PrepareFightView::BuildOnce() {
  // Setup calls this on each showing, and the flag keeps later calls from adding a second set of
  // components to the same nodes.
  if (built_ || !layout) return;
  built_ = true;
  for (int k = 0; k < 3; ++k) {
    const float scale = k == 0 ? kLeaderScale : kReserveScale;
    if (engine::Node* hero = layout->FindNode(fmt::format("heroFig{}", k))) {
      heroFigures[k] = &hero->Add<HeroUIManager>();
      if (auto* rig = hero->Get<engine::SkeletonGraphic>()) rig->scale = scale;
    }
    if (engine::Node* foe = layout->FindNode(fmt::format("foeFig{}", k))) {
      foeFigures[k] = &foe->Add<engine::SkeletonGraphic>();
      foeFigures[k]->flipX = true;
      foeFigures[k]->scale = scale;
    }
  }
}

void PrepareFightView::Setup(const ViewParams* params) {
  View::Setup(params);
  BuildOnce();
  GameManager& match = GameManager::I();
  isBoss = match.isLevelBoss(match.LevelSelected());
  const bool pvp = match.gameMode == GameMode::PVP;
  // An id of -1 marks an empty slot. In PVP only the leaders are shown, so slots 1 and 2 get -1 on
  // both sides whatever reserves the match holds.
  const int team[] = {match.player(), pvp ? -1 : match.player2(), pvp ? -1 : match.player3()};
  const int foes[] = {match.npc(), pvp ? -1 : match.npc2, pvp ? -1 : match.npc3};
  for (int k = 0; k < 3; ++k) {
    ShowHero(k, team[k]);
    ShowFoe(k, foes[k]);
  }
  // The instance may be showing again after a boss level: the banner stays hidden until Intro
  // decides, and the leading foe returns to scale 1 from the 1.12 that PlayBossEntrance leaves.
  if (bossSkeleton) bossSkeleton->SetActive(false);
  if (engine::Node* leader = layout ? layout->FindNode("foeSlot0") : nullptr) leader->scale = {1, 1};
}

void PrepareFightView::ShowHero(int slot, int id) {
  if (engine::Node* place = layout ? layout->FindNode(fmt::format("heroSlot{}", slot)) : nullptr)
    place->SetActive(id >= 0);
  // An empty slot is only hidden; its old name and picture stay in place unseen.
  if (id < 0) return;
  if (heroNames[slot]) heroNames[slot]->Set(fighter_pictures::HeroName(id));
  if (heroUI[slot]) heroUI[slot]->SetSprite(fighter_pictures::HeroPortrait(engine(), id));
  HeroUIManager* figure = heroFigures[slot].get();
  if (figure) figure->OnShow(id);
  // The figure counts only if it really ended up on this hero and in a skin other than "default";
  // otherwise the portrait set above is what shows.
  ShowMember("hero", slot, figure && figure->shownHero() == id && figure->shownSkin() != "default");
}

void PrepareFightView::ShowFoe(int slot, int id) {
  if (engine::Node* place = layout ? layout->FindNode(fmt::format("foeSlot{}", slot)) : nullptr)
    place->SetActive(id >= 0);
  if (id < 0) return;
  if (foeNames[slot]) foeNames[slot]->Set(fighter_pictures::OpponentName(id));
  if (p2Image[slot]) p2Image[slot]->SetSprite(fighter_pictures::OpponentPortrait(engine(), id));
  engine::SkeletonGraphic* figure = foeFigures[slot].get();
  const std::string skin = fighter_pictures::OpponentSkin(id);
  const std::string rig = fighter_pictures::FighterRig();
  // The checks run left to right and stop at the first failure: skin and rig must have names, the
  // rig is loaded only when the figure does not carry it yet, and the skin must exist in it. Any
  // failure falls back to the portrait card.
  bool painted = figure && !skin.empty() && !rig.empty() && (figure->rigName() == rig || figure->SetRig(rig)) &&
                 figure->skeleton().data().FindSkin(skin);
  if (painted) {
    // The figure is reused between showings, so its pose, skin and tracks are reset before the
    // idle loop starts. A null from SetAnimation also sends the slot back to its card.
    figure->skeleton().SetToSetupPose();
    figure->skeleton().SetSkin(skin);
    figure->state().ClearTracks();
    painted = figure->SetAnimation(0, "idle_1_1", true) != nullptr;
  }
  ShowMember("foe", slot, painted);
}

void PrepareFightView::ShowMember(const std::string& side, int slot, bool asFigure) {
  if (!layout) return;
  // Card and figure exclude each other, and the glow goes with the figure.
  if (engine::Node* card = layout->FindNode(fmt::format("{}Card{}", side, slot))) card->SetActive(!asFigure);
  if (engine::Node* figure = layout->FindNode(fmt::format("{}Fig{}", side, slot))) figure->SetActive(asFigure);
  if (engine::Node* glow = layout->FindNode(fmt::format("{}Glow{}", side, slot))) glow->SetActive(asFigure);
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
  // Stopping first keeps a repeated walk-in from leaving two countdowns, each of which would call
  // EnterBattle.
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
  // The banner comes 0.5 s after the walk-in, which leaves 3 s for its entrance before the battle
  // is entered.
  if (bossSkeleton) bossSkeleton->SetActive(isBoss);
  if (isBoss) PlayBossEntrance();
  co_await engine::Seconds(kIntroWait);
  EnterBattle();
}

// The battle scene runs with no menu screen over it.
void PrepareFightView::EnterBattle() {
  entered_ = true;
  // Without the global GUI or its battle loader there is nothing to hand over to, and the screen
  // stays as it is.
  if (!GlobalGUI::Exists() || !GlobalGUI::I().loadBattle) return;
  GlobalGUI::I().loadBattle->EnterBattle([] { ViewManager::SwitchView(ViewIndex::EmptyView); });
}

// Both teams sweep in from their own edges, one member after the other, and the "VS" lands between them.
void PrepareFightView::PlayEntrance() {
  auto& tweens = engine::Tweens::In(engine());
  // Tweens left from an earlier entrance would write to the same positions and scales as the new
  // ones.
  for (auto& tween : tweens_) tween.Kill();
  tweens_.clear();
  const std::pair<engine::Node*, float> sides[] = {{tfP1.get(), -kSlideFrom}, {tfP2.get(), kSlideFrom}};
  for (auto [side, from] : sides) {
    engine::RectTransform* rect = RectOf(side);
    if (!rect) continue;
    // The foes start 0.12 s late, so the player's team settles at 0.5 s and the foes at 0.62 s.
    // The "VS" shrinks from triple size between 0.45 s and 0.8 s.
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
  // The boss steps forward and grows over its reserves as its banner lands.
  if (engine::Node* boss = layout ? layout->FindNode("foeSlot0") : nullptr)
    tweens_.push_back(
        tweens.Scale(*boss, {kBossGrowth, kBossGrowth}, 0.4f).SetEase(engine::Ease::OutBack).SetDelay(0.2f));
  bossSkeleton->scale = {0.2f, 0.2f};
  tweens_.push_back(tweens.Scale(*bossSkeleton, {1, 1}, 0.5f).SetEase(engine::Ease::OutBack));
  // The delay equals the banner's growing time, so the shake starts just as it reaches full size.
  tweens_.push_back(tweens.Shake(*bossSkeleton, 10, 0.6f).SetDelay(0.5f));
}

namespace {

// The registrar is a namespace-scope object, so the template is registered during static
// initialisation without an explicit call.
const engine::TemplateRegistrar prepareFight("ui/View/PrepareFightView", [](engine::Engine& engine) {
  return BuildFromLayout<PrepareFightView>(engine, "PrepareFightView");
});

}  // namespace

}  // namespace skyrend
