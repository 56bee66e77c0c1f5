#include "screens/pause/pause_view.h"

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "core/scenes/loading_screens.h"
#include "core/services/ads_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "fight/battle/in_game_manager.h"
#include "fight/hud/in_game_gui.h"
#include "ui/views/layout_template.h"
#include "ui/views/view_manager.h"

namespace skyrend {

namespace {

InGameManager* Battle(engine::Engine& engine) { return engine.FindObjectOfType<InGameManager>(); }

/// The content pops in from a little smaller, on real time: the game's own clock stands still here.
void PopIn(engine::Engine& engine, engine::Layout* layout) {
  engine::Node* content = layout ? layout->FindNode("Content") : nullptr;
  if (!content) return;
  content->scale = {0.8f, 0.8f};
  engine::Tweens::In(engine)
      .Scale(*content, {1, 1}, PauseView::kPopSeconds)
      .SetEase(engine::Ease::OutBack)
      .SetUnscaled();
}

template <class V>
void BindClicks(V& view, std::vector<engine::Connection>& clicks,
                std::initializer_list<std::pair<const char*, void (V::*)()>> buttons) {
  for (auto [name, action] : buttons)
    if (auto* button = view.layout->template Bind<engine::Button>(name))
      clicks.push_back(button->onClick.Connect([&view, action] { (view.*action)(); }));
}

}  // namespace

PauseExit PauseExitOf(bool tutorial, GameMode mode) {
  if (tutorial) return PauseExit::TutorialMenu;
  if (mode == GameMode::TOURNAMENT) return PauseExit::TournamentLost;
  if (mode == GameMode::VERSUS) return PauseExit::ChapterMap;
  return PauseExit::ModeScreen;
}

void PauseView::Bind() {
  if (!layout) return;
  BindClicks<PauseView>(
      *this, clicks_,
      {{"btnResume", &PauseView::OnResume}, {"btnHelp", &PauseView::OnHelp}, {"btnExit", &PauseView::OnExit}});
}

// The battle is paused before the clock stops, so that nothing of it runs a step at a standstill.
bool PauseView::PreWalkIn() {
  if (InGameManager* battle = Battle(engine())) battle->OnPause();
  engine().time().timeScale = 0;
  PopIn(engine(), layout.get());
  return true;
}

void PauseView::WalkedIn() {
  View::WalkedIn();
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowIS("PauseView");
}

// The clock runs again before the battle resumes, the reverse of pausing.
void PauseView::OnResume() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  engine().time().timeScale = 1;
  if (InGameManager* battle = Battle(engine())) battle->OnResume();
  ViewManager::BackEmptyWithView(ViewIndex::EmptyView);
}

void PauseView::OnHelp() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  ViewManager::SwitchView(ViewIndex::HelpView);
}

void PauseView::OnExit() {
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  engine().time().timeScale = 1;
  GameManager& match = GameManager::I();
  InGameManager* battle = Battle(engine());
  // The fight is over once it is left: neither the Back key nor the menu button may pause it again on the way out,
  // which would stop the clock of the screen that follows.
  if (battle) {
    battle->isFighting(false);
    if (battle->gui) battle->gui->ShowMenuButton(false);
  }
  switch (PauseExitOf(match.isTutorial, match.gameMode)) {
    case PauseExit::TutorialMenu:
      match.ClearToMenu(ViewIndex::MenuView, nullptr);
      break;
    case PauseExit::TournamentLost: {
      auto params = std::make_shared<TournamentViewParams>();
      params->isWin = false;
      DataManager::I().OnLoseTournament();
      match.ClearToMenu(ViewIndex::TournamentView, params);
      break;
    }
    case PauseExit::ChapterMap:
      match.ClearToMenu();
      // The menu scene starts loading once the blank screen has taken the pause screen's place.
      return ViewManager::BackEmptyWithView(ViewIndex::EmptyView, nullptr, [] {
        if (GlobalGUI::Exists() && GlobalGUI::I().loadMainMenu)
          GlobalGUI::I().loadMainMenu->ShowBackground(static_cast<int>(SceneIndex::MenuScene));
      });
    case PauseExit::ModeScreen:
      match.ClearToMenu(ViewIndex::SelectModeView, nullptr);
      break;
  }
  if (battle) battle->ChangeScene();
}

void HelpView::Bind() {
  if (!layout) return;
  BindClicks<HelpView>(*this, clicks_, {{"btnClose", &HelpView::OnClose}});
}

bool HelpView::PreWalkIn() {
  PopIn(engine(), layout.get());
  return true;
}

void HelpView::OnClose() {
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  ViewManager::SwitchPrevious(nullptr, nullptr);
}

namespace {

const engine::TemplateRegistrar pause("ui/View/PauseView", [](engine::Engine& engine) {
  return BuildFromLayout<PauseView>(engine, "PauseView");
});
const engine::TemplateRegistrar help("ui/View/HelpView", [](engine::Engine& engine) {
  return BuildFromLayout<HelpView>(engine, "HelpView");
});

}  // namespace

}  // namespace skyrend
