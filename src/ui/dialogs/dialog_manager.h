#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/owed_rewards.h"
#include "core/match/dialog_index.h"
#include "core/tables/mission_tables.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/pool/ui_pooling.h"

namespace skyrend {

class LanguageChooser;
class ToolTip;
class ToolTipItem;
class WarningDialog;

/// The template name of a dialog number ("MessageDialog", "BuyPackDialog" for PopupBuyPacks); null for None.
const char* DialogTemplateName(DialogIndex id);
const char* DialogIndexName(DialogIndex id);
/// The dialog number of a template name; None when there is none.
DialogIndex DialogIndexOf(const std::string& templateName);

/// Stacks dialogs and popups above the current screen: spawns the one instance of each from its pool, sets it up
/// with a parameter record, walks it in and out and runs its close actions. It also owns the overlays that are not on
/// the stack (tooltips, the warning banner, the language chooser, the purchase wait) and flies reward pieces to the
/// currency bar, crediting each as it lands.
class DialogManager final : public engine::Component {
 public:
  static constexpr const char* kTemplateRoot = "ui/Dialog";

  std::vector<engine::Ref<BaseDialog>> dialogStack;
  engine::Ref<BaseDialog> currentDialog;
  /// Where claimed pieces land, in canvas units; the currency bar aims them each time it is enabled.
  engine::Vec2 vtTargetCoin, vtTargetDiamond, vtTargetTicketSpin, vtTargetDogtag;
  /// The fly-in templates by kind.
  std::string fxClaimCoin = "ui/Fx/ClaimCoin", fxClaimDiamond = "ui/Fx/ClaimGem",
              fxClaimTicketSpin = "ui/Fx/ClaimTicketSpin", fxClaimDogtag = "ui/Fx/ClaimDogtag";
  /// A purchase is waiting for the store: nothing may be closed meanwhile.
  static inline bool isShowLoadingIAP = false;

  static DialogManager& I();
  UIPooling& pool() { return *dialog_Pool; }

  static void Show(DialogIndex dialogID, std::shared_ptr<DialogParams> params = nullptr);
  static BaseDialog* CurrentDialog() { return I().currentDialog.get(); }
  /// Closes the language chooser, else a tooltip, else the top dialog; nothing while a purchase waits or a guided
  /// step holds the top dialog.
  static void Hide();
  static void Hide(BaseDialog& dialog);
  static void HideAndRun(BaseDialog* dialog, std::function<void()> callback);
  /// Runs `callback` once, when the current dialog next closes.
  static void AddOnCloseCallback(std::function<void()> callback);
  /// The template names of the open dialogs, bottom first, then the overlays that are up.
  std::vector<std::string> ShownNames() const;

  void OnShowLoadingIAP();
  void OnHideLoadingIAP();

  bool HasPopupLanguage() const;
  void ShowPopupLanguage(std::function<void()> callback);
  void HidePopupLanguage();
  /// The balloons; null only when their templates are missing.
  ToolTip* ShowToolTip(engine::Vec2 pos, const std::string& title, const std::string& info, std::function<void()> hide,
                       float hideTime);
  ToolTipItem* ShowToolTipItem(engine::Vec2 pos, const GiftItems& item, std::function<void()> hide, float hideTime);
  bool IsCloseToolTip();
  void ShowPopupWinTournament();
  void ShowWarning(const std::string& title);

  /// Reward fly-ins: the value is written down as owed at once and paid a piece at a time as the pieces land, so
  /// leaving the game mid-flight loses nothing (what is owed is paid at the next start).
  void OnClaimCoin(int value, const std::string& location, engine::Vec2 from, engine::Vec2 to,
                   std::function<void()> oneDone = nullptr, std::function<void()> allDone = nullptr);
  void OnClaimDiamond(int value, const std::string& location, engine::Vec2 from, engine::Vec2 to,
                      std::function<void()> oneDone = nullptr, std::function<void()> allDone = nullptr);
  void OnClaimTicketSpin(int value, const std::string& location, engine::Vec2 from, engine::Vec2 to,
                         std::function<void()> oneDone = nullptr, std::function<void()> allDone = nullptr);
  void OnClaimDogtag(int value, engine::Vec2 from, engine::Vec2 to, std::function<void()> oneDone = nullptr,
                     std::function<void()> allDone = nullptr);

 protected:
  void Awake() override;

 private:
  void _Show(DialogIndex dialogID, std::shared_ptr<DialogParams> params);
  void _Hide(BaseDialog* dialog, std::function<void()> callback);
  /// Logs, and answers false, when the dialog is not the one on top.
  bool IsTop(BaseDialog& dialog) const;
  void Claim(GrantKind kind, const std::string& fx, int value, const std::string& location, engine::Vec2 from,
             engine::Vec2 to, std::function<void()> oneDone, std::function<void()> allDone);
  template <class C>
  C* Overlay(engine::Ref<C>& cached, const char* name);

  engine::Ref<UIPooling> dialog_Pool;
  engine::Ref<engine::Node> tfLoadingIAP;
  engine::Ref<LanguageChooser> _popupLanguage;
  engine::Ref<ToolTip> _toolTip;
  engine::Ref<ToolTipItem> _toolTipItem;
  engine::Ref<WarningDialog> _warning;
  engine::Ref<engine::Node> _popupWinTournament;
};

}  // namespace skyrend
