/*
 * Runs the shop dialog: a strip of tabs over panels of which one is shown at a time, with dots for
 * what is waiting. Bind collects the panels that the layout has and attaches a component to those
 * for coins, gems, packs and chests. Setup then picks the panel from the request, and WalkIn
 * builds the currency bar and starts following item changes. Tab taps and the bar both go through
 * GoToPanel to Select, which keeps targetPanel in step with what is visible. The fragment tab is
 * the exception, as it opens a separate dialog.
 */
#include "rewards/store/popup_iap.h"

#include "core/data/data_manager.h"
#include "core/platform/this_platform.h"
#include "core/profile/current_user.h"
#include "engine/templates/templates.h"
#include "rewards/store/store_kit.h"
#include "rewards/store/tab_chests.h"
#include "rewards/store/tab_coins.h"
#include "rewards/store/tab_gems.h"
#include "rewards/store/tab_packs.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/views/layout_template.h"
#include "ui/widgets/top_ui_menu.h"

namespace skyrend {
namespace {

// The names complete the layout's node names, such as panelGems, tabGems and noteGems. Both arrays
// share their order with the panel indexes and with the result of ShopDots, so a change in one has
// to be made in all.
constexpr const char* kPanelNames[PopupIAP::kPanels] = {"Packs", "Gems", "Coins", "Chest", "Fragment"};
constexpr const char* kTabKeys[PopupIAP::kPanels] = {"Shop.Packs", "Shop.Gems", "Shop.Coins", "Shop.Chests",
                                                     "Shop.Fragments"};
const engine::Color kNameSelected = engine::Color::Hex(0xffc531), kNameOther = engine::Color::Hex(0xc4f4ff);
// An extra-wide screen rounds or cuts its corners: the back button and the tab strip stand this much further in, and
// the title beside the button and the panels beside the strip keep their distance.
constexpr float kWideBackShift = 100 - 48, kWideTabShift = 140 - 67;

}  // namespace

// A true timer means the offer is still counting down. The gem dot goes out only while both gem
// timers run: with freeGemTimer true and freeGemVideoTimer false it is lit. Coins work the same
// way. For chests a single key of either kind is enough, even while the common timer runs.
std::array<bool, 5> ShopDots(const ShopNotes& n) {
  return {false, !(n.freeGemTimer && n.freeGemVideoTimer), !(n.freeCoinTimer && n.freeCoinVideoTimer),
          !n.commonChestTimer || n.commonKeys >= 1 || n.epicKeys >= 1, n.fragmentNote};
}

void PopupIAP::Bind() {
  txtTitle = layout->Bind<engine::Text>("txtTitle");
  OnClick("btnBack", [this] { OnBack(); });
  for (int i = 0; i < kPanels; ++i) {
    const std::string name = kPanelNames[i];
    engine::Node* panel = layout->FindNode("panel" + name);
    engine::Node* tab = layout->FindNode("tab" + name);
    if (i == PopupIapParams::FRAGMENT && tab) BindFragmentTab(*tab);
    // A tab without its panel is passed over, which leaves its panels entry empty and makes
    // HasPanel false for it. Past this line both exist, so HasPanel also vouches for the toggle
    // that Select uses.
    if (!panel || !tab) continue;
    panels[i] = panel;
    toggles[i] = tab->Get<engine::Toggle>();
    notes[i] = layout->BindNode("note" + name);
    txtNameTabs[i] = BindText("txtTab" + name, kTabKeys[i], LocalizeMono::TypeText::ABC);
    toggled_.push_back(toggles[i]->onValueChanged.Connect([this, i](bool on) {
      // Select sets targetPanel before it touches the toggles, so a change made by Select to the
      // chosen tab would stop at this test instead of coming back round to GoToPanel.
      if (on && i != targetPanel) GoToPanel(i);
    }));
  }
  if (engine::Node* coins = panels[PopupIapParams::COINS].get()) coins->Add<TabCoins>().Bind(*layout, *this);
  if (engine::Node* gems = panels[PopupIapParams::GEMS].get()) gems->Add<TabGems>().Bind(*layout);
  if (engine::Node* packs = panels[PopupIapParams::PACKS].get()) packs->Add<TabPacks>().Bind(*layout);
  if (engine::Node* chests = panels[PopupIapParams::CHEST].get())
    chestCommon_ = &BindChestTabs(*chests, *layout, *this);
  back_ = LayoutPlace(layout->FindNode("btnBack"));
  title_ = LayoutPlace(layout->FindNode("titleRibbon"));
  tabs_ = LayoutPlace(layout->FindNode("tabStrip"));
  for (int i = 0; i < kPanels; ++i)
    panelPlaces_[i] = LayoutPlace(layout->FindNode("panel" + std::string(kPanelNames[i])));
}

// Runs on each Setup and passes zero shifts on other screens. On a wide one the back button and
// title move by 52 and the strip by 73, and the panels are given the same 73.
void PopupIAP::PlaceForScreen() {
  const bool wide = ThisPlatform::IsIphoneX();
  const float backShift = wide ? kWideBackShift : 0, tabShift = wide ? kWideTabShift : 0;
  back_.Place({backShift, 0});
  title_.Place({backShift, 0});
  tabs_.Place({tabShift, 0});
  for (const LayoutPlace& panel : panelPlaces_) panel.Place({}, tabShift);  // the panels give up what the strip takes
}

// The fragment shop is a dialog of its own: its tab opens it above the shop, which keeps its panel.
void PopupIAP::BindFragmentTab(engine::Node& tab) {
  fragmentTab_ = tab.Get<engine::Toggle>();
  notes[PopupIapParams::FRAGMENT] = layout->BindNode("noteFragment");
  txtNameTabs[PopupIapParams::FRAGMENT] =
      BindText("txtTabFragment", kTabKeys[PopupIapParams::FRAGMENT], LocalizeMono::TypeText::ABC);
  toggled_.push_back(fragmentTab_->onValueChanged.Connect([this](bool on) {
    if (!on) return;
    // The toggle acts as a plain button. Left on, it would have no change to on to report at the
    // next tap, and the fragment shop could not be opened again from here.
    fragmentTab_->SetIsOn(false, false);
    OpenFragmentShop();
  }));
}

void PopupIAP::OpenFragmentShop() {
  store_kit::Sound(MenuSoundIndex::CLICK);
  store_kit::ShowDialog(DialogIndex::DialogModuleShop);
}

// The bar is built once the shop stands in the scene, since it aims at the dialog stack of the run.
void PopupIAP::MakeBar() {
  engine::Node* barParent = layout->FindNode("bar");
  // WalkIn calls this on each opening, and the bar_ test keeps it to a single bar.
  if (bar_ || !barParent) return;
  bar_ = &TopUIMenu::Create(*barParent);
  bar_->openShopPanel = [this](int panel) { GoToPanel(panel); };
  if (engine::Node* lives = bar_->layout()->FindNode("btnLife")) lives->SetActive(false);  // the shop sells none
}

// A record of another kind puts the shop away at once.
void PopupIAP::Setup(const DialogParams* params) {
  auto* record = dynamic_cast<const PopupIapParams*>(params);
  if (!record) return DialogManager::Hide(*this);
  const int wanted = record->targetPanel;
  // Opening the fragment shop is put off until WalkIn, when this dialog is on its way in and can
  // lie beneath it. Until then the request is only remembered.
  fragmentAsked_ = wanted == PopupIapParams::FRAGMENT;
  // A panel that does not exist falls back to the packs, so targetPanel can be used as an index
  // later.
  startingPanel = targetPanel = HasPanel(wanted) ? wanted : PopupIapParams::PACKS;
  if (contentRect) contentRect->node().scale = {1, 1};
  PlaceForScreen();
  Select(targetPanel);
}

// Panel, toggle, tab colour and title change together here, so other code should switch panels
// through this method rather than set targetPanel alone.
void PopupIAP::Select(int panel) {
  targetPanel = panel;
  for (int i = 0; i < kPanels; ++i) {
    if (!HasPanel(i)) continue;
    const bool selected = i == panel;
    panels[i]->SetActive(selected);
    toggles[i]->SetIsOn(selected, false);
    // The chosen tab can't be tapped, so the player can't switch it off and leave the strip with
    // no tab selected.
    toggles[i]->interactable = !selected;
    toggles[i]->node().scale = selected ? engine::Vec2{1.1f, 1.1f} : engine::Vec2{1, 1};
    txtNameTabs[i]->color = selected ? kNameSelected : kNameOther;
  }
  if (txtTitle) txtTitle->Set(store_kit::Upper(engine(), LocalizeKey(panel)));
}

// The click sounds even when the panel does not exist; in that case the current panel stays.
void PopupIAP::GoToPanel(int panel) {
  store_kit::Sound(MenuSoundIndex::CLICK);
  if (HasPanel(panel)) Select(panel);
}

void PopupIAP::WalkIn() {
  BaseDialog::WalkIn();
  MakeBar();
  ShowCoin();
  // The exchange clears the request as it reads it, so a later WalkIn does not open the fragment
  // shop again.
  if (std::exchange(fragmentAsked_, false)) OpenFragmentShop();
  if (txtTitle) txtTitle->Set(store_kit::Upper(engine(), LocalizeKey(targetPanel)));
  // The connection lasts from here to WalkOut, so a closed shop does not redraw its dots.
  if (DataManager* data = store_kit::Data()) itemChanged_ = data->OnItemChange.Connect([this] { ShowCoin(); });
  // A shop opened straight on the chests showed the tab before the player could see it.
  if (targetPanel == PopupIapParams::CHEST && chestCommon_) chestCommon_->OfferTutorial();
}

bool PopupIAP::IsTutorial() const { return chestCommon_ && chestCommon_->IsTutorial(); }

void PopupIAP::WalkOut() {
  BaseDialog::WalkOut();
  itemChanged_.Disconnect();
}

// Despite its name this sets the tab dots and shows no coin amount. It collects timers from the
// profile and keys and fragments from the data, and does nothing unless both are there. The
// fragment note looks at the first listed fragment alone, after testing that the list is not
// empty.
void PopupIAP::ShowCoin() {
  DataManager* data = store_kit::Data();
  CurrentUser* profile = store_kit::Profile();
  if (!data || !profile) return;
  const std::array<bool, 5> dots =
      ShopDots({.freeGemTimer = profile->_freeGemSchedule.IsCounDown(),
                .freeGemVideoTimer = profile->_freeGemVideoSchedule.IsCounDown(),
                .freeCoinTimer = profile->_freeCoinSchedule.IsCounDown(),
                .freeCoinVideoTimer = profile->_freeCoinVideoSchedule.IsCounDown(),
                .commonChestTimer = profile->_CommonChestSchedule.IsCounDown(),
                .commonKeys = data->commonkey(),
                .epicKeys = data->epickey(),
                .fragmentNote = !data->fragmentData.listFragment.empty() && !data->fragmentData.listFragment[0].isBuy});
  for (int i = 0; i < kPanels; ++i)
    if (notes[i]) notes[i]->SetActive(dots[i]);
  // The tab is hidden when no template is registered for the dialog it opens.
  if (fragmentTab_) fragmentTab_->node().SetActive(engine::Templates::Has("ui/Dialog/DialogModuleShop"));
}

void PopupIAP::OnBack() {
  store_kit::Sound(MenuSoundIndex::CLICK);
  DialogManager::Hide();
}

// Out-of-range panels are clamped, not refused: -1 gives the packs key and 9 the fragments key.
std::string PopupIAP::LocalizeKey(int panel) { return kTabKeys[std::clamp(panel, 0, kPanels - 1)]; }

namespace {
const engine::TemplateRegistrar registrar("ui/Dialog/PopupIAP", [](engine::Engine& engine) {
  return BuildFromLayout<PopupIAP>(engine, "PopupIAP");
});
}  // namespace

}  // namespace skyrend
