/*
 * Shows the saved knock-out bracket, starts the player's next match and hands out the champion's
 * prize. Setup builds the slots and calls LoadTournamentSprite, which fills them and copies the
 * current round into eRound; WalkedIn then runs TournamentChecking, which uses eRound to choose
 * between the playing, lost and won states. Setup must therefore come first. Slot j of column i
 * always stands for node j of round i in the DataManager's bracket. The paid mark is kept in the
 * settings store, apart from the bracket, and OnNoThank and OnRestart have to keep the two in
 * step.
 */
#include "screens/modes/tournament_view.h"

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "core/platform/this_platform.h"
#include "core/services/ads_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"
#include "engine/store/settings_store.h"
#include "engine/templates/templates.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/modes/mode_kit.h"
#include "ui/modes/portraits.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/layout_template.h"

namespace skyrend {
namespace {

constexpr const char* kRoundKeys[] = {"Tournament.Round", "Tournament.Quarter", "Tournament.Semi", "Tournament.Final"};
// Indexed by round, like kRoundKeys and kColumnX, so the three tables must keep the same length
// and order.
constexpr int kSlots[] = {16, 8, 4, 2};
// Where each round's column stands from the centre; the first half of a round's slots is on the left.
constexpr float kColumnX[] = {540, 400, 260, 120};
constexpr float kBracketHeight = 450;
constexpr const char* kSlotEmpty = "ui/card_panel";
constexpr const char* kSlotFilled = "ui/card_B";
constexpr const char* kSlotLocked = "ui/panel_well";
// A stored key: changing its text would open the help once more for players who have already seen
// it.
constexpr const char* kFirstVisitKey = "firt.tournament";

engine::SettingsStore& Store() { return engine::Engine::Current().store(); }

}  // namespace

// A mark that was never stored reads as 0, so a first win counts as unpaid. A lost or unfinished
// bracket owes nothing, whatever the mark says.
bool TournamentPrize::Owed(const TournamentData& bracket) {
  return bracket.ERoundCurrent() == ETounamentRound::Completed && Store().GetInt(kPaidKey, 0) == 0;
}

void TournamentPrize::MarkPaid() { Store().SetInt(kPaidKey, 1); }
void TournamentPrize::Clear() { Store().SetInt(kPaidKey, 0); }

// imgLine may be null, as it is for the slots of the final, while the icon and background must
// exist.
void TounamentNode::OnShowLocked() {
  imgIcon->node().SetActive(false);
  imgBg->SetSprite(kSlotLocked);
  if (imgLine) imgLine->node().SetActive(false);
}

void TounamentNode::OnShowUnlocked(const TournamentNodeData& data, const std::string& userPicture) {
  imgIcon->node().SetActive(true);
  // The player's slot counts as filled even with a negative CharId, and the player's picture takes
  // precedence over any fighter id. CharId 0 is a real fighter; only negative values mean that the
  // slot is still empty.
  imgBg->SetSprite(data.CharId >= 0 || data.isUser ? kSlotFilled : kSlotEmpty);
  if (data.isUser)
    imgIcon->SetSprite(userPicture);
  else if (data.CharId < 0)
    imgIcon->node().SetActive(false);
  else
    imgIcon->SetSprite(modes::FighterPortrait(data.CharId));
  if (imgLine) imgLine->node().SetActive(data.isWin);
}

void TounamentView::Bind() {
  if (!layout) return;
  iconWiner = layout->Bind<engine::Image>("iconWiner");
  btnPlay = layout->BindNode("btnPlayMatch");
  btnRestart = layout->BindNode("btnRestart");
  objBlock = layout->BindNode("objBlock");
  objWin = layout->BindNode("objWin");
  objPopupHelp = layout->BindNode("objPopupHelp");
  objVideoAds = layout->BindNode("objVideoAds");
  txtRound = layout->Bind<engine::Text>("txtRound");
  txtValueGem = layout->Bind<engine::Text>("txtValueGem");
  txtTournamentTicket = layout->Bind<engine::Text>("txtTournamentTicket");
  imgGemReward = layout->BindNode("imgGemReward");
  modes::OnButton(
      *layout, "btnPlayMatch", [this] { OnPlay(); }, clicks_);
  modes::OnButton(
      *layout, "btnRestart", [this] { OnRestart(); }, clicks_);
  modes::OnButton(
      *layout, "btnX2Reward", [this] { OnX2Reward(); }, clicks_);
  modes::OnButton(
      *layout, "btnNoThanks", [this] { OnNoThank(); }, clicks_);
  modes::OnButton(
      *layout, "btnHep", [this] { modes::Click(), ShowHelp(true); }, clicks_);
  modes::OnButton(
      *layout, "btnHelpClose", [this] { modes::Click(), ShowHelp(false); }, clicks_);
  modes::OnButton(
      *layout, "btnBack", [this] { OnBack(); }, clicks_);
}

/// The slots are made from one template, placed column by column, half of each round on either side. A template
/// is built outside any scene, so they are made at the first showing.
void TounamentView::BuildBracket() {
  engine::Node* bracket = layout->FindNode("bracket");
  // Setup can run again, and the slots from the first time are kept.
  if (!bracket || !tounaments.empty()) return;
  for (int round = 0; round < 4; ++round) {
    tounaments.emplace_back();
    int half = kSlots[round] / 2;
    for (int j = 0; j < kSlots[round]; ++j) {
      engine::Node* slot = layout->Instantiate("slot", *bracket);
      // Stopping halfway is tolerated, because LoadTournamentSprite walks the sizes actually built
      // and not kSlots.
      if (!slot) return;
      bool left = j < half;
      // Each side spreads its slots over the full height. Round 0 has 8 a side, so the step is 450
      // / 8 = 56.25 and the centres run from -196.875 to 196.875. Round 1 has a step of 112.5 and
      // starts at -168.75, midway between the first two slots of round 0. In the final, half is 1
      // and both slots sit at 0. The remainder j % half restarts the count for the right side.
      float step = kBracketHeight / static_cast<float>(half);
      auto* rect = slot->Get<engine::RectTransform>();
      rect->anchoredPosition = {left ? -kColumnX[round] : kColumnX[round],
                                -kBracketHeight / 2 + step * ((j % half) + 0.5f)};
      TounamentNode node{.eround = static_cast<ETounamentRound>(round)};
      node.imgBg = slot->Get<engine::Image>();
      node.imgIcon = modes::ChildOf<engine::Image>(*slot, "icon");
      // The connector on the side facing the centre is kept, since that is where the next round
      // stands; the outer one is hidden.
      node.imgLine = modes::ChildOf<engine::Image>(*slot, left ? "lineRight" : "lineLeft");
      if (engine::Node* other = modes::Child(*slot, left ? "lineLeft" : "lineRight")) other->SetActive(false);
      if (round == 3 && node.imgLine) node.imgLine = nullptr;  // the final's winner has the crown instead
      tounaments.back().push_back(node);
    }
  }
}

void TounamentView::Setup(const ViewParams* params) {
  View::Setup(params);
  // Has to come before LoadTournamentSprite, which would otherwise find no slots to fill.
  BuildBracket();
  objWin->SetActive(false);
  ShowHelp(false);
  if (ThisPlatform::IsTablet()) {
    if (engine::Node* content = layout->FindNode("tfContent2")) content->scale = {0.8f, 0.8f};
    modes::SetActive(*layout, "txtTitle", false);
  }
  DataManager& data = DataManager::I();
  data.SaveTournamentData();
  LoadTournamentSprite();
  _tournamentTicket = data.TournamentTicket();
  txtTournamentTicket->Set("(" + std::to_string(_tournamentTicket) + ")");
  objVideoAds->SetActive(_tournamentTicket <= 0);
}

std::string TounamentView::UserPicture() const {
  GameManager& game = GameManager::I();
  // The first hero chosen stands for the team, with a negative id meaning an unused place: ids -1,
  // 4 and 7 give hero 4.
  int hero = game.player() >= 0 ? game.player() : game.player2() >= 0 ? game.player2() : game.player3();
  return modes::HeroPortrait(hero);
}

void TounamentView::LoadTournamentSprite() {
  const TournamentData& bracket = DataManager::I().tournamentData;
  eRound = bracket.ERoundCurrent();
  std::string user = UserPicture();
  for (int i = 0; i < static_cast<int>(tounaments.size()); ++i)
    for (int j = 0; j < static_cast<int>(tounaments[i].size()); ++j) {
      // Rounds beyond the current one stay locked: in the quarter-finals, eRound is 1, so columns
      // 0 and 1 are filled while 2 and 3 are locked. The two size checks keep a bracket with fewer
      // rounds or nodes than there are slots from being read past its end.
      bool shown = i <= static_cast<int>(eRound) && i < static_cast<int>(bracket.rounds.size()) &&
                   j < static_cast<int>(bracket.rounds[i].nodes.size());
      shown ? tounaments[i][j].OnShowUnlocked(bracket.rounds[i].nodes[j], user) : tounaments[i][j].OnShowLocked();
    }
}

void TounamentView::WalkedIn() {
  View::WalkedIn();
  AudioManager::I().PlayMusic(MusicIndex::TOURNAMENT);
  LoadUIView::I().EndLoadView();
  engine::SettingsStore& store = Store();
  if (store.GetInt(kFirstVisitKey, 0) == 0) {
    // Marked as seen before the help opens, so it appears by itself only once.
    store.SetInt(kFirstVisitKey, 1);
    ShowHelp(true);
  }
  TournamentChecking();
  modes::PopIn(layout->FindNode("tfContent2"));
  modes::RiseIn(layout->FindNode("bottomBar"), 200, 0.15f);
}

void TounamentView::WalkedOut() {
  View::WalkedOut();
  AudioManager::I().StopMusic();
}

void TounamentView::TournamentChecking() {
  const TournamentData& bracket = DataManager::I().tournamentData;
  bool over = eRound == ETounamentRound::Completed || eRound == ETounamentRound::Lose;
  iconWiner->node().SetActive(over);
  btnPlay->SetActive(!over);
  btnRestart->SetActive(over);
  objBlock->SetActive(over);
  if (eRound == ETounamentRound::Lose) {
    // After a loss, the second slot of the final supplies the winner's face, if it holds a
    // fighter. This branch counts on a lost bracket having all four rounds.
    const auto& final = bracket.rounds[3].nodes;
    iconWiner->SetSprite(final.size() > 1 && final[1].CharId >= 0 ? modes::FighterPortrait(final[1].CharId) : "");
    txtRound->Set(modes::Loc("Tournament.YouLose"));
  } else if (eRound == ETounamentRound::Completed) {
    iconWiner->SetSprite(UserPicture());
    txtRound->Set(modes::Loc("Tournament.Champion"));
    // Walking in again brings the prize panel back until the prize is taken, so leaving the screen
    // early does not forfeit it.
    if (TournamentPrize::Owed(bracket)) ShowWin();
  } else {
    ShowRoundTitle();
  }
}

void TounamentView::ShowRoundTitle() {
  int round = static_cast<int>(eRound);
  // A state outside the four rounds has no title here and leaves the text as it was.
  if (round >= 0 && round < 4) txtRound->Set(modes::Loc(kRoundKeys[round]));
}

void TounamentView::ShowWin() {
  objWin->SetActive(true);
  txtValueGem->Set("x" + std::to_string(TournamentPrize::gemValue));
  modes::PopIn(objWin.get());
}

void TounamentView::ShowHelp(bool shown) {
  objPopupHelp->SetActive(shown);
  if (shown) modes::PopIn(objPopupHelp.get());
}

void TounamentView::OnPlay() {
  modes::Choose();
  // With a ticket the match starts at once; without one it waits for the video, and if there is no
  // ads manager the button does nothing more.
  if (_tournamentTicket > 0) return OnPlayGame();
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  // The video answers later, possibly after the player has left, so the callback holds a Ref and
  // tests it instead of capturing this.
  engine::Ref<TounamentView> self = this;
  ads->ShowRewardBasedVideo("TournamentView_Play", [self](bool rewarded) {
    if (rewarded && self) self->OnPlayGame();
  });
}

void TounamentView::OnPlayGame() {
  const TournamentData& bracket = DataManager::I().tournamentData;
  int round = -1;
  // Searches from the latest round down, so with rounds 0 and 1 unlocked it picks 1. With no
  // rounds at all the loop starts at -1, never runs, and the check below returns before the match
  // is touched.
  for (int r = std::min(3, static_cast<int>(bracket.rounds.size()) - 1); r >= 0 && round < 0; --r)
    if (bracket.rounds[r].unlock) round = r;
  if (round < 0 || bracket.rounds[round].nodes.size() < 2) return;
  GameManager& game = GameManager::I();
  int rival = bracket.rounds[round].nodes[1].CharId;
  game.gameMode = GameMode::TOURNAMENT;
  game.npc(rival);
  // The other two opponents are the ids that follow the rival's: rival 12 brings 13 and 14.
  game.npc2 = rival + 1;
  game.npc3 = rival + 2;
  DialogManager::Show(DialogIndex::BoosterDialog);
}

// Both buttons pay the same prize, once; the panel says so.
void TounamentView::OnNoThank() {
  modes::Click();
  objWin->SetActive(false);
  // Asked again at the moment of payment, so a second press finds nothing owed. The mark is set
  // before the claim starts, which leaves no gap in which the prize could be claimed twice.
  if (!TournamentPrize::Owed(DataManager::I().tournamentData)) return;
  TournamentPrize::MarkPaid();
  DialogManager& dialogs = DialogManager::I();
  auto* from = imgGemReward->Get<engine::RectTransform>();
  dialogs.OnClaimDiamond(TournamentPrize::gemValue, "TournamentView", from->worldRect().Center(),
                         dialogs.vtTargetDiamond);
}

void TounamentView::OnX2Reward() {
  modes::Choose();
  OnNoThank();
}

void TounamentView::OnRestart() {
  modes::Click();
  DataManager& data = DataManager::I();
  data.OnClearTour();
  data.LoadTournamentData();
  data.SaveTournamentData();
  // Cleared only once the old bracket is gone. If the mark were reset while that bracket still
  // read Completed, Owed would answer true for a prize already paid.
  TournamentPrize::Clear();
  // The controls are reset by hand because eRound still holds the finished state until
  // LoadTournamentSprite, further down, reads the new bracket.
  iconWiner->node().SetActive(false);
  btnPlay->SetActive(true);
  btnRestart->SetActive(false);
  objBlock->SetActive(false);
  txtRound->Set(modes::Loc("Tournament.Round"));
  LoadTournamentSprite();
  modes::PopIn(layout->FindNode("bracket"));
}

void TounamentView::OnBack() {
  // Back closes whatever is on top before it leaves the screen. Closing the win panel this way
  // goes through OnNoThank, so the prize is still paid.
  if (objWin->activeSelf()) return OnNoThank();
  if (objPopupHelp->activeSelf()) return ShowHelp(false);
  modes::Back();
  modes::FadeToEmptied(ViewIndex::SelectModeView);
}

namespace {

const engine::TemplateRegistrar tournament("ui/View/TournamentView", [](engine::Engine& engine) {
  return BuildFromLayout<TounamentView>(engine, "TournamentView");
});

}  // namespace

}  // namespace skyrend
