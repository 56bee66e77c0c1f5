/*
 * Connects the menu's members to the named nodes of its layout, animates the entrance and computes
 * the badges. Bind runs the slot, button and guide binders and starts the badge dots hidden; the
 * check methods later turn them on from stored state. Those checks are called from Setup, WalkedIn
 * and the signals connected there, and each returns quietly when no data is loaded. A name missing
 * from the layout leaves its member null, which the code here tests before use. The registrar at
 * the end makes the screen available under its template name.
 */
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/profile/current_user.h"
#include "core/tables/config_data_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "screens/menu/menu_rules.h"
#include "screens/menu/menu_view.h"
#include "ui/views/game_data.h"
#include "ui/views/layout_template.h"
#include "ui/widgets/menu_widgets.h"
#include "ui/widgets/top_ui_menu.h"

namespace skyrend {

namespace {

// A null reference is ignored, so a badge absent from the layout costs its check nothing.
void ShowNode(const engine::Ref<engine::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

void MenuView::Bind() {
  if (!layout) return;
  BindSlots();
  BindButtons();
  BindOverlays();
  // This list and the next run in parallel: the name at position i fills the reference at position
  // i, so an entry must be added to both at the same place.
  const char* dots[] = {"objChestNote",  "objOnlineRewardNote", "objSpinNote",         "objTalentNote",
                        "notePiggyBank", "objUpgradeHeroNote",  "OBJ_DAILY_TASK_NOTE", "objBattlePassNote",
                        "objNewHero",    "objModesNote"};
  // The closing nullptr pairs with objModesNote, which has no member here; its dot is still found
  // and hidden.
  engine::Ref<engine::Node>* refs[] = {
      &objChestNote,       &objOnlineRewardNote, &objSpinNote,       &objTalentNote, &notePiggyBank,
      &objUpgradeHeroNote, &OBJ_DAILY_TASK_NOTE, &objBattlePassNote, &objNewHero,    nullptr};
  for (size_t i = 0; i < std::size(dots); ++i)
    if (engine::Node* dot = layout->BindNode(dots[i])) {
      if (refs[i]) *refs[i] = dot;
      // Hidden until a check finds a reason to show it, so no dot flashes up before the data has
      // been read.
      dot->SetActive(false);
    }
  txtDailyGift = layout->Bind<engine::Text>("txtDailyGift");
  txtBattlePassTarget = layout->Bind<engine::Text>("txtBattlePassTarget");
  txtBattlePassProgress = layout->Bind<engine::Text>("txtBattlePassProgress");
  txtStage = layout->Bind<engine::Text>("txtStage");
  imgBattlePassProgress = layout->Bind<engine::Image>("imgBattlePassProgress");
  imgTalent = layout->Bind<engine::Image>("imgTalent");
  imgpiggy = layout->Bind<engine::Image>("imgpiggy");
  // The button's own node is bound, so hiding this reference hides the whole battle pass entry,
  // not just a part of it.
  objBattlePass = layout->BindNode("btnBattlePass");
  objSaleHero = layout->BindNode("btnOffers");
  tfShop = layout->BindNode("btnShop");
  tfSetting = layout->BindNode("btnSetting");
  tfFight = layout->BindNode("tfFight");
  btnFight = layout->BindNode("btnFight");
  if (engine::Node* shine = layout->BindNode("fightShine")) shine->Add<UIFlashFX>().Interval = 3;
  tfLeft = layout->BindNode("tfLeft");
  tfRight = layout->BindNode("tfRight");
  // Both names refer to one node, so moving or scaling either affects the same column.
  tfRightUI = tfRight;
  tfBottom = layout->BindNode("tfBottom");
  tfTitle = layout->BindNode("tfTitle");
  tfStage = layout->BindNode("tfStage");
  topBar = layout->BindNode("topBar");
}

void MenuView::BindSlots() {
  for (size_t k = 0; k < 3; ++k) {
    // Layout names count from 1 while the arrays count from 0: k = 0 binds heroUI1, menuRank1 and
    // btnP1.
    const std::string n = std::to_string(k + 1);
    if (engine::Node* figure = layout->BindNode("heroUI" + n)) {
      auto& graphic = figure->Add<engine::SkeletonGraphic>();
      graphic.scale = 1.1f;
      graphic.flipX = k == 2;  // the right-hand hero faces the middle
      heroUI[k] = &figure->Add<HeroUIManager>();
      // The manager gets its graphic here, before ShowSlot first asks it to show a hero.
      heroUI[k]->heroUI = &graphic;
      heroUI[k]->isPlayAnimSkill = true;
    }
    menuRank[k] = layout->Bind<engine::Image>("menuRank" + n);
    imgBtnP[k] = layout->Bind<engine::Image>("imgBtnP" + n);
    txtHeroName[k] = layout->Bind<engine::Text>("txtHeroName" + n);
    txtHeroLevel[k] = layout->Bind<engine::Text>("txtHeroLevel" + n);
    heroPlate[k] = layout->BindNode("plate" + n);
    // The button passes the slot counted from 1, so OnPlayerUI receives 1 to 3 and not the array
    // index. k is captured by value because the loop variable is gone by the time of a click.
    if (auto* button = layout->Bind<engine::Button>("btnP" + n))
      clicks_.push_back(button->onClick.Connect([this, k] { OnPlayerUI(static_cast<int>(k) + 1); }));
  }
}

void MenuView::BindButtons() {
  // Names and handlers do not match word for word: btnShop opens the chests through OnShowChest,
  // while btnHeroes goes to OnShop. Check the pair here before changing a handler.
  const std::pair<const char*, void (MenuView::*)()> buttons[] = {{"btnShop", &MenuView::OnShowChest},
                                                                  {"btnHeroes", &MenuView::OnShop},
                                                                  {"btnQuests", &MenuView::OnDailyMission},
                                                                  {"btnGifts", &MenuView::OnDailyLoginReward},
                                                                  {"btnWheel", &MenuView::OnCasino},
                                                                  {"btnTalents", &MenuView::OnTalent},
                                                                  {"btnPiggy", &MenuView::OnPiggyBank},
                                                                  {"btnModes", &MenuView::OnSelectMode},
                                                                  {"btnBattlePass", &MenuView::OnBattlePass},
                                                                  {"btnArena", &MenuView::OnArena},
                                                                  {"btnPvp", &MenuView::OnPVP},
                                                                  {"btnFight", &MenuView::OnStartGame},
                                                                  {"btnSetting", &MenuView::OnSetting},
                                                                  {"btnHowTo", &MenuView::OnHowToPlay},
                                                                  {"btnOffers", &MenuView::OnShowSaleHero}};
  // Each handler is stored as a member pointer and called on this screen. Names the layout does
  // not contain are passed over, and the connections are kept in clicks_ with those of the slots.
  for (auto [name, action] : buttons)
    if (auto* button = layout->Bind<engine::Button>(name))
      clicks_.push_back(button->onClick.Connect([this, action] { (this->*action)(); }));
}

void MenuView::BindOverlays() {
  struct Guide {
    const char* root;
    const char* key;
    const char* lifted;
    const char* element;
    const char* message;
    engine::Ref<TutorialView1>* into;
  };
  // The second field must match the store keys in menu_view.cpp, kMenuOverlay and kStartOverlay,
  // or Setup would arm one key while the overlay works with another.
  const Guide guides[] = {{"tutorialView", "MenuView", "tutLiftedShop", "btnHeroes", "tutMsgShop", &tutorialView},
                          {"tutorialStart", "MenuStart", "tutLiftedFight", "tfFight", "tutMsgFight", &tutorialStart}};
  for (const Guide& guide : guides) {
    engine::Node* root = layout->BindNode(guide.root);
    // The member stays null then, which is why Setup, ShowStartOverlay and TutorialRunning test it
    // first.
    if (!root) continue;
    TutorialView1& overlay = root->Add<TutorialView1>();
    overlay.viewname = guide.key;
    overlay.tfParent = layout->BindNode(guide.lifted);
    overlay.tfShowTuts = {layout->BindNode(guide.element)};
    overlay.objMessages = {layout->BindNode(guide.message)};
    overlay.timeDelay = {0.5f};
    // Comes after the parent, element and message are assigned, since it takes no arguments and
    // has only the overlay's own fields to work from.
    overlay.RecordPlaces();
    *guide.into = &overlay;
  }
}

void MenuView::ShowStartOverlay() {
  // Two guides never run at once from here: the start guide gives way to a running roster guide,
  // and the next test keeps it from restarting itself.
  if (!tutorialStart || (tutorialView && tutorialView->isTutorialRunning)) return;
  if (tutorialStart->isTutorialRunning) return;
  tutorialStart->OnShow();
}

// The menu comes together: the title drops, the columns slide in from the sides, the bottom row rises and the team
// fades up on its pedestals.
void MenuView::PlayWalkIn() {
  auto& tweens = engine::Tweens::In(engine());
  const std::pair<engine::Node*, engine::Vec2> parts[] = {{tfTitle.get(), {0, -160}}, {tfLeft.get(), {-220, 0}},
                                                          {tfRight.get(), {220, 0}},  {tfBottom.get(), {0, 160}},
                                                          {tfFight.get(), {0, 200}},  {tfStage.get(), {0, 60}}};
  // Each part found starts 0.04 s after the one before. With all six present the delays run from 0
  // to 0.20 s, and the last part settles at 0.65 s. A missing part adds no gap.
  float delay = 0;
  for (auto [part, offset] : parts) {
    auto* rect = part ? part->Get<engine::RectTransform>() : nullptr;
    if (!rect) continue;
    // An earlier flight must be ended before the position is read as home. Reading it half-way
    // would take a displaced spot for the resting place, and the part would drift with every
    // visit.
    tweens.KillOf(*rect, true);
    const engine::Vec2 home = rect->anchoredPosition;
    // Moved out at once, so that the part already waits at its starting point during its delay.
    // The title, for one, begins at its home plus (0, -160).
    rect->anchoredPosition = home + offset;
    tweens.To(*rect, home + offset, home, kWalkInSeconds, [rect](engine::Vec2 at) { rect->anchoredPosition = at; })
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .SetUnscaled();
    delay += 0.04f;
  }
}

// Called on arrival, on each item change and on a language change, so it recomputes its badges
// from scratch and must stay free of one-time effects.
void MenuView::OnRefreshItem() {
  DataManager* data = LoadedData();
  if (!data) return;
  CurrentUser& user = Foundation::I().profiles().main();
  ShowNode(objChestNote, ChestBadge(user, *data));
  ShowNode(objOnlineRewardNote, GiftsBadge(Foundation::I().clock(), *data, engine().store()));
  // The dot shows when no countdown to the next free spin is running.
  ShowNode(objSpinNote, !user._FreeSpinVideoSchedule.IsCounDown());
  ShowNode(objTalentNote, data->CanUpgradeTalent());
  const auto& offers = data->FragmentDataShop().listFragment;
  // Only the first offer in the list decides this dot; the empty test must come first, as there
  // may be no offer to read.
  ShowNode(shopFreeNote, !offers.empty() && !offers[0].isBuy);
  CheckNotePiggybank();
  const int total = GameManager::I().GetTotalLevel();
  ShowNode(objUpgradeHeroNote, HeroRosterHasUpgrade(Foundation::I().heroes(), ConfigDataManager::I(), *data, total));
  // Both numbers are stored from 0 and shown from 1: map 0, level 4 is written as 1 and 5.
  const int level = data->LevelCurrent(), map = data->MapCurrent();
  if (txtStage)
    txtStage->Set(fmt::format(fmt::runtime(engine::LocalizationOf(engine()).Get("Menu.Stage")), map + 1, level + 1));
}

void MenuView::CheckNotePiggybank() {
  DataManager* data = LoadedData();
  if (!data) return;
  const PiggyBankData& piggy = data->PiggybankData();
  ShowNode(notePiggyBank, piggy.isScore >= piggy.isScoreFull && !data->isBuyPiggy());
  // This only ever greys the pig; the colour for an open bank is decided in Setup.
  if (imgpiggy && data->isBuyPiggy()) imgpiggy->SetGrey(true);
}

void MenuView::CheckBattlePass() {
  DataManager* data = LoadedData();
  if (!data) return;
  // The pass is unlocked on first sight, before its progress is read for the tier, text and bar
  // below.
  if (!data->IsUnlockBattlePass()) data->UnlockBattlePass();
  ShowNode(objBattlePass, true);
  const BattlePassShown shown = ShowBattlePass(data->GetBattlePassProgress());
  if (txtBattlePassTarget)
    txtBattlePassTarget->Set(fmt::format(fmt::runtime(engine::LocalizationOf(engine()).Get("Menu.Tier")), shown.tier));
  if (txtBattlePassProgress) txtBattlePassProgress->Set(shown.progress);
  if (imgBattlePassProgress) imgBattlePassProgress->fillAmount = shown.fill;
  ShowNode(objBattlePassNote, AnyBattlePassTierClaimable(*data));
}

// Runs from Setup and again on each daily quest update, apart from OnRefreshItem, which leaves
// this dot alone.
void MenuView::CheckQuestsNote() {
  DataManager* data = LoadedData();
  if (data) ShowNode(OBJ_DAILY_TASK_NOTE, QuestsBadge(ConfigDataManager::I(), *data));
}

namespace {

// Constructed during static initialisation, so the builder is registered before a menu is asked
// for by this name.
const engine::TemplateRegistrar menu("ui/View/MenuView", [](engine::Engine& engine) {
  return BuildFromLayout<MenuView>(engine, "MenuView");
});

}  // namespace

}  // namespace skyrend
