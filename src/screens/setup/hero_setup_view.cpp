/*
 * Drives three fight set-up screens: a base class handles the hero cells, the chosen hero and the
 * difficulty chooser, and the story, arcade and versus screens add their own opening, start and
 * back rules. Bind finds the layout's nodes and connects buttons, Setup fills the cells and closes
 * the chooser, WalkedIn selects the last hero, and WalkedOut stops the music. Clicks reach virtual
 * methods, so a button connected by the base can run a derived version. A hero's number is also
 * its index in fighterList and the value saved as the last choice. Mode, map and opponent are read
 * from the shared GameManager.
 */
#include "screens/setup/hero_setup_view.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/platform/this_platform.h"
#include "core/tables/arena_tables.h"
#include "core/tables/config_data_manager.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/selectable.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "heroes/common/hero_tutorial.h"
#include "heroes/common/hero_ui.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/modes/mode_kit.h"
#include "ui/modes/portraits.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/layout_template.h"
#include "ui/widgets/menu_widgets.h"

namespace skyrend {
namespace {

// The order is the difficulty number, 0 to 3, as used by btnDif0 to btnDif3 and the reward rows.
// The words also complete text keys such as "Setup.EASY", so renaming one changes the key looked
// up.
constexpr const char* kDifficulties[] = {"EASY", "MEDIUM", "HARD", "HELL"};
// Names the guide when it is made and is the stored key that WalkedIn reads to see whether it is
// armed.
constexpr const char* kTutorialKey = "StoryModeView";
constexpr float kTutorialBlockSeconds = 2;
// At 14 degrees a second a full turn takes about 26 seconds. The breath rate is in radians a
// second, so one cycle lasts 2π / 1.6, about 3.9 seconds.
constexpr float kAuraDegreesPerSecond = 14, kAuraBreath = 1.6f;
// These come to 42 and 60. PlaceForScreen adds the first and negates the second, so both move
// inward from their own side.
constexpr float kWideBackShift = 96 - 54, kWideCoinShift = 190 - 130;

}  // namespace

// Out-of-range numbers are clamped to the table: -1 gives EASY and 7 gives HELL.
const char* HeroSetupView::DifficultyName(int dif) { return kDifficulties[std::clamp(dif, 0, 3)]; }

void HeroSetupView::Bind() {
  if (!layout) return;
  // The hero display is a component added to the layout's node here. Without that node P1Image
  // stays null, which OnChooseFighter allows for.
  if (engine::Node* stand = layout->FindNode("P1Image")) P1Image = &stand->Add<HeroUIManager>();
  objSelectMode = layout->FindNode("objSelectMode");
  txtMode = modes::Find<engine::Text>(*layout, "txtMode");
  txtReward = modes::Find<engine::Text>(*layout, "txtReward");
  txtNameP1 = modes::Find<engine::Text>(*layout, "txtNameP1");
  LBL_ZENIE = modes::Find<engine::Text>(*layout, "LBL_ZENIE");
  txtTitleMode = modes::Find<engine::Text>(*layout, "txtTitleMode");
  modes::OnButton(
      *layout, "btnBack", [this] { OnBack(); }, clicks_);
  modes::OnButton(
      *layout, "btnSelectMode", [this] { modes::Click(), OnChangeDifficult(); }, clicks_);
  modes::OnButton(
      *layout, "btnStart", [this] { StartGame(); }, clicks_);
  modes::OnButton(
      *layout, "btnShowIAP", [this] { modes::Click(), OnShowCoinPacks(); }, clicks_);
  // Each handler captures its own copy of d, so the button's number is fixed when it is connected.
  for (int d = 0; d < 4; ++d)
    modes::OnButton(
        *layout, "btnDif" + std::to_string(d), [this, d] { modes::Click(), OnSelectDifficult(d); }, clicks_);
}

bool HeroSetupView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
  return true;
}

void HeroSetupView::Setup(const ViewParams* params) {
  View::Setup(params);
  MakeCells();
  RefreshCells();
  if (LBL_ZENIE) LBL_ZENIE->Set(std::to_string(DataManager::I().zeni()));
  // The node and the flag must be reset together, because OnChangeDifficult flips the flag and
  // shows whatever results.
  if (objSelectMode) objSelectMode->SetActive(false);
  isShowSelectDif = false;
}

void HeroSetupView::WalkedOut() {
  View::WalkedOut();
  AudioManager::I().StopMusic();
  // Only the story screen connects this. Dropping it here keeps balance changes from redrawing a
  // screen that has been left.
  itemChanged_.Disconnect();
}

// The cells are made at the first showing: a template is built outside any scene.
void HeroSetupView::MakeCells() {
  engine::Node* list = layout->FindNode("heroList");
  // A filled list means the cells already exist, so repeated calls to Setup add no duplicates.
  if (!fighterList.empty() || !list) return;
  for (int hero = 0; hero < Foundation::I().heroes().Count(); ++hero) {
    engine::Node* cell = layout->Instantiate("heroCell", *list);
    // A failed cell ends the loop and leaves the list shorter than the hero count, so code
    // indexing fighterList checks its size and not the hero count.
    if (!cell) return;
    CharacterItem& item = cell->Add<CharacterItem>();
    item.imgBackground = cell->Get<engine::Image>();
    item.img_fighter = modes::ChildOf<engine::Image>(*cell, "cellFace");
    item.imgRank = modes::ChildOf<engine::Image>(*cell, "cellRank");
    item.objLock = modes::Child(*cell, "cellLock");
    item.objActive = modes::Child(*cell, "cellActive");
    item.btnSelect = cell->Get<engine::Button>();
    // The hero number is captured by value, and stays right after RefreshCells moves the cell
    // among its siblings.
    cellClicks_.push_back(item.btnSelect->onClick.Connect([this, hero] { OnCell(hero); }));
    fighterList.emplace_back(&item);
  }
}

/// Unlocked heroes come first, each group in hero order.
void HeroSetupView::RefreshCells() {
  int front = 0;
  for (int hero = 0; hero < static_cast<int>(fighterList.size()); ++hero) {
    CharacterItem& item = *fighterList[hero];
    item.ShowData(hero);
    item.SetChoosed(false);
    const CharacterInfo* info = Foundation::I().heroes().Hero(hero);
    // A face not painted yet shows the stranger; a locked hero is greyed.
    if (item.img_fighter) {
      item.img_fighter->SetSprite(modes::HeroPortrait(hero));
      item.img_fighter->SetGrey(!info || !info->heroDataRecord.getUnlocked());
    }
    // Only the place on screen changes; fighterList keeps hero order. With heroes 0 to 4 and only
    // 1 and 3 unlocked, hero 1 goes to place 0 and hero 3 to place 1, giving 1, 3, 0, 2, 4.
    if (info && info->heroDataRecord.getUnlocked()) item.node().SetSiblingIndex(front++);
  }
}

// An unlocked hero is chosen at once. A locked one leaves the current choice alone and opens a
// message, worded by the derived screen, whose option leads to the shop.
void HeroSetupView::OnCell(int hero) {
  modes::Choose();
  const CharacterInfo* info = Foundation::I().heroes().Hero(hero);
  if (info && info->heroDataRecord.getUnlocked()) return OnChooseFighter(hero);
  auto params = std::make_shared<MessageWithOptionDialogParams>();
  params->msg = LockedMessage(hero);
  params->option = LockedOption();
  params->OnOptionButton = [] { modes::FadeTo(ViewIndex::ShopView); };
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

void HeroSetupView::OnChooseFighter(int i) {
  if (P1Image) P1Image->OnShow(i);
  // The old cell is unmarked before the new one is marked, so choosing the same hero again leaves
  // it marked. The range checks cover a list that is empty or cut short.
  if (currentIndex >= 0 && currentIndex < static_cast<int>(fighterList.size()))
    fighterList[currentIndex]->SetChoosed(false);
  if (i >= 0 && i < static_cast<int>(fighterList.size())) fighterList[i]->SetChoosed(true);
  currentIndex = i;
  DataManager::I().saveData.lastHeroChoose = i;
  modes::SetPlain(txtNameP1.get(), Upper(modes::HeroName(i)));
}

void HeroSetupView::ChooseLast() {
  int last = DataManager::I().saveData.lastHeroChoose;
  // A saved number outside the hero list falls back to hero 0: with 10 heroes, both -1 and 12 give
  // 0. The call is virtual, so the story screen also refreshes its aura and rank.
  OnChooseFighter(last >= 0 && last < Foundation::I().heroes().Count() ? last : 0);
}

// Flips between open and closed; the pop animation plays only on opening.
void HeroSetupView::OnChangeDifficult() {
  isShowSelectDif = !isShowSelectDif;
  if (objSelectMode) {
    objSelectMode->SetActive(isShowSelectDif);
    if (isShowSelectDif) modes::PopIn(objSelectMode.get());
  }
}

void HeroSetupView::OnSelectDifficult(int dif) {
  currentDifficult = dif;
  ShowDifficulty();
  // Setting the flag to open first makes the toggle below always close the chooser, whatever state
  // it was in.
  isShowSelectDif = true;
  OnChangeDifficult();
  OnShowReward();
}

void HeroSetupView::ShowDifficulty() {
  if (txtMode) txtMode->Set(modes::Loc(std::string("Setup.") + DifficultyName(currentDifficult)));
}

void HeroSetupView::OnShowReward() {
  if (!txtReward) return;
  GameManager& game = GameManager::I();
  // Survival has no fixed reward to look up, so it returns before the table is read.
  if (game.gameMode == GameMode::SURVIVAL) return txtReward->Set("x???");
  // Records step by four for each difficulty, with the mode's number as the offset: mode 1 at
  // difficulty 2 reads record 1 + 4 * 2 = 9. A missing record shows as "x 0".
  ConfigGameModeRecord* row =
      ConfigDataManager::I().configGameMode->GetRecord(static_cast<int>(game.gameMode) + 4 * currentDifficult);
  txtReward->Set("x " + std::to_string(row ? row->reward : 0));
}

// --- Story ---

void StoryModeView::Bind() {
  HeroSetupView::Bind();
  P2Image = modes::Find<engine::Image>(*layout, "P2Image");
  txtNameP2 = modes::Find<engine::Text>(*layout, "txtNameP2");
  txtLevel = modes::Find<engine::Text>(*layout, "txtLevel");
  // Both names refer to the same text, so the base's Setup and ShowBalance write the coin balance
  // to one place.
  txtCoin = LBL_ZENIE;
  txtGem = modes::Find<engine::Text>(*layout, "txtGem");
  fxHeroP1 = modes::Find<engine::Image>(*layout, "fxHeroP1");
  fxHeroP2 = modes::Find<engine::Image>(*layout, "fxHeroP2");
  imgRank = modes::Find<engine::Image>(*layout, "imgRank");
  tfArrow = layout->FindNode("tfArrow");
  // A text that is not found is still added as null, which keeps the index equal to the difficulty
  // number. OnChangeDifficult tests each entry for that reason.
  for (int d = 0; d < 4; ++d) txtDifs.emplace_back(modes::Find<engine::Text>(*layout, "txtDif" + std::to_string(d)));
  backPlace_ = LayoutPlace(layout->FindNode("btnBack"));
  titlePlace_ = LayoutPlace(layout->FindNode("txtTitleMode"));
  coinPlace_ = LayoutPlace(layout->FindNode("coinWell"));
  gemPlace_ = LayoutPlace(layout->FindNode("gemWell"));
  panelBlock = layout->FindNode("panelBlock");
  // The first step's element is the first hero cell, known once the cells are made.
  tutorialView = MakeTutorial(*layout, kTutorialKey, {"heroList", "btnStart"});
  if (engine::Node* list = layout->FindNode("heroList"); tutorialView && list)
    tutorialView->layouts = {list->Get<engine::LayoutGroup>()};
}

void StoryModeView::Setup(const ViewParams* params) {
  HeroSetupView::Setup(params);
  PlaceForScreen();
}

/// An extra-wide screen rounds or cuts its corners: the back button (and the title beside it) and the coins stand
/// further in.
void StoryModeView::PlaceForScreen() {
  // Both cases are written out, so an ordinary screen gets a zero offset instead of keeping an
  // earlier one. The coin and gem offsets are negative, since they move left.
  const bool wide = ThisPlatform::IsIphoneX();
  backPlace_.Place({wide ? kWideBackShift : 0, 0});
  titlePlace_.Place({wide ? kWideBackShift : 0, 0});
  coinPlace_.Place({wide ? -kWideCoinShift : 0, 0});
  gemPlace_.Place({wide ? -kWideCoinShift : 0, 0});
}

// Input waits while the screen settles; then the overlay rings the first hero cell.
engine::Routine StoryModeView::StartTutorial() {
  // The block goes up before the wait and comes down only after the overlay is shown, leaving no
  // gap for stray presses. The caller has already checked that tutorialView exists.
  if (panelBlock) panelBlock->SetActive(true);
  co_await engine::Seconds(kTutorialBlockSeconds);
  if (engine::Node* list = layout->FindNode("heroList")) tutorialView->OnShowTutIndex0(*list);
  spots_.Take(*tutorialView);
  tutorialView->OnShow();
  if (panelBlock) panelBlock->SetActive(false);
}

// Does nothing unless the guide is running, so choosing a hero, starting and going back can call
// it without checking first.
void StoryModeView::NextTutorial() {
  if (TutorialRunning()) tutorialView->OnNextTutorial.Emit();
}

void StoryModeView::Update() {
  if (tutorialView) spots_.Follow(*tutorialView);
  // The auras turn slowly and breathe, the opponent's against the hero's.
  auraClock_ += engine().time().deltaTime;
  // The alpha swings between 0.78 - 0.22 = 0.56 and 0.78 + 0.22 = 1, so the aura never fades out
  // completely.
  const float breath = 0.78f + 0.22f * std::sin(auraClock_ * kAuraBreath);
  for (auto [aura, turn] : {std::pair{fxHeroP1.get(), 1.f}, std::pair{fxHeroP2.get(), -1.f}}) {
    if (!aura) continue;
    aura->node().rotation = turn * auraClock_ * kAuraDegreesPerSecond;
    aura->color = aura->color.WithAlpha(breath);
  }
}

void StoryModeView::ShowAura(engine::Image* aura, ERank rank) {
  // The rank's colour is parsed as a base-16 number. The aura's present alpha is passed through
  // because Update drives it, and a change of hero should not break the breathing.
  if (aura) aura->color = engine::Color::Hex(std::stoul(RankColourHex(rank), nullptr, 16), aura->color.a);
}

void StoryModeView::ShowBalance() {
  DataManager& data = DataManager::I();
  if (txtCoin) txtCoin->Set(std::to_string(data.zeni()));
  if (txtGem) txtGem->Set(std::to_string(data.diamond()));
}

bool StoryModeView::Unlocked(int dif) const {
  GameManager& game = GameManager::I();
  // Asks about the level now selected in GameManager, so the answer changes with that selection.
  // Only a result of exactly 1 counts as open.
  return DataManager::I().OnGetUnlockLevel(game.selection.level, dif, 1) == 1;
}

void StoryModeView::WalkedIn() {
  View::WalkedIn();
  AudioManager::I().PlayMusic(MusicIndex::WORLDMAP);
  LoadUIView::I().EndLoadView();
  // Picks the lowest open difficulty: if 0 is closed and 1 and 2 are open, it takes 1. If none is
  // open, currentDifficult keeps its earlier value. This must come before ShowDifficulty, which
  // prints it.
  for (int d = 0; d < 4; ++d)
    if (Unlocked(d)) {
      currentDifficult = d;
      break;
    }
  ChooseLast();
  ShowDifficulty();
  GameManager& game = GameManager::I();
  if (P2Image) P2Image->SetSprite(modes::FighterPortrait(game.npc()));
  modes::SetPlain(txtNameP2.get(), modes::FighterName(game.npc()));
  ShowAura(fxHeroP2.get(), modes::FighterRank(game.npc()));
  if (txtLevel)
    txtLevel->Set(modes::Format(modes::Loc("Setup.Level"),
                                {std::to_string(game.selection.map + 1), std::to_string(game.selection.level + 1)}));
  ShowBalance();
  // Dropping any earlier connection first keeps a single subscription even if the screen is shown
  // twice without being left.
  itemChanged_.Disconnect();
  itemChanged_ = DataManager::I().OnItemChange.Connect([this] { ShowBalance(); });
  modes::PopIn(layout->FindNode("P1Side"));
  modes::PopIn(layout->FindNode("P2Side"), 0.1f);
  // An armed key runs the guide at the next showing; it reads done from the guide's first step on.
  if (tutorialView && engine().store().GetInt(kTutorialKey, 0) == TutorialView1::kArmed) StartRoutine(StartTutorial());
}

void StoryModeView::WalkedOut() {
  HeroSetupView::WalkedOut();
  // Leaving during StartTutorial's two-second wait would otherwise leave the block up.
  if (panelBlock) panelBlock->SetActive(false);
}

// The Back key moves a running overlay on; otherwise it only sounds, since nothing leads here.
void StoryModeView::OnBack() {
  if (TutorialRunning()) return NextTutorial();
  modes::Back();
}

void StoryModeView::OnChooseFighter(int i) {
  HeroSetupView::OnChooseFighter(i);
  // A hero with no record keeps the previous aura and rank icon. The guide still moves on, since
  // picking a hero completes its first step.
  if (const CharacterInfo* info = Foundation::I().heroes().Hero(i)) {
    const ERank rank = info->heroDataRecord.getRank();
    ShowAura(fxHeroP1.get(), rank);
    if (imgRank) imgRank->SetSprite(RankArt::Icon(rank));
  }
  NextTutorial();
}

// The arrow turns with the chooser; each level not yet open to a difficulty greys that difficulty.
void StoryModeView::OnChangeDifficult() {
  HeroSetupView::OnChangeDifficult();
  if (tfArrow) tfArrow->scale.y = isShowSelectDif ? -1 : 1;
  for (int d = 0; d < static_cast<int>(txtDifs.size()); ++d)
    if (txtDifs[d]) txtDifs[d]->color = Unlocked(d) ? engine::Color{1, 1, 1, 1} : colorLock;
}

void StoryModeView::OnSelectDifficult(int dif) {
  // Closes the chooser before the check, so it is shut whether the pick is accepted or refused. A
  // closed difficulty only opens the message and leaves currentDifficult as it was. Unlike the
  // base version, this one does not refresh the reward.
  OnChangeDifficult();
  if (!Unlocked(dif)) {
    auto params = std::make_shared<MessageDialogParams>(modes::Format(
        modes::Loc("Setup.WinFirst"), {modes::Loc(std::string("Setup.") + DifficultyName(currentDifficult))}));
    return DialogManager::Show(DialogIndex::MessageDialog, params);
  }
  currentDifficult = dif;
  ShowDifficulty();
}

void StoryModeView::StartGame() {
  modes::Click();
  // The start button is the guide's second spot, so pressing it also moves a running guide on.
  NextTutorial();
  GameManager& game = GameManager::I();
  // Training starts at once and keeps its mode. This test has to come before the mode is
  // overwritten with VERSUS below.
  if (game.gameMode == GameMode::TRANING) return game.OnPlay();
  // A story fight is a level of the campaign: the pre-battle dialog names the level and asks the campaign's lives.
  game.gameMode = GameMode::VERSUS;
  DialogManager::Show(DialogIndex::BoosterDialog);
}

std::string StoryModeView::LockedMessage(int hero) const {
  return modes::Format(modes::Loc("Setup.HeroLocked"), {Upper(modes::HeroName(hero))});
}
std::string StoryModeView::LockedOption() const { return modes::Loc("Setup.Unlock"); }

// --- Arcade ---

void ArcadeView::WalkedIn() {
  View::WalkedIn();
  AudioManager::I().PlayMusic(MusicIndex::MENU);
  GameManager& game = GameManager::I();
  // Each showing returns to map 0, while currentDifficult keeps the choice from the last visit.
  game.map = 0;
  ChooseLast();
  LoadUIView::I().EndLoadView();
  ShowDifficulty();
  OnShowReward();
  if (txtTitleMode)
    txtTitleMode->Set(modes::Loc(game.gameMode == GameMode::SURVIVAL ? "Setup.SurvivalMode" : "Setup.ArcadeMode"));
  modes::PopIn(layout->FindNode("P1Side"));
}

void ArcadeView::OnBack() {
  modes::Back();
  modes::FadeTo(ViewIndex::MenuView);
}

void ArcadeView::StartGame() {
  modes::Click();
  GameManager& game = GameManager::I();
  // The chosen hero is handed over before the branch, so both the direct training start and the
  // dialog's route have it.
  game.player(currentIndex);
  if (game.gameMode == GameMode::TRANING) return game.OnPlay();
  DialogManager::Show(DialogIndex::BoosterDialog);
}

std::string ArcadeView::LockedMessage(int) const { return modes::Loc("Setup.WarriorLocked"); }
std::string ArcadeView::LockedOption() const { return modes::Loc("Setup.Shop"); }

// --- Versus ---

void VersusView::Bind() {
  HeroSetupView::Bind();
  stageName = modes::Find<engine::Text>(*layout, "stageName");
  txtSelectP1 = modes::Find<engine::Text>(*layout, "txtSelectP1");
  txtSelectP2 = modes::Find<engine::Text>(*layout, "txtSelectP2");
  // The base has already connected the click; the node is kept here so that the confirmations can
  // enable and disable the button.
  btnStart = layout->FindNode("btnStart");
  modes::OnButton(
      *layout, "btnP1", [this] { OnP1ChooseDone(); }, clicks_);
  modes::OnButton(
      *layout, "btnP2", [this] { OnP2ChooseDone(); }, clicks_);
  modes::OnButton(
      *layout, "btnStage", [this] { OnChangeStage(); }, clicks_);
}

void VersusView::WalkedIn() {
  View::WalkedIn();
  // The map must be reset before ShowStage, which reads it to print the stage name.
  GameManager::I().map = 0;
  ShowStage();
  ResetToPlayer1();
  LoadUIView::I().EndLoadView();
  ChooseLast();
  ShowDifficulty();
  OnShowReward();
  if (txtTitleMode)
    txtTitleMode->Set(
        modes::Loc(GameManager::I().gameMode == GameMode::TRANING ? "Setup.TrainingMode" : "Setup.VersusMode"));
  modes::PopIn(layout->FindNode("P1Side"));
}

void VersusView::ShowStage() {
  const auto& maps = ConfigDataManager::I().configBattleMap->records;
  int map = GameManager::I().map;
  // A map outside the table leaves the old name showing.
  if (stageName && map >= 0 && map < static_cast<int>(maps.size())) stageName->Set(maps[map].name);
}

void VersusView::OnChangeStage() {
  const int count = static_cast<int>(ConfigDataManager::I().configBattleMap->records.size());
  GameManager& game = GameManager::I();
  // Steps on and wraps round: with 3 maps, 2 goes to 0. The count test also avoids a remainder by
  // zero when the table is empty.
  game.map = count > 0 ? (game.map + 1) % count : 0;
  ShowStage();
  modes::Click();
}

// The two flags run in opposite senses: p1Choose is true while player 1 is still choosing, and
// p2Choose is true once player 2 has confirmed. Start stays disabled until p2Choose is set.
void VersusView::ResetToPlayer1() {
  p1Choose = true;
  p2Choose = false;
  txtSelectP1->Set(modes::Loc("Setup.Select"));
  txtSelectP2->Set(modes::Loc("Setup.Waiting"));
  btnStart->Get<engine::Button>()->interactable = false;
}

// Player 1 confirms, or takes the choice back; in training player 2 needs no confirmation of its own.
void VersusView::OnP1ChooseDone() {
  modes::Click();
  // With p1Choose already false this press is a cancel, and it withdraws player 2's confirmation
  // as well.
  if (!p1Choose) return ResetToPlayer1();
  p1Choose = false;
  txtSelectP1->Set(modes::Loc("Setup.Cancel"));
  txtSelectP2->Set(modes::Loc("Setup.Select"));
  if (GameManager::I().gameMode != GameMode::TRANING) return;
  // Counting player 2 as confirmed satisfies StartGame's check, so one press is enough in
  // training.
  p2Choose = true;
  btnStart->Get<engine::Button>()->interactable = true;
}

void VersusView::OnP2ChooseDone() {
  if (p1Choose) return;  // player 2 waits for player 1
  // Each press confirms or takes back. After player 1 confirms, the first press sets p2Choose and
  // enables Start; a second clears it and disables Start again.
  p2Choose = !p2Choose;
  txtSelectP1->Set(modes::Loc("Setup.Cancel"));
  txtSelectP2->Set(modes::Loc(p2Choose ? "Setup.Cancel" : "Setup.Select"));
  btnStart->Get<engine::Button>()->interactable = p2Choose;
  if (p2Choose) modes::PopIn(btnStart.get());
  modes::Click();
}

void VersusView::StartGame() {
  // Repeats the button's own condition, so a call that arrives by another route cannot start an
  // unconfirmed fight.
  if (!p2Choose) return;
  modes::Click();
  if (GameManager::I().gameMode == GameMode::TRANING) return GameManager::I().OnPlay();
  DialogManager::Show(DialogIndex::BoosterDialog);
}

void VersusView::OnBack() {
  modes::Back();
  // Back leaves for the menu only while player 1 is still choosing. After that it undoes the
  // confirmations first, so leaving takes a second press.
  if (p1Choose) return modes::FadeTo(ViewIndex::MenuView);
  ResetToPlayer1();
}

std::string VersusView::LockedMessage(int) const { return modes::Loc("Setup.WarriorLocked"); }
std::string VersusView::LockedOption() const { return modes::Loc("Setup.Shop"); }

namespace {

// These objects are built during static initialisation, and each ties a template path to a
// function that builds the view from the layout of the same name. The views themselves are made
// only when that function is called.
const engine::TemplateRegistrar story("ui/View/StoryModeView", [](engine::Engine& engine) {
  return BuildFromLayout<StoryModeView>(engine, "StoryModeView");
});
const engine::TemplateRegistrar arcade("ui/View/ArcadeView", [](engine::Engine& engine) {
  return BuildFromLayout<ArcadeView>(engine, "ArcadeView");
});
const engine::TemplateRegistrar versus("ui/View/VersusView", [](engine::Engine& engine) {
  return BuildFromLayout<VersusView>(engine, "VersusView");
});

}  // namespace

}  // namespace skyrend
