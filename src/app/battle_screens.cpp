/*
 * Connects the battle to the menus' screens by filling a table of hooks, so that the fight names a
 * screen by string and needs no knowledge of who shows it. Opening a name routes it to the view
 * manager, the dialog manager, the event panels or the lucky card. The hooks carry this behaviour
 * only once ConnectBattleScreens has run.
 */
#include "app/battle_screens.h"

#include <algorithm>

#include "core/match/view_index.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "fight/battle/battle_scene.h"
#include "heroes/lucky/popup_lucky_card.h"
#include "heroes/offer/popup_unlock_hero_by_ads.h"
#include "rewards/events/event_kit.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/overlays.h"
#include "ui/views/view_manager.h"

namespace skyrend {

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// False covers both an unknown name and a screen that came back null. The tournament, lucky card,
// reward and pause branches return true without looking at the outcome of their call. Names are
// compared whole, prefix included.
bool Open(const std::string& name) {
  ViewManager& views = ViewManager::I();
  if (name == "ui/Popup/PopupWin") return views.ShowWin() != nullptr;
  if (name == "ui/Popup/PopupLose") return views.ShowLose() != nullptr;
  if (name == "ui/Popup/PopupRevive") return views.ShowRevive() != nullptr;
  if (name == "ui/Popup/PopupWinTournament") {
    DialogManager::I().ShowPopupWinTournament();
    return true;
  }
  if (name == "FreeSpinOffer") return event_kit::ShowPanel("PopupFreeSpin") != nullptr;
  if (name == "LuckyCard") {
    ShowLuckyCard(views.node());
    return true;
  }
  if (name == "ui/Popup/PopupWinPVP" || name == "ui/Popup/PopupWinBossMode") return views.ShowModeWin(name) != nullptr;
  if (name == "RewardView") {
    // Until the arcade and survival rewards have their screen, those fights go back to the menu, not onto nothing.
    if (!engine::Templates::Has("ui/View/RewardView")) return false;
    ViewManager::SwitchView(ViewIndex::RewardView, std::shared_ptr<ViewParams>{});
    return true;
  }
  if (name == "PauseView") {
    ViewManager::SwitchView(ViewIndex::PauseView, std::shared_ptr<ViewParams>{});
    return true;
  }
  return false;
}

/// An open dialog takes the Back key: it closes, unless it is one that the device's key may not close.
bool DialogTakesBack() {
  BaseDialog* dialog = DialogManager::CurrentDialog();
  if (!dialog || !dialog->isShow) return false;
  // A dialog with isSkipDevice set stays open, yet the key still counts as taken.
  if (!dialog->isSkipDevice) DialogManager::Hide();
  return true;
}

}  // namespace

void ConnectBattleScreens() {
  BattleScreenHooks& hooks = BattleScreens();
  hooks.open = Open;
  hooks.isOpen = [](const std::string& name) {
    // The battle's name differs from the panel's, so it is translated here just as Open does.
    if (name == "FreeSpinOffer") return event_kit::ShownPanel("PopupFreeSpin") != nullptr;
    if (name == "LuckyCard") return LuckyCardShown();
    return Contains(ViewManager::I().ShownPopups(), name) || Contains(DialogManager::I().ShownNames(), name);
  };
  hooks.dialogTakesBack = DialogTakesBack;
  hooks.unlock = ShowHeroOffer;
  hooks.resetPopups = [] { ViewManager::I().OnResetPopup(); };
}

}  // namespace skyrend
