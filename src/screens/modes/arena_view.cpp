/*
 * Runs the arena's two tabs and their ticket counts. Setup chooses the opening tab from the
 * parameters, and later taps go through OnToggle; both end in the same two show methods, which
 * keep exactly one panel active. The boss side is handed to BossPicker, which receives the
 * difficulty kept in GameManager. The tournament side checks its level gate here before fading on.
 */
#include "screens/modes/arena_view.h"

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "core/platform/this_platform.h"
#include "core/services/ads_manager.h"
#include "engine/templates/templates.h"
#include "ui/modes/mode_kit.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/layout_template.h"
#include "ui/widgets/menu_widgets.h"

namespace skyrend {
namespace {

// Same value as kTournamentGate in menu_rules.h; the two have to change together.
constexpr int kTournamentLevel = 10;
// These totals serve only as the second number of the ticket text; the counts themselves come from
// DataManager.
constexpr int kTournamentTickets = 5;
constexpr int kBossTickets = 3;

// A count of 2 out of 5 ends in "2/5" after the word in capitals. The cast to unsigned char is
// needed because toupper is undefined for negative char values, which bytes of accented letters
// can be.
std::string TicketText(int count, int most) {
  std::string word = modes::Loc("Other.Remaining");
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return modes::Format("{0} {1}/{2}", {word, std::to_string(count), std::to_string(most)});
}

}  // namespace

void ArenaView::Bind() {
  if (!layout) return;
  // The position is the tab number used by Setup and OnToggle: 0 is the tournament, 1 the boss.
  toggles = {modes::Find<engine::Toggle>(*layout, "tabTournament"), modes::Find<engine::Toggle>(*layout, "tabBoss")};
  panelTournament = layout->BindNode("panelTournament");
  panelBossMode = layout->BindNode("panelBossMode");
  objTitle = layout->FindNode("objTitle");
  rtfBg = layout->FindNode("rtfBg");
  txtTournamentTiket = layout->Bind<engine::Text>("txtTournamentTiket");
  txt3vs3Ticket = layout->Bind<engine::Text>("txt3vs3Ticket");
  imgTournamentNext = modes::Find<engine::Image>(*layout, "btnStartTournament");
  img3vs3Next = modes::Find<engine::Image>(*layout, "btnStartBoss");
  boss.Bind(*layout);
  modes::OnButton(
      *layout, "btnStartTournament", [this] { OnNextTournament(); }, clicks_);
  modes::OnButton(
      *layout, "btnStartBoss", [this] { OnNextBoss(); }, clicks_);
  modes::OnButton(
      *layout, "btnBack", [this] { OnBack(); }, clicks_);
  for (int k = 0; k < static_cast<int>(toggles.size()); ++k)
    if (toggles[k])
      toggled_.push_back(toggles[k]->onValueChanged.Connect([this, k](bool on) {
        // Switching tabs also reports the toggle that goes off; reacting to that one would bring
        // the old panel back.
        if (on) OnToggle(k);
      }));
}

void ArenaView::Setup(const ViewParams* params) {
  View::Setup(params);
  if (ThisPlatform::IsTablet()) {
    if (objTitle) objTitle->SetActive(false);
    if (rtfBg) rtfBg->scale = {0.8f, 0.8f};
  }
  // The cast gives null for no parameters or for another screen's, and the tournament tab opens
  // then.
  auto* arena = dynamic_cast<const ArenaParams*>(params);
  bool bossTab = arena && arena->isBossMode;
  for (int k = 0; k < static_cast<int>(toggles.size()); ++k)
    if (toggles[k]) toggles[k]->SetIsOn(k == (bossTab ? 1 : 0), false);
  // The panel is shown directly and not through OnToggle, which would add a click sound and a pop
  // to the opening.
  bossTab ? OnShowBossMode() : OnShowTournament();
  ShowTickets();
}

void ArenaView::ShowTickets() {
  DataManager& data = DataManager::I();
  _3vs3Ticket = data.BossModeTicket();
  txt3vs3Ticket->Set(TicketText(_3vs3Ticket, kBossTickets));
  if (img3vs3Next) img3vs3Next->SetGrey(_3vs3Ticket <= 0);
  _tournamentTicket = data.TournamentTicket();
  txtTournamentTiket->Set(TicketText(_tournamentTicket, kTournamentTickets));
  if (imgTournamentNext) imgTournamentNext->SetGrey(_tournamentTicket <= 0);
}

void ArenaView::WalkedIn() {
  View::WalkedIn();
  if (AdsManager* ads = AdsManager::Instance()) ads->RequestInterstitial();
  if (!AudioManager::I().isMusicPlaying()) AudioManager::I().PlayMusic(MusicIndex::MENU);
  LoadUIView::I().EndLoadView();
  // Any stored difficulty other than 1 selects 0, so the picker only ever receives one of its two
  // choices from here.
  boss.OnSelectDif(GameManager::I().dif() == 1 ? 1 : 0);
  ShowTickets();  // the texts follow the language
  modes::RiseIn(layout->FindNode("tabs"), 160);
  modes::PopIn(panelTournament->activeSelf() ? panelTournament.get() : panelBossMode.get(), 0.1f);
}

void ArenaView::OnBack() {
  modes::Back();
  modes::FadeTo(ViewIndex::MenuView);
}

void ArenaView::OnToggle(int tab) {
  modes::Click();
  tab == 0 ? OnShowTournament() : OnShowBossMode();
  modes::PopIn(tab == 0 ? panelTournament.get() : panelBossMode.get());
}

void ArenaView::OnShowTournament() {
  panelBossMode->SetActive(false);
  panelTournament->SetActive(true);
}

void ArenaView::OnShowBossMode() {
  panelTournament->SetActive(false);
  panelBossMode->SetActive(true);
  boss.OnSelectDif(GameManager::I().dif() == 1 ? 1 : 0);
}

void ArenaView::OnNextTournament() {
  modes::Click();
  GameManager& game = GameManager::I();
  // Level 9 gets the warning and level 10 passes. The early return comes before the music stops
  // and the mode changes, so a refused tap leaves both untouched.
  if (game.GetTotalLevel() < kTournamentLevel)
    return modes::WarnFeature(kTournamentLevel, modes::Loc("Tournament.Title"));
  AudioManager::I().StopMusic();
  // Set before the fade, so that the mode is already in place when the tournament screen is set
  // up.
  game.gameMode = GameMode::TOURNAMENT;
  modes::FadeTo(ViewIndex::TournamentView);
}

namespace {

const engine::TemplateRegistrar arena("ui/View/ArenaView", [](engine::Engine& engine) {
  return BuildFromLayout<ArenaView>(engine, "ArenaView");
});

}  // namespace

}  // namespace skyrend
