/*
 * Switches between the three tabs of the mode screen and starts whichever mode is showing. A
 * toggle that turns on leads to GoToPanel, which swaps the visible panel, while indexNext
 * remembers the tab for the start button and OnIndexClickNext chooses the route. Bind gathers the
 * toggles, panels and picker nodes that Setup then puts into their first state, so it has to run
 * first. One index, in the order of kTabs, stands for a tab throughout.
 */
#include "screens/modes/select_mode_view.h"

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "core/platform/this_platform.h"
#include "engine/core/log.h"
#include "engine/templates/templates.h"
#include "ui/modes/mode_kit.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/layout_template.h"
#include "ui/widgets/menu_widgets.h"

namespace skyrend {
namespace {

constexpr int kTournamentLevel = 10;
constexpr const char* kTabs[] = {"Campaign", "Tournament", "Boss"};
// Indexed by the numeric value of gameMode for a log line, so the order must follow that enum.
constexpr const char* kModeNames[] = {"ARCADE", "VERSUS", "SURVIVAL", "TRANING", "TOURNAMENT", "BOSSMODE", "PVP"};

}  // namespace

void SelectModeView::Bind() {
  if (!layout) return;
  for (const char* tab : kTabs) {
    // A toggle or panel that is not found still takes up its place; the null checks elsewhere rely
    // on this to keep the indices aligned.
    togles.emplace_back(modes::Find<engine::Toggle>(*layout, std::string("tab") + tab));
    panels.emplace_back(layout->BindNode(std::string("panel") + tab));
  }
  boss.Bind(*layout);
  modes::OnButton(
      *layout, "btnNext", [this] { OnClickNext(); }, clicks_);
  modes::OnButton(
      *layout, "btnBack", [this] { OnBack(); }, clicks_);
  for (int k = 0; k < static_cast<int>(togles.size()); ++k)
    if (togles[k])
      toggles_.push_back(togles[k]->onValueChanged.Connect([this, k](bool on) {
        // Switching tabs also turns another toggle off, and that event must not open a panel. The
        // second test ignores the tab already showing.
        if (!on || k == targetPanel) return;
        indexNext = k;
        GoToPanel(k);
      }));
}

void SelectModeView::Setup(const ViewParams* params) {
  View::Setup(params);
  indexNext = targetPanel = idMode;
  ShowTab(idMode);
  if (ThisPlatform::IsTablet()) modes::SetActive(*layout, "txtselect", false);
  // Opens the picker on the match's difficulty, which StartBossFight also writes; any value but 1
  // counts as easy.
  boss.OnSelectDif(GameManager::I().dif() == 1 ? 1 : 0);
}

bool SelectModeView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
  return true;
}

void SelectModeView::WalkedIn() {
  View::WalkedIn();
  AudioManager::I().PlayMusic(MusicIndex::MENU);
  LoadUIView::I().EndLoadView();
  itemChanged_ = DataManager::I().OnItemChange.Connect([] {});
  modes::RiseIn(layout->FindNode("tabs"), 160);
  for (auto& panel : panels) modes::PopIn(panel.get(), 0.1f);
}

void SelectModeView::WalkedOut() {
  View::WalkedOut();
  AudioManager::I().StopMusic();
  itemChanged_.Disconnect();
}

void SelectModeView::OnBack() {
  modes::Back();
  modes::FadeToEmptied(ViewIndex::MenuView);
}

// Both callers set targetPanel beforehand, so a toggle handler that fires for the new tab returns
// at its guard. The current tab is made non-interactable so that a click cannot turn it off and
// leave no tab selected.
void SelectModeView::ShowTab(int tab) {
  for (int k = 0; k < static_cast<int>(togles.size()); ++k) {
    if (togles[k]) {
      togles[k]->SetIsOn(k == tab, false);
      togles[k]->interactable = k != tab;
    }
    if (panels[k]) panels[k]->SetActive(k == tab);
  }
}

void SelectModeView::GoToPanel(int panelNumber) {
  modes::Click();
  targetPanel = panelNumber;
  ShowTab(panelNumber);
  if (panelNumber < static_cast<int>(panels.size())) modes::PopIn(panels[panelNumber].get());
}

void SelectModeView::OnIndexClickNext(int index) {
  GameManager& game = GameManager::I();
  switch (index) {
    case 0:
      engine::LogDebug("gameMode {}", kModeNames[static_cast<int>(game.gameMode)]);
      modes::Click();
      // Campaign fights run as VERSUS, the mode that PauseExitOf sends back to the chapter map.
      game.gameMode = GameMode::VERSUS;
      modes::FadeTo(ViewIndex::SelectMapView);
      break;
    case 1:
      modes::Click();
      // Checked before the music or the mode is touched, so a player below level 10 gets the
      // warning and stays on a working screen.
      if (game.GetTotalLevel() < kTournamentLevel)
        return modes::WarnFeature(kTournamentLevel, modes::Loc("Tournament.Title"));
      AudioManager::I().StopMusic();
      game.gameMode = GameMode::TOURNAMENT;
      modes::FadeTo(ViewIndex::TournamentView);
      break;
    case 2:
      boss.StartBossFight();
      break;
    default:
      break;
  }
}

namespace {

const engine::TemplateRegistrar selectMode("ui/View/SelectModeView", [](engine::Engine& engine) {
  return BuildFromLayout<SelectModeView>(engine, "SelectModeView");
});

}  // namespace

}  // namespace skyrend
