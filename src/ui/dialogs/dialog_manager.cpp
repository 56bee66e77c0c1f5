/*
 * Keeps the stack of open dialogs and the overlays that float above it. Show spawns a dialog from
 * the pool, sets it up, puts it on top of the stack and walks it in; Hide takes the top one off,
 * runs its close actions and walks in the one below. Only the top dialog can be closed this way,
 * and neither a tutorial dialog nor the loading overlay lets it happen. The language chooser, the
 * balloons, the warning and the tournament popup are created on first use and never enter the
 * stack, so they have their own show and close paths.
 */
#include "ui/dialogs/dialog_manager.h"

#include <array>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "ui/dialogs/generic_dialogs.h"
#include "ui/dialogs/overlays.h"
#include "ui/dialogs/tool_tip.h"
#include "ui/views/ui_root.h"

namespace skyrend {
namespace {

// `name` is used in log messages and `templateName` for loading. They can differ: PopupBuyPacks is
// built from "BuyPackDialog".
struct DialogName {
  DialogIndex id;
  const char* name;
  const char* templateName;
};

// In the order the pool looks names up: "PopupUnlock" must come before "PopupUnlockByAds", which contains it.
constexpr std::array kDialogs{
    DialogName{DialogIndex::MessageDialog, "MessageDialog", "MessageDialog"},
    DialogName{DialogIndex::ExitGameDialog, "ExitGameDialog", "ExitGameDialog"},
    DialogName{DialogIndex::BuyZeniDialog, "BuyZeniDialog", "BuyZeniDialog"},
    DialogName{DialogIndex::MessageWithOptionDialog, "MessageWithOptionDialog", "MessageWithOptionDialog"},
    DialogName{DialogIndex::BuyDiamondDialog, "BuyDiamondDialog", "BuyDiamondDialog"},
    DialogName{DialogIndex::BuyStarterPackDialog, "BuyStarterPackDialog", "BuyStarterPackDialog"},
    DialogName{DialogIndex::YesNoDialog, "YesNoDialog", "YesNoDialog"},
    DialogName{DialogIndex::BoosterDialog, "BoosterDialog", "BoosterDialog"},
    DialogName{DialogIndex::AchievementDialog, "AchievementDialog", "AchievementDialog"},
    DialogName{DialogIndex::RatingDialog, "RatingDialog", "RatingDialog"},
    DialogName{DialogIndex::NoelPackDialog, "NoelPackDialog", "NoelPackDialog"},
    DialogName{DialogIndex::NoelGiftDialog, "NoelGiftDialog", "NoelGiftDialog"},
    DialogName{DialogIndex::PopupShowReward, "PopupShowReward", "PopupShowReward"},
    DialogName{DialogIndex::PopupIAP, "PopupIAP", "PopupIAP"},
    DialogName{DialogIndex::PopupBuyPacks, "PopupBuyPacks", "BuyPackDialog"},
    DialogName{DialogIndex::PopupConvert, "PopupConvert", "PopupConvert"},
    DialogName{DialogIndex::PopupRemoveAds, "PopupRemoveAds", "PopupRemoveAds"},
    DialogName{DialogIndex::PopupPackMoney, "PopupPackMoney", "PopupPackMoney"},
    DialogName{DialogIndex::PopupCardHeroSale, "PopupCardHeroSale", "PopupCardHeroSale"},
    DialogName{DialogIndex::PopupPackChap1, "PopupPackChap1", "PopupPackChap1"},
    DialogName{DialogIndex::PopupUnlock, "PopupUnlock", "PopupUnlock"},
    DialogName{DialogIndex::PopupInforRank, "PopupInforRank", "InforRankDialog"},
    DialogName{DialogIndex::PopupSuperSale, "PopupSuperSale", "PopupSUPEROFFER"},
    DialogName{DialogIndex::PopupHeroSale, "PopupHeroSale", "PopupHeroSale"},
    DialogName{DialogIndex::PopupShowCardHero, "PopupShowCardHero", "PopupShowCardHero"},
    DialogName{DialogIndex::MessageShopViewDialog, "MessageShopViewDialog", "MessageShopViewDialog"},
    DialogName{DialogIndex::BuyBoosterDialog, "BuyBoosterDialog", "BuyBoosterDialog"},
    DialogName{DialogIndex::SettingView, "SettingView", "SettingView"},
    DialogName{DialogIndex::PackCombo, "PackCombo", "PackCombo"},
    DialogName{DialogIndex::PopupRankup, "PopupRankup", "PopupRankup"},
    DialogName{DialogIndex::PopupLife, "PopupLife", "PopupLife"},
    DialogName{DialogIndex::PopupTicketSpin, "PopupTicketSpin", "PopupTicketSpin"},
    DialogName{DialogIndex::popupTalent, "popupTalent", "PopupTalent"},
    DialogName{DialogIndex::OnlineAndFreeDialog, "OnlineAndFreeDialog", "OnlineAndFreeDialog"},
    DialogName{DialogIndex::PopupPremiumPass, "PopupPremiumPass", "PopupPremiumPass"},
    DialogName{DialogIndex::DialogModuleShop, "DialogModuleShop", "DialogModuleShop"},
    DialogName{DialogIndex::DialogBigBank, "DialogBigBank", "PiggyBankDialog"},
    DialogName{DialogIndex::DialogWarning, "DialogWarning", "DialogWarning"},
    DialogName{DialogIndex::PopupUnlockByAds, "PopupUnlockByAds", "PopupUnlockByAds"},
    DialogName{DialogIndex::BuyComboPack1Dialog, "BuyComboPack1Dialog", "BuyComboPack1Dialog"},
    DialogName{DialogIndex::BuyComboPack2Dialog, "BuyComboPack2Dialog", "BuyComboPack2Dialog"},
    DialogName{DialogIndex::BuyFighterPackDialog, "BuyFighterPackDialog", "BuyFighterPackDialog"},
    DialogName{DialogIndex::BuyPoorComboPack1Dialog, "BuyPoorComboPack1Dialog", "BuyPoorComboPack1Dialog"},
    DialogName{DialogIndex::BuyPoorComboPack2Dialog, "BuyPoorComboPack2Dialog", "BuyPoorComboPack2Dialog"},
};

// Returns null for an id without a row in the table, and both name functions below rely on that.
const DialogName* Find(DialogIndex id) {
  for (const DialogName& dialog : kDialogs)
    if (dialog.id == id) return &dialog;
  return nullptr;
}

}  // namespace

const char* DialogTemplateName(DialogIndex id) {
  const DialogName* dialog = Find(id);
  return dialog ? dialog->templateName : nullptr;
}

const char* DialogIndexName(DialogIndex id) {
  const DialogName* dialog = Find(id);
  return dialog ? dialog->name : "None";
}

// Matches template names, not log names: "BuyPackDialog" gives PopupBuyPacks, while the text
// "PopupBuyPacks" gives None.
DialogIndex DialogIndexOf(const std::string& templateName) {
  for (const DialogName& dialog : kDialogs)
    if (templateName == dialog.templateName) return dialog.id;
  return DialogIndex::None;
}

DialogManager& DialogManager::I() { return UIRoot::Of(engine::Engine::Current()).dialogs(); }

void DialogManager::Awake() {
  dialog_Pool = &node().Add<UIPooling>();
  dialog_Pool->strRoot = kTemplateRoot;
  dialog_Pool->tfParent = &node();
  // The table's order carries over into the pool's list, which is why the order of its rows
  // matters.
  for (const DialogName& dialog : kDialogs) dialog_Pool->uIPoolObjects.push_back({dialog.templateName, false, {}});
  // Built up front and kept hidden, so showing it later only needs an activation.
  tfLoadingIAP = engine::Instantiate("ui/Popup/LoadingIAP", node());
  if (tfLoadingIAP) tfLoadingIAP->SetActive(false);
}

void DialogManager::Show(DialogIndex dialogID, std::shared_ptr<DialogParams> params) {
  I()._Show(dialogID, std::move(params));
}

void DialogManager::_Show(DialogIndex dialogID, std::shared_ptr<DialogParams> params) {
  const char* name = DialogTemplateName(dialogID);
  engine::Node* instance = name ? dialog_Pool->Spawn(name) : nullptr;
  BaseDialog* dialog = instance ? instance->Get<BaseDialog>() : nullptr;
  // Covers an id without a template, a failed spawn and a template that has no BaseDialog. In the
  // last case the spawned node is switched off again so it does not stay on screen.
  if (!dialog) {
    engine::LogError("[DialogManager] the template of {} was not found", DialogIndexName(dialogID));
    if (instance) instance->SetActive(false);
    return;
  }
  if (instance->parent() != &node()) instance->SetParent(node());
  // The instance is reused and may still carry the scale and position of its last showing.
  instance->scale = {1, 1};
  if (auto* rect = instance->Get<engine::RectTransform>()) rect->anchoredPosition = {};
  dialog->dialogID = dialogID;
  // The dialog gets a plain pointer, and this call's share of the params ends on return, so a
  // dialog that needs them later must copy what it wants. Setup runs before the dialog is on the
  // stack or visible as current.
  dialog->Setup(params.get());
  dialogStack.push_back(dialog);
  currentDialog = dialog;
  // Puts the dialog in front of its siblings, to match its place at the top of the stack.
  instance->SetAsLastSibling();
  dialog->PlayOpen();
  dialog->WalkIn();
}

// Closes one layer per call, in a fixed order: the language chooser first, then an open balloon,
// then the top dialog. The loading overlay blocks all of it, and a tutorial dialog blocks
// everything except the language chooser.
void DialogManager::Hide() {
  DialogManager& self = I();
  if (isShowLoadingIAP) return;
  if (self.HasPopupLanguage()) return self.HidePopupLanguage();
  if (self.currentDialog && self.currentDialog->IsTutorial()) return;
  if (self.IsCloseToolTip()) return;
  HideAndRun(self.currentDialog.get(), nullptr);
}

// Aims at one given dialog and so passes over the language chooser and the balloons. The tutorial
// check still applies, inside HideAndRun.
void DialogManager::Hide(BaseDialog& dialog) {
  if (!isShowLoadingIAP) HideAndRun(&dialog, nullptr);
}

void DialogManager::HideAndRun(BaseDialog* dialog, std::function<void()> callback) {
  DialogManager& self = I();
  // The checks are repeated because callers can come here without passing through Hide. A refused
  // close drops the callback without running it.
  if (isShowLoadingIAP || (self.currentDialog && self.currentDialog->IsTutorial())) return;
  self._Hide(dialog, std::move(callback));
}

// Anything but the current dialog is refused and logged with both names, which keeps dialogs from
// being taken out of the middle of the stack.
bool DialogManager::IsTop(BaseDialog& dialog) const {
  if (&dialog == currentDialog.get()) return true;
  engine::LogError("[DialogManager] Hide wrong dialog!!!");
  engine::LogError("Current dialog: {}", DialogIndexName(currentDialog ? currentDialog->dialogID : DialogIndex::None));
  engine::LogError("Hide dialog: {}", DialogIndexName(dialog.dialogID));
  return false;
}

// The close actions are taken off the dialog before they run, so that an action which shows the same dialog again
// keeps the actions its own caller adds. The dialog fades away after it has left the stack.
void DialogManager::_Hide(BaseDialog* dialog, std::function<void()> callback) {
  if (!dialog || !IsTop(*dialog)) return;
  dialog->WalkOut();
  auto it = std::find_if(dialogStack.begin(), dialogStack.end(), [&](auto& d) { return d.get() == dialog; });
  if (it != dialogStack.end()) dialogStack.erase(it);
  // This takes the lasting actions along with the `once` ones, so each showing has to add its own
  // again.
  CloseActions actions = std::move(dialog->onClose);
  dialog->onClose.Clear();
  // Cleared before the fade starts, because the callback below uses it to tell whether the dialog
  // has been shown again meanwhile.
  dialog->isShow = false;
  // If a close action reopens this dialog, WalkIn sets `isShow` again and the old fade's end
  // leaves the node active. The reference is checked too, since the dialog may be gone by the time
  // the fade ends.
  dialog->PlayClose([closed = engine::Ref<BaseDialog>(dialog)] {
    if (closed && !closed->isShow) closed->PutAway();
  });
  actions.Run();
  // The dialog below becomes current only after the close actions have run. The callback comes
  // last, so it already sees that dialog walked in.
  if (!dialogStack.empty() && (currentDialog = dialogStack.back())) currentDialog->WalkIn();
  if (callback) callback();
}

void DialogManager::AddOnCloseCallback(std::function<void()> callback) {
  // Added as `once`, so it serves a single close; with no current dialog the callback is dropped.
  if (BaseDialog* dialog = CurrentDialog()) dialog->onClose.Add(std::move(callback), true);
}

// Lists the stack from bottom to top, then the open overlays in a fixed order with the loading
// overlay last.
std::vector<std::string> DialogManager::ShownNames() const {
  std::vector<std::string> names;
  for (auto& dialog : dialogStack)
    if (dialog) names.emplace_back(DialogTemplateName(dialog->dialogID));
  if (HasPopupLanguage()) names.emplace_back("PopupLanguage");
  if (_toolTip && _toolTip->node().activeSelf()) names.emplace_back("ToolTip");
  if (_toolTipItem && _toolTipItem->isShow) names.emplace_back("ToolTipItem");
  if (_warning && _warning->node().activeSelf()) names.emplace_back("PopupWarning");
  if (_popupWinTournament && _popupWinTournament->activeSelf()) names.emplace_back("PopupWinTournament");
  if (isShowLoadingIAP) names.emplace_back("LoadingIAP");
  return names;
}

void DialogManager::OnShowLoadingIAP() {
  // The flag is set even when the overlay node is absent, because the flag is what blocks closing.
  // Each call needs a matching OnHideLoadingIAP, or Hide keeps refusing.
  isShowLoadingIAP = true;
  if (tfLoadingIAP) {
    tfLoadingIAP->SetActive(true);
    tfLoadingIAP->SetAsLastSibling();
  }
}

void DialogManager::OnHideLoadingIAP() {
  isShowLoadingIAP = false;
  if (tfLoadingIAP) tfLoadingIAP->SetActive(false);
}

template <class C>
C* DialogManager::Overlay(engine::Ref<C>& cached, const char* name) {
  // Created on first use and reused afterwards. If creation fails the cache stays empty, the
  // caller gets null, and the next request tries again.
  if (!cached)
    if (engine::Node* made = engine::Instantiate(name, node())) cached = made->template Get<C>();
  // Done on each request, since dialogs opened in the meantime have moved in front of a cached
  // overlay.
  if (cached) cached->node().SetAsLastSibling();
  return cached.get();
}

bool DialogManager::HasPopupLanguage() const { return _popupLanguage && _popupLanguage->isShow; }

void DialogManager::ShowPopupLanguage(std::function<void()> callback) {
  // When the chooser cannot be made, the callback is dropped unrun.
  if (LanguageChooser* chooser = Overlay(_popupLanguage, "ui/Popup/PopupLanguage")) chooser->Show(std::move(callback));
}

void DialogManager::HidePopupLanguage() {
  if (_popupLanguage) _popupLanguage->Hide();
}

ToolTip* DialogManager::ShowToolTip(engine::Vec2 pos, const std::string& title, const std::string& info,
                                    std::function<void()> hide, float hideTime) {
  // The balloon is one shared instance, so a second call refills it instead of opening another.
  // Callers must expect null when the template fails to load.
  ToolTip* tip = Overlay(_toolTip, "ui/Popup/ToolTip");
  if (tip) tip->Show(pos, title, info, std::move(hide), hideTime);
  return tip;
}

ToolTipItem* DialogManager::ShowToolTipItem(engine::Vec2 pos, const GiftItems& item, std::function<void()> hide,
                                            float hideTime) {
  ToolTipItem* tip = Overlay(_toolTipItem, "ui/Popup/ToolTipItem");
  if (tip) tip->Show(pos, item, std::move(hide), hideTime);
  return tip;
}

// The text balloon closes without its hide action; the item balloon closes as if tapped.
bool DialogManager::IsCloseToolTip() {
  if (_toolTip && _toolTip->node().activeSelf()) {
    _toolTip->node().SetActive(false);
    return true;
  }
  if (_toolTipItem && _toolTipItem->isShow) {
    _toolTipItem->OnClose();
    return true;
  }
  return false;
}

void DialogManager::ShowPopupWinTournament() {
  // Held as a plain node rather than through Overlay, because the ShownPopup component is optional
  // here: without it the node is still activated and brought to the front.
  if (!_popupWinTournament) _popupWinTournament = engine::Instantiate("ui/Popup/PopupWinTournament", node());
  if (!_popupWinTournament) return;
  _popupWinTournament->SetActive(true);
  _popupWinTournament->SetAsLastSibling();
  if (auto* popup = _popupWinTournament->Get<ShownPopup>()) popup->Show();
}

void DialogManager::ShowWarning(const std::string& title) {
  // Hide does not look at the warning, so it stays up when the dialog beneath it closes.
  if (WarningDialog* warning = Overlay(_warning, "ui/Popup/PopupWarning")) warning->OnShow(title);
}

}  // namespace skyrend
