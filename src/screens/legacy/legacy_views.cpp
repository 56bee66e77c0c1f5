/*
 * Implements the screens of the older flow: the credits, the newly won fighter, the bare battle
 * screen and a chapter's grid of levels. Bind looks up widgets and connects buttons, Setup fills
 * in what depends on the current game, and WalkedIn calls EndLoadView and plays the entrance.
 * GameManager's selection is the shared state: the level screen reads its chapter from there, and
 * a tapped level writes itself back before the pre-battle dialog opens.
 */
#include "screens/legacy/legacy_views.h"

#include <cctype>

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "engine/canvas/selectable.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/store/settings_store.h"
#include "engine/templates/templates.h"
#include "rewards/store/offer_dialogs.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/modes/mode_kit.h"
#include "ui/modes/portraits.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/layout_template.h"
#include "ui/views/view_manager.h"
#include "ui/widgets/menu_widgets.h"

namespace skyrend {
namespace {

constexpr int kLevels = 15;
constexpr int kChapters = 10;

std::string Upper(std::string text) {
  // std::toupper is undefined for negative values other than EOF, so each char passes through
  // unsigned char first. The work is done byte by byte, so a letter stored in several bytes is not
  // converted as a whole.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

engine::SettingsStore& Store() { return engine::Engine::Current().store(); }

}  // namespace

// --- Credits ---

void CreditView::Bind() {
  if (layout)
    modes::OnButton(
        *layout, "btnBack", [this] { OnClose(); }, clicks_);
}

void CreditView::WalkedIn() {
  LoadUIView::I().EndLoadView();
  modes::RiseIn(layout->FindNode("roll"), 300);
}

void CreditView::OnClose() {
  modes::Back();
  // The switch runs from the callback given to StartoadView. The matching EndLoadView is called by
  // the arriving screen, as the WalkedIn methods in this file do.
  LoadUIView::I().StartoadView([] { ViewManager::SwitchPrevious(nullptr, nullptr); });
}

// --- A new fighter ---

void UnlockFighterView::Bind() {
  if (!layout) return;
  newFighterImage = layout->Bind<engine::Image>("newFighterImage");
  txtName = layout->Bind<engine::Text>("txtName");
  modes::OnButton(
      *layout, "btnOk", [this] { OnOK(); }, clicks_);
}

void UnlockFighterView::Setup(const ViewParams* params) {
  View::Setup(params);
  // The fighter shown is GameManager's current npc, not something handed over in params, so it has
  // to be set before this screen is set up.
  const int foe = GameManager::I().npc();
  newFighterImage->SetSprite(modes::FighterPortrait(foe));
  modes::SetPlain(txtName.get(), modes::FighterName(foe));
}

bool UnlockFighterView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
  return true;
}

void UnlockFighterView::WalkedIn() {
  View::WalkedIn();
  LoadUIView::I().EndLoadView();
  AudioManager::I().PlaySound(MenuSoundIndex::UNLOCK);
  modes::PopIn(layout->FindNode("card"));
}

void UnlockFighterView::OnOK() {
  modes::Click();
  ViewManager::SwitchView(ViewIndex::ArcadeView);
}

// --- The standalone chapter screen ---

void LevelItem::BindCell() {
  // Has to run before OnShow and OnSelected, which write through these references without checking
  // them.
  txtLevel = modes::ChildOf<engine::Text>(node(), "levelNumber");
  objUnlocked = modes::Child(node(), "levelOpen");
  imgSelected = modes::Child(node(), "levelSelected");
  if (auto* button = node().Get<engine::Button>()) click_ = button->onClick.Connect([this] { OnPlayLevel(); });
}

// Levels count from 0 but are shown from 1, so levelId 0 reads "1". Showing a cell also clears its
// selected mark.
void LevelItem::OnShow(int levelId, bool unlocked) {
  level = levelId;
  isUnlocked = unlocked;
  txtLevel->Set(std::to_string(levelId + 1));
  objUnlocked->SetActive(unlocked);
  if (auto* face = node().Get<engine::Image>()) face->SetGrey(!unlocked);
  OnSelected(false);
}

// An open level is chosen with the opponents of that level, and the pre-battle dialog takes it from there.
void LevelItem::OnPlayLevel() {
  modes::Click();
  // A locked level only answers with a message; the game mode and the selection stay as they were.
  if (!isUnlocked)
    return DialogManager::Show(DialogIndex::MessageDialog,
                               std::make_shared<MessageDialogParams>(modes::Loc("Level.Locked")));
  modes::Choose();
  GameManager& game = GameManager::I();
  game.gameMode = GameMode::VERSUS;
  game.selection.level = level;
  // The level is stored first, so that the selection already names the tapped level when the
  // opponents are set and the dialog opens.
  game.SetCurrentLevelNPC();
  DialogManager::Show(DialogIndex::BoosterDialog);
}

void LevelItem::OnSelected(bool flag) { imgSelected->SetActive(flag); }

void SelectLevelView::Bind() {
  if (!layout) return;
  txtNameView = layout->Bind<engine::Text>("txtNameView");
  txtStarCollect = layout->Bind<engine::Text>("txtStarCollect");
  modes::OnButton(
      *layout, "btnBack", [this] { OnBack(); }, clicks_);
  modes::OnButton(
      *layout, "btnHeroes", [this] { OnShopHero(); }, clicks_);
}

void SelectLevelView::Setup(const ViewParams* params) {
  View::Setup(params);
  engine::Node* grid = layout->FindNode("levelGrid");
  // Counting starts at the cells already made, so a second Setup on the same screen reuses the
  // full grid of 15 and adds none. A missing grid ends the loop at once.
  for (int l = static_cast<int>(levels.size()); grid && l < kLevels; ++l)
    if (engine::Node* cell = layout->Instantiate("levelCell", *grid)) {
      LevelItem& item = cell->Add<LevelItem>();
      item.BindCell();
      levels.emplace_back(&item);
    }
  const int chapter = GameManager::I().selection.map;
  DataManager& data = DataManager::I();
  // Every cell is refreshed on each Setup, since the chapter or the unlocked levels may have
  // changed. Only a stored state of exactly 1 counts as open.
  for (int l = 0; l < static_cast<int>(levels.size()); ++l)
    levels[l]->OnShow(l, data.OnGetUnlockLevel(l, 0, chapter) == 1);
  txtStarCollect->Set(std::to_string(data.StarReward()) + "/15");
}

void SelectLevelView::WalkedIn() {
  View::WalkedIn();
  AudioManager::I().PlayMusic(MusicIndex::WORLDMAP);
  LoadUIView::I().EndLoadView();
  GameManager& game = GameManager::I();
  // The chapter counts from 0 in the selection, so map 0 is put into the title as chapter 1. Any
  // difficulty other than 0 is titled with "Other.Hard".
  txtNameView->Set(Upper(modes::Format(modes::Loc("Other.Chapter"), {std::to_string(game.selection.map + 1)})) + " - " +
                   Upper(modes::Loc(game.dif() != 0 ? "Other.Hard" : "Other.Easy")));
  OfferChapterPack();
  modes::PopIn(layout->FindNode("levelCard"));
}

// Offers the chapter's pack at most once for each pair of level and chapter, and not when the
// store marks it as bought. GetInt's default of 0 stands for both "not seen" and "not bought".
void SelectLevelView::OfferChapterPack() {
  const GameManager& game = GameManager::I();
  const int level = game.selection.level, chapter = game.selection.map;
  const std::string seen = "SelectLevelView." + std::to_string(level) + "." + std::to_string(chapter);
  const bool fresh = Store().GetInt(seen, 0) == 0;
  // Both values count from 0. Level 0 of chapters 1 to 9 is due, and so is level 5 or higher of
  // chapter 0; level 0 of chapter 0 is not, nor is level 3 of chapter 2.
  const bool due = (level == 0 && chapter > 0 && chapter < kChapters) || (level > 4 && chapter == 0);
  if (fresh && due && Store().GetInt("buy_pack_chap" + std::to_string(chapter), 0) == 0) {
    auto params = std::make_shared<PopupPackChapterParams>();
    params->chapter = chapter;
    DialogManager::Show(DialogIndex::PopupPackChap1, params);
  }
  // The pair is marked as seen even when no offer was shown. Level 5 of chapter 0 is kept as
  // "SelectLevelView.5.0".
  Store().SetInt(seen, 1);
}

void SelectLevelView::WalkedOut() {
  View::WalkedOut();
  AudioManager::I().StopMusic();
}

void SelectLevelView::OnBack() {
  // While "tutorial_campaign" holds 2 the player can't leave this way; OnShopHero has the same
  // check. It comes before the sound, so the tap gives no response at all.
  if (Store().GetInt("tutorial_campaign", 0) == 2) return;
  modes::Back();
  modes::FadeTo(ViewIndex::SelectMapView);
}

void SelectLevelView::OnShopHero() {
  if (Store().GetInt("tutorial_campaign", 0) == 2) return;
  AudioManager::I().PlayMusic(MusicIndex::MENU);
  modes::Click();
  modes::FadeTo(ViewIndex::ShopView);
}

namespace {

const engine::TemplateRegistrar credits("ui/View/CreditView", [](engine::Engine& engine) {
  return BuildFromLayout<CreditView>(engine, "CreditView");
});
const engine::TemplateRegistrar unlock("ui/View/UnlockFighterView", [](engine::Engine& engine) {
  return BuildFromLayout<UnlockFighterView>(engine, "UnlockFighterView");
});
// This screen has nothing to lay out, so its node is put together by hand instead of through
// BuildFromLayout.
const engine::TemplateRegistrar battle("ui/View/BattleView", [](engine::Engine&) {
  auto root = std::make_unique<engine::Node>("BattleView");
  root->Add<engine::RectTransform>().Stretch();
  root->Add<BattleView>();
  return root;
});
const engine::TemplateRegistrar levels("ui/View/SelectLevelView", [](engine::Engine& engine) {
  return BuildFromLayout<SelectLevelView>(engine, "SelectLevelView");
});

}  // namespace

}  // namespace skyrend
