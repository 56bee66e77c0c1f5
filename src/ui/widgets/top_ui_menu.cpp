/*
 * Binds a loaded layout to balance texts, icons and buttons, and keeps the texts in step with the
 * player's data. Enabling the bar refreshes the texts, subscribes to item changes and requests one
 * aiming pass, which a later frame carries out once the icons have a size. That pass copies the
 * icon centres into the dialog manager, state that the bars share. Button taps go either to the
 * shop callback or to a dialog.
 */
#include "ui/widgets/top_ui_menu.h"

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "core/profile/current_user.h"
#include "engine/canvas/selectable.h"
#include "engine/scene/node.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/views/game_data.h"

namespace skyrend {
namespace {

void Click() { AudioManager::I().PlaySound(MenuSoundIndex::CLICK); }

engine::Vec2 CentreOf(const engine::Ref<engine::RectTransform>& icon) { return icon->worldRect().Center(); }

}  // namespace

TopUIMenu& TopUIMenu::Create(engine::Node& parent) {
  DialogManager::I();  // the bar aims at the run's dialog stack, which brings the canvas that lays the bar out
  engine::Node& root = parent.CreateChild("TopUIMenu");
  root.Add<engine::RectTransform>().Stretch();
  auto bar = engine::Layout::Load(parent.engine(), "TopUIMenu", root);
  TopUIMenu& menu = root.Add<TopUIMenu>();
  // The layout has to be stored before Bind, which returns at once without one.
  menu.layout_ = std::move(bar);
  menu.Bind();
  menu.OnRefreshItem();  // it was enabled before its texts were bound
  return menu;
}

void TopUIMenu::Bind() {
  if (!layout_) return;
  txtCoin = layout_->Bind<engine::Text>("txtCoin");
  txtGem = layout_->Bind<engine::Text>("txtGem");
  txtTicket = layout_->Bind<engine::Text>("txtTicket");
  // Parts looked up through FindNode may be absent from a layout; their references then stay null,
  // and the code that uses them skips them.
  if (engine::Node* spin = layout_->FindNode("txtTicketSpin")) txtTicketSpin = spin->Get<engine::Text>();
  vtCoin = layout_->Bind<engine::RectTransform>("iconCoin");
  vtGem = layout_->Bind<engine::RectTransform>("iconGem");
  if (engine::Node* tag = layout_->FindNode("iconDogtag")) vtDogtag = tag->Get<engine::RectTransform>();
  if (engine::Node* ticket = layout_->FindNode("iconTicketSpin")) vtTicket = ticket->Get<engine::RectTransform>();
  if (engine::Node* x2 = layout_->FindNode("x2")) objX2.push_back(x2);
  // Pairs node names with member functions so that one loop can connect them; a name without a
  // node, or a node without a Button, is passed over.
  const std::pair<const char*, void (TopUIMenu::*)()> buttons[] = {{"btnCoin", &TopUIMenu::OnShowCoinPacks},
                                                                   {"btnGem", &TopUIMenu::OnShowGemPacks},
                                                                   {"btnLife", &TopUIMenu::OnShowTicket},
                                                                   {"btnTicketSpin", &TopUIMenu::OnShowTicketSpin}};
  for (auto [name, action] : buttons)
    if (engine::Node* node = layout_->FindNode(name))
      if (auto* button = node->Get<engine::Button>())
        clicks_.push_back(button->onClick.Connect([this, action] { (this->*action)(); }));
}

void TopUIMenu::OnShowCoinPacks() {
  Click();
  // A set callback takes the tap over completely: it receives the panel number and no dialog
  // opens.
  if (openShopPanel) return openShopPanel(PopupIapParams::COINS);
  DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::COINS));
}

void TopUIMenu::OnShowGemPacks() {
  Click();
  if (openShopPanel) return openShopPanel(PopupIapParams::GEMS);
  DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::GEMS));
}

void TopUIMenu::OnShowTicket() {
  Click();
  DialogManager::Show(DialogIndex::PopupLife);
}

void TopUIMenu::OnShowTicketSpin() {
  Click();
  DialogManager::Show(DialogIndex::PopupTicketSpin);
}

// The first call comes while Create is still adding the component, before Bind, so the refresh
// must cope with null texts. Without loaded data nothing is subscribed and the texts change only
// on the next explicit refresh or enable.
void TopUIMenu::OnEnable() {
  OnRefreshItem();
  if (DataManager* data = LoadedData()) itemChanged_ = data->OnItemChange.Connect([this] { OnRefreshItem(); });
  aimPending_ = true;
}

void TopUIMenu::OnDisable() { itemChanged_.Disconnect(); }

// The icons have their places only once the canvas has laid the bar out, so the aim waits for that.
void TopUIMenu::LateUpdate() {
  // The coin icon's width stands for the whole bar having been laid out. A bar without a coin icon
  // therefore never aims, even if it has the other icons.
  if (!aimPending_ || !vtCoin || vtCoin->size().x <= 0) return;
  aimPending_ = false;
  AimFlyIns();
}

// Stores the centres of the icons' world rectangles. A target whose icon this bar lacks keeps its
// previous value, possibly one set by another bar.
void TopUIMenu::AimFlyIns() {
  DialogManager& dialogs = DialogManager::I();
  if (vtTicket) dialogs.vtTargetTicketSpin = CentreOf(vtTicket);
  if (vtDogtag) dialogs.vtTargetDogtag = CentreOf(vtDogtag);
  if (vtCoin) dialogs.vtTargetCoin = CentreOf(vtCoin);
  if (vtGem) dialogs.vtTargetDiamond = CentreOf(vtGem);
}

// Lives are shown as they are, even above the regeneration cap.
void TopUIMenu::OnRefreshItem() {
  DataManager* data = LoadedData();
  // The match manager is asked only once data is loaded; before that the x2 markers are hidden.
  const bool x2 = data && GameManager::I().isHasX2Gem();
  for (auto& marker : objX2)
    if (marker) marker->SetActive(x2);
  const CurrentUser* profile = LoadedProfile();
  // Balances read 0 until data is loaded, and lives read 0 over the cap until there is a profile.
  if (txtCoin) txtCoin->Set(std::to_string(data ? data->zeni() : 0));
  if (txtGem) txtGem->Set(std::to_string(data ? data->diamond() : 0));
  if (txtTicket)
    txtTicket->Set(std::to_string(profile ? profile->lifeSystem.LifeCurrent() : 0) + "/" +
                   std::to_string(LifeSystemTask::MaxLife));
  if (txtTicketSpin) txtTicketSpin->Set(std::to_string(data ? data->ticket_spin() : 0));
}

}  // namespace skyrend
