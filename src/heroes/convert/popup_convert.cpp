/*
 * Lets the player turn a fragment of one hero into a fragment of another, and hosts the stone
 * merge and split panel on its two other tabs. Setup clears the slots and opens the requested tab;
 * WalkIn then builds the hero list, arms the first-time tutorial and subscribes to item changes,
 * which redraw list, slots and stones until WalkOut. A tapped hero goes into slot A or B,
 * whichever is the current target. The gem and video buttons both convert through FragmentExchange
 * and meet in OnConvertSuccess, which claims the reward for B. Tutorial steps advance from the
 * same handlers that serve normal taps.
 */
#include "heroes/convert/popup_convert.h"

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "heroes/common/hero_tutorial.h"
#include "heroes/common/hero_ui.h"
#include "heroes/common/reward_claim.h"
#include "heroes/progression/fragment_exchange.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/hero_dialog_params.h"
#include "ui/views/game_data.h"
#include "ui/views/layout_template.h"

namespace skyrend {
namespace {

// Indexed by tab number, so the order must match tab0 to tab2.
constexpr const char* kTabTitles[] = {"Convert.Title", "Other.Merge", "Other.Split"};
// The stock of hero 0 that WalkIn tops up to for the tutorial.
constexpr int kTutorialFragments = 5;

}  // namespace

void CardConvert::Bind(engine::Layout& layout, const std::string& name) {
  root = layout.FindNode(name);
  if (!root) return;
  objActive = root->FindDeep("objActive");
  objFilled = root->FindDeep("objFilled");
  imgBG = root->FindDeep<engine::Image>("imgBG");
  imgAvatar = root->FindDeep<engine::Image>("imgAvatar");
  imgRank = root->FindDeep<engine::Image>("imgRank");
  txtName = root->FindDeep<engine::Text>("txtName");
  txt_progress = root->FindDeep<engine::Text>("txt_progress");
}

// An unknown hero leaves the slot as it was. The rank is kept because Price derives the displayed
// cost from it.
void CardConvert::OnShowData(int hero) {
  CharacterInfo* info = HeroInfo(hero);
  if (!info) return;
  idHero = hero;
  isSelected = true;
  rank = RankValue(info->heroDataRecord.getRank());
  if (objFilled) objFilled->SetActive(true);
  if (imgRank) imgRank->SetSprite(RankIcon(info->heroDataRecord.getRank()));
  if (txt_progress) txt_progress->Set("x1");
  if (imgBG) imgBG->SetSprite(RankCard(info->heroDataRecord.getRank()));
  if (imgAvatar) ShowPortrait(*imgAvatar, info->heroDataRecord, true);
  if (txtName) txtName->Set(info->heroDataRecord.name);
}

// idHero keeps its old value here; isSelected is what tells whether the slot holds a hero, and
// ID() returns -1 once it is false.
void CardConvert::OnReset() {
  if (imgBG) imgBG->SetSprite("ui/lucky_back");
  if (objFilled) objFilled->SetActive(false);
  isSelected = false;
}

void CardConvert::OnSelect(bool active) {
  if (objActive) objActive->SetActive(active);
}

void ConvertHeroCell::Bind(engine::Node& cell) {
  root = &cell;
  objSelect = cell.FindDeep("objSelect");
  button = cell.Get<engine::Button>();
  imgBackground = cell.FindDeep<engine::Image>("imgBackground");
  imgAvatar = cell.FindDeep<engine::Image>("imgAvatar");
  imgRank = cell.FindDeep<engine::Image>("imgRank");
  img_progressFragment = cell.FindDeep<engine::Image>("img_progressFragment");
  txtName = cell.FindDeep<engine::Text>("txtName");
  txt_progress = cell.FindDeep<engine::Text>("txt_progress");
}

// The id is stored before the lookup, so OnSelectCard can match the cell even when the catalogue
// has no entry for it.
void ConvertHeroCell::OnShow(int id) {
  hero = id;
  CharacterInfo* info = HeroInfo(id);
  if (!info) return;
  const HeroDataRecord& record = info->heroDataRecord;
  if (imgRank) imgRank->SetSprite(RankIcon(record.getRank()));
  ShowBar(img_progressFragment.get(), txt_progress.get(), DataManager::I().GetFragment(id), record.ValueStoneRequire());
  if (txtName) txtName->Set(record.name);
  if (imgBackground) imgBackground->SetSprite(RankCard(record.getRank()));
  if (imgAvatar) ShowPortrait(*imgAvatar, record, true);
}

// A chosen cell is dimmed and its button disabled, which keeps the hero in one slot from being
// tapped into the other as well.
void ConvertHeroCell::OnSelectedCard(bool selected) {
  if (objSelect) objSelect->SetActive(selected);
  if (button) button->interactable = !selected;
  if (imgBackground) imgBackground->color = selected ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1};
}

void PopupConvert::Bind() {
  engine::Node *back = layout->BindNode("convertFx"), *front = layout->BindNode("convertFxFront");
  // The light effect needs both its back and front layers; with one missing it is not built.
  if (back && front) receivedLight_.Build(*back, *front);
  txtTitle = BindText("txtTitle", "");
  txtNote = BindText("txtNote", "");
  txtCoinConvert = BindText("txtCoinConvert", "");
  txtVideoConvert = BindText("txtVideoConvert", "");
  BindText("txtTab0", "Convert.Title", LocalizeMono::TypeText::ABC);
  BindText("txtTab1", "Other.Merge", LocalizeMono::TypeText::ABC);
  BindText("txtTab2", "Other.Split", LocalizeMono::TypeText::ABC);
  BindText("txtMerge", "Other.Merge", LocalizeMono::TypeText::ABC);
  BindText("txtSplit", "Other.Split", LocalizeMono::TypeText::ABC);
  objFragment = layout->BindNode("objFragment");
  heroGrid = layout->BindNode("heroGrid");
  btnConvertVideo = layout->Bind<engine::Button>("btnConvertVideo");
  cardConvert1.Bind(*layout, "slotA");
  cardConvert2.Bind(*layout, "slotB");
  for (int i = 0; i < 3; ++i) {
    toggles[i] = layout->Bind<engine::Button>("tab" + std::to_string(i));
    OnClick("tab" + std::to_string(i), [this, i] { GoToPanel(i); });
  }
  OnClick("slotA", [this] { OnSelectCardConvert(false); });
  OnClick("slotB", [this] { OnSelectCardConvert(true); });
  OnClick("btnConvertGold", [this] { OnConvertGold(); });
  OnClick("btnConvertVideo", [this] { OnConvertVideo(); });
  // During the tutorial the button still clicks but does not close the dialog.
  OnClick("btnBack", [this] {
    Play(MenuSoundIndex::CLICK);
    if (!IsTutorial()) DialogManager::Hide();
  });
  // The panel's click connections are stored with the dialog's own, so they last as long as the
  // dialog that contains the panel.
  mergeSplit.Bind(engine::Engine::Current(), *layout, [this](engine::Button& button, std::function<void()> action) {
    clicks_.push_back(button.onClick.Connect(std::move(action)));
  });
  // These five steps match the calls to Advance: tap slot A, pick a hero, tap slot B, pick a hero,
  // convert. Changing a handler's Advance call shifts the guide against its targets.
  tutorialView = MakeTutorial(*layout, kTutorialKey, {"slotA", "heroScroll", "slotB", "heroScroll", "btnConvertGold"});
}

// idTab is static, so the tab can be chosen before the dialog opens. It is read first and then put
// back to 0, which makes the request count for one showing.
void PopupConvert::Setup(const DialogParams*) {
  targetPanel = idTab;
  idTab = 0;
  isSkipDevice = false;
  idFrom = idTo = idSelected = -1;
  cardConvert1.OnReset();
  cardConvert2.OnReset();
  SwitchTarget(false);
  ShowTab(targetPanel);
  if (txtNote) txtNote->Set(Tr(engine(), "Convert.Pick"));
}

void PopupConvert::WalkIn() {
  BaseDialog::WalkIn();
  MakeCells();
  DataManager& data = DataManager::I();
  // A stored 0 means the tutorial has not been armed yet. The key is written at once, so the
  // top-up is granted a single time: a player holding 2 fragments of hero 0 receives 3, one
  // holding 5 or more receives none.
  if (engine().store().GetInt(kTutorialKey, 0) == 0) {
    engine().store().SetInt(kTutorialKey, TutorialView1::kArmed);
    if (data.GetFragment(0) < kTutorialFragments)
      data.AddFragment(0, kTutorialFragments - data.GetFragment(0), "cheat");
  }
  // Connected after the top-up, which therefore triggers no redraw through this handler; the
  // direct call below draws the first state.
  itemChanged_ = data.OnItemChange.Connect([this] { OnRefreshItem(); });
  OnRefreshItem();
  if (tutorialView) tutorialView->OnShow();
  // Must follow the tutorial view's OnShow, because IsTutorial decides between the word for free
  // and a number.
  if (txtCoinConvert) txtCoinConvert->Set(IsTutorial() ? Tr(engine(), "Convert.Free") : std::to_string(Price()));
}

void PopupConvert::WalkOut() {
  BaseDialog::WalkOut();
  Play(MenuSoundIndex::BACK);
  // Item changes made while the dialog is closed then cause no redraw; WalkIn draws afresh.
  itemChanged_.Disconnect();
  mergeSplit.Hide();
  receivedLight_.Stop();
}

// The hero cells are made on the first showing, once the dialog stands in the scene.
void PopupConvert::MakeCells() {
  // A filled list is left alone, so later showings reuse the cells. Each click handler captures
  // the hero id and not the cell, whose address may change as the vector grows.
  ConfigHeroData* heroes = Catalogue();
  if (!heroGrid || !heroes || !cardHero.empty()) return;
  for (int id = 0; id < heroes->Count(); ++id)
    if (engine::Node* cell = layout->Instantiate("heroCell", *heroGrid)) {
      ConvertHeroCell& item = cardHero.emplace_back();
      item.Bind(*cell);
      if (item.button) clicks_.push_back(item.button->onClick.Connect([this, id] { OnSelectCard(id); }));
    }
}

void PopupConvert::OnRefreshItem() {
  // The position in the vector is passed as the hero id, so the cells must stay in catalogue
  // order.
  for (size_t i = 0; i < cardHero.size(); ++i) cardHero[i].OnShow(static_cast<int>(i));
  for (CardConvert* slot : {&cardConvert1, &cardConvert2})
    if (slot->isSelected) slot->OnShowData(slot->idHero);
  // The number of video conversions left today is both shown and used to disable the button at
  // zero.
  const int left = DataManager::I().totalVideoConvertTodays();
  if (txtVideoConvert) txtVideoConvert->Set(TrFormat(engine(), "Convert.VideoLeft", std::to_string(left)));
  if (btnConvertVideo) btnConvertVideo->interactable = left > 0;
  mergeSplit.OnRefreshStone();
}

void PopupConvert::Update() {
  // While the guide runs, the back key moves it on a step.
  if (IsTutorial() && engine().input().WasBackPressed()) Advance();
}

void PopupConvert::Advance() {
  if (IsTutorial()) tutorialView->OnNextTutorial.Emit();
}

void PopupConvert::GoToPanel(int panel) {
  Play(MenuSoundIndex::CLICK);
  targetPanel = panel;
  ShowTab(panel);
}

// The current tab is made untappable. Panel 0 shows the fragments, 1 the merge machine and any
// other value the split machine; the clamp keeps such a value from reading past the titles.
void PopupConvert::ShowTab(int panel) {
  for (int i = 0; i < 3; ++i)
    if (toggles[i]) {
      toggles[i]->interactable = i != panel;
      if (auto* face = toggles[i]->node().Get<engine::Image>())
        face->SetSprite(i == panel ? "ui/tab_selected" : "ui/tab");
    }
  if (txtTitle) txtTitle->Set(Upper(Tr(engine(), kTabTitles[std::clamp(panel, 0, 2)])));
  if (objFragment) objFragment->SetActive(panel == 0);
  if (panel == 0)
    mergeSplit.Hide();
  else
    mergeSplit.OnShow(panel == 1);
}

void PopupConvert::OnSelectCardConvert(bool isTarget) {
  Advance();
  SwitchTarget(isTarget);
}

void PopupConvert::SwitchTarget(bool isTarget) {
  isCardConvertTarget = isTarget;
  cardConvert1.OnSelect(!isTarget);
  cardConvert2.OnSelect(isTarget);
}

// Fills the current target slot and then redraws price, cells and note. Starting empty outside the
// tutorial, tapping hero 4 sets idFrom to 4 and moves the target to B, and tapping hero 7 sets
// idTo to 7. The target then stays on B, so further taps replace the receiver until slot A is
// tapped.
void PopupConvert::OnSelectCard(int hero) {
  Advance();
  idSelected = hero;
  (isCardConvertTarget ? idTo : idFrom) = hero;
  (isCardConvertTarget ? cardConvert2 : cardConvert1).OnShowData(hero);
  if (txtCoinConvert) txtCoinConvert->Set(IsTutorial() ? Tr(engine(), "Convert.Free") : std::to_string(Price()));
  // Each cell is set again, so a hero just replaced becomes tappable. An empty slot's -1 matches
  // no cell.
  for (ConvertHeroCell& cell : cardHero) cell.OnSelectedCard(cell.hero == idTo || cell.hero == idFrom);
  const CharacterInfo* from = HeroInfo(idFrom);
  const CharacterInfo* to = HeroInfo(idTo);
  if (txtNote && from && to)
    txtNote->Set(TrFormat(engine(), "Convert.Desc", "1", from->heroDataRecord.name, "1", to->heroDataRecord.name));
  // The next tap fills the other slot while it is empty, so a pick reads A then B.
  if (!isCardConvertTarget && idTo < 0 && !IsTutorial()) SwitchTarget(true);
  Play(MenuSoundIndex::CLICK);
}

// The displayed cost follows the receiving hero's rank: rank 3 gives 300, and an empty slot B
// gives 0. It is not passed to the exchange, which settles the charge itself.
int PopupConvert::Price() const { return cardConvert2.isSelected ? cardConvert2.rank * 100 : 0; }

// Names the first empty slot, A before B, and returns false while either is missing.
bool PopupConvert::SlotsFilled() {
  if (idFrom < 0)
    ShowMessage(Tr(engine(), "Convert.SelectA"));
  else if (idTo < 0)
    ShowMessage(Tr(engine(), "Convert.SelectB"));
  return idFrom >= 0 && idTo >= 0;
}

void PopupConvert::OnConvertGold() {
  Play(MenuSoundIndex::CLICK);
  if (!SlotsFilled()) return;
  FragmentExchange exchange(DataManager::I(), Foundation::I().heroes());
  // Read once up front, because the Advance further down may end the tutorial, while the later
  // branches need to know how this conversion began.
  const bool tutorial = IsTutorial();
  // The last argument is true for the tutorial and for the video path, the two conversions that
  // cost no gems.
  const Shortfall result = exchange.Convert(idFrom, idTo, tutorial);
  if (result == Shortfall::Gems) {
    ShowValueMessage(engine(), "Heroes.Gem", [] { OpenShop(1); });
    return;
  }
  // One fragment of hero A is needed; the dialog shows the held count against that 1 and offers
  // ways to get more.
  if (result == Shortfall::Fragments) {
    // The guided conversion gives way rather than leave the player stuck on a hero with nothing to give.
    if (tutorial) tutorialView->OnTutorialComplete();
    DialogManager::Show(DialogIndex::MessageShopViewDialog,
                        std::make_shared<MessageShopViewDialogParams>(DataManager::I().GetFragment(idFrom), 1,
                                                                      ValueMessage(engine(), "Heroes.Fragment")));
    return;
  }
  // Any other shortfall stops here without a message.
  if (result != Shortfall::None) return;
  // Converting is the guide's last step, so the label changes from free to the normal price.
  if (tutorial) {
    Advance();
    if (txtCoinConvert) txtCoinConvert->Set(std::to_string(Price()));
  }
  OnConvertSuccess();
}

// The daily limit, the slots and the fragment are checked before the video, so the player does not
// watch one for a conversion that cannot happen.
void PopupConvert::OnConvertVideo() {
  DataManager& data = DataManager::I();
  if (data.totalVideoConvertTodays() <= 0 || !SlotsFilled()) return;
  if (data.GetFragment(idFrom) < 1) {
    ShowFragmentShortage(engine(), data.GetFragment(idFrom), 1);
    return;
  }
  // The chosen heroes are copied so that the conversion uses the pair picked when the video was
  // started.
  const int from = idFrom, to = idTo;
  RewardedVideo("PopupConvert", [this, from, to] {
    FragmentExchange exchange(DataManager::I(), Foundation::I().heroes());
    // The exchange checks again after the video. If Convert reports a shortfall,
    // TakeVideoConversion is not reached and the day's count is not touched.
    if (exchange.Convert(from, to, true) != Shortfall::None || !exchange.TakeVideoConversion()) return;
    // The ids are put back because OnConvertSuccess takes the receiver from idTo.
    idFrom = from;
    idTo = to;
    OnConvertSuccess();
  });
}

// Claims one fragment for hero B, with the doubling video on offer. The light over the card waits
// for the claim dialog to close, so it is not hidden behind it.
void PopupConvert::OnConvertSuccess() {
  Play(MenuSoundIndex::OPEN_CARD);
  if (cardConvert2.root) engine::Tweens::In(engine()).Punch(*cardConvert2.root, {0.2f, 0.2f}, 0.4f);
  ClaimFragments(idTo, 1, "PopupConvert", true, [this] { receivedLight_.Play("update", nullptr, nullptr); });
}

namespace {

const engine::TemplateRegistrar registration("ui/Dialog/PopupConvert", [](engine::Engine& engine) {
  return BuildFromLayout<PopupConvert>(engine, "PopupConvert");
});

}  // namespace

}  // namespace skyrend
