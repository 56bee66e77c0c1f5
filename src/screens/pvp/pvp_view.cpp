/*
 * Runs the PvP lobby from arrival to the hero choice. Bind finds the nodes, adds the three popups
 * and connects the buttons; Setup then resets the screen, and WalkedIn fills the ladder once the
 * view is in. A match goes through OnFight, OnPlayGame and OnChoseHero in that order: payment, the
 * draw of opponent, level and map, the search, then the choice. Whether a match is under way is
 * read from the two match popups' active state, which the fight, profile and back buttons test.
 */
#include "screens/pvp/pvp_view.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/ladder/leader_board_manager.h"
#include "core/match/game_manager.h"
#include "core/platform/this_platform.h"
#include "core/services/ads_manager.h"
#include "engine/engine.h"
#include "engine/templates/templates.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/modes/mode_kit.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/layout_template.h"

namespace skyrend {
namespace {

constexpr int kLadderRows = 50;
// Equals the last bound in PvpLevelFor, 14 * 15 / 2 = 105; the two have to change together.
constexpr int kLevelDraws = 105;

FLeaderBoardManager& Ladder() { return FLeaderBoardManager::I(); }

}  // namespace

void PvpView::Bind() {
  if (!layout) return;
  enhancedScroller = layout->Bind<engine::RecycledList>("ladder");
  pvpPlayerInfo.BindFrom(node(), "me");
  objBack = layout->BindNode("btnBack");
  objTop = layout->BindNode("topBand");
  tfMain = layout->BindNode("tfMain");
  tfFind = layout->BindNode("popupFind");
  tfChose = layout->BindNode("popupChoseHero");
  objVideoAds = layout->BindNode("objVideoAds");
  txtTournamentTicket = layout->Bind<engine::Text>("txtTournamentTicket");
  popupPvpFind = &tfFind->Add<PopupPvpFind>();
  popupPvpFind->BindPopup();
  popupPvpChoseHero = &tfChose->Add<PopupPvpChoseHero>();
  popupPvpChoseHero->BindPopup();
  engine::Ref<engine::Layout> self = layout.get();
  // The popup keeps this function, so it holds a Ref to the layout and gives no cell once the
  // layout is gone.
  popupPvpChoseHero->makeCell = [self](engine::Node& parent) {
    return self ? self->Instantiate("heroCell", parent) : nullptr;
  };
  popupPvpEditProfile = &layout->BindNode("popupEditProfile")->Add<PopupPvpEditProfile>();
  popupPvpEditProfile->BindPopup();
  popupPvpEditProfile->makeCell = [self](engine::Node& parent) {
    return self ? self->Instantiate("avatarCell", parent) : nullptr;
  };
  if (enhancedScroller)
    enhancedScroller->bindCell = [](engine::Node& cell, int index) {
      auto* row = cell.Get<FLBItem>();
      // The list reuses its cells, so the row component is added and bound only the first time a
      // cell is seen.
      if (!row) row = &cell.Add<FLBItem>(), row->BindRow();
      const auto& table = Ladder().flbTable().playerInfos;
      // The index starts at 0 and the shown position at 1: entry 0 is first on the ladder.
      if (index >= 0 && index < static_cast<int>(table.size())) row->Show(*table[index], index + 1);
    };
  modes::OnButton(
      *layout, "btnFight", [this] { OnFight(); }, clicks_);
  modes::OnButton(
      *layout, "btnBack", [this] { OnBack(); }, clicks_);
  modes::OnButton(
      *layout, "btnProfile", [this] { OnEditProfile(); }, clicks_);
}

void PvpView::Setup(const ViewParams* params) {
  View::Setup(params);
  if (ThisPlatform::IsTablet())
    for (engine::Node* part : {tfChose.get(), tfFind.get(), tfMain.get()}) part->scale = {tabletScale, tabletScale};
  // The player's entry and the table are brought up to date before the panel below reads them.
  Ladder().LoadPlayerInfo();
  Ladder().OnRefresh();
  objBack->SetActive(true);
  objTop->SetActive(true);
  _tournamentTicket = DataManager::I().PvPTicket();
  txtTournamentTicket->Set("(" + std::to_string(_tournamentTicket) + ")");
  // The ticket count and the video mark take turns: with 0 tickets only the video mark is on.
  txtTournamentTicket->node().SetActive(_tournamentTicket > 0);
  objVideoAds->SetActive(_tournamentTicket <= 0);
  // A screen coming back from a fight must not show the last match's popups even for a moment.
  tfFind->SetActive(false);
  tfChose->SetActive(false);
  popupPvpEditProfile->node().SetActive(false);
  pvpPlayerInfo.Show(Ladder().pvpPlayerInfo());
}

void PvpView::WalkedIn() {
  View::WalkedIn();
  if (enhancedScroller)
    enhancedScroller->SetCount(std::min(kLadderRows, static_cast<int>(Ladder().flbTable().playerInfos.size())));
  pvpPlayerInfo.Show(Ladder().pvpPlayerInfo());
  tfFind->SetActive(false);
  tfChose->SetActive(false);
  popupPvpEditProfile->node().SetActive(false);
  if (AdsManager* ads = AdsManager::Instance()) ads->RequestInterstitial();
  // Music that is already playing is left alone, so entering the lobby does not restart it.
  if (!AudioManager::I().isMusicPlaying()) AudioManager::I().PlayMusic(MusicIndex::MENU);
  LoadUIView::I().EndLoadView();
  modes::RiseIn(layout->FindNode("ladderCard"), 500);
  modes::PopIn(layout->FindNode("meCard"), 0.15f);
}

// The popups don't switch themselves off when they finish; Setup and WalkedIn do, so this stays
// true from the search until the lobby is next set up.
bool PvpView::MatchUnderWay() const { return tfFind->activeSelf() || tfChose->activeSelf(); }

// While a match is being drawn and chosen, Back does nothing: the fight is already paid for.
void PvpView::OnBack() {
  if (MatchUnderWay()) return;
  // Back closes an open profile first, which also applies the typed name, and leaves the lobby
  // only on the next press.
  if (popupPvpEditProfile->node().activeSelf()) return popupPvpEditProfile->OnBack();
  modes::Back();
  modes::FadeTo(ViewIndex::MenuView);
}

void PvpView::OnFight() {
  if (MatchUnderWay()) return;
  modes::Click();
  AdsManager* ads = AdsManager::Instance();
  // No advert ready is taken as being offline. The test comes before payment, so a refused fight
  // costs no ticket.
  if (!ads || !ads->HasInter()) {
    auto params = std::make_shared<MessageWithOptionDialogParams>();
    params->msg = modes::Loc("Pvp.Offline");
    params->option = modes::Loc("Other.OK");
    return DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
  }
  if (_tournamentTicket > 0) {
    // The lowered count is stored before the match begins: with 3 tickets, 2 are saved.
    DataManager::I().PvPTicket(--_tournamentTicket);
    return OnPlayGame();
  }
  // The lobby may be gone by the time the video ends, so the callback tests a Ref; without the
  // reward no match starts.
  engine::Ref<PvpView> self = this;
  ads->ShowRewardBasedVideo("PvP_Play", [self](bool rewarded) {
    if (rewarded && self) self->OnPlayGame();
  });
}

void PvpView::OnPlayGame() {
  GameManager& game = GameManager::I();
  game.gameMode = GameMode::PVP;
  // The opponent must be drawn before the search popup opens, because IEFind only reveals the
  // ladder's current one.
  Ladder().GetPvpNPC(false);
  game.selection.pvpLevel = PvpLevelFor(engine().random().Range(0, kLevelDraws));
  // A negative map number becomes 0.
  game.selection.pvpMap = std::max(0, DataManager::I().MapCurrent());
  popupPvpFind->Show([this] { OnChoseHero(); });
  objBack->SetActive(false);
  objTop->SetActive(false);
}

void PvpView::OnChoseHero() {
  GameManager& game = GameManager::I();
  // Called before the PvP hero replaces the player's current one, so what is cached is the state
  // from before the match.
  game.CachePlayerPrePvp();
  game.player(Ladder().pvpPlayerInfo().heroId);
  popupPvpChoseHero->Show();
}

void PvpView::OnEditProfile() {
  if (MatchUnderWay()) return;
  modes::Click();
  popupPvpEditProfile->Show([this] { OnEditDone(); });
}

// The name or the avatar may have changed, so the panel is drawn again from the ladder.
void PvpView::OnEditDone() {
  pvpPlayerInfo.Show(Ladder().pvpPlayerInfo());
  objBack->SetActive(true);
  objTop->SetActive(true);
}

namespace {

// Registers the view under its template name when this static object is constructed.
const engine::TemplateRegistrar pvp("ui/View/PvpView",
                                    [](engine::Engine& engine) { return BuildFromLayout<PvpView>(engine, "PvpView"); });

}  // namespace

}  // namespace skyrend
