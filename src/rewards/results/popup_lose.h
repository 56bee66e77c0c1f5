#pragma once
#include <memory>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/selectable.h"
#include "engine/core/signal.h"
#include "rewards/results/guided_hint.h"
#include "rewards/results/result_balances.h"
#include "ui/dialogs/overlays.h"

namespace skyrend {

class InGameManager;

/// The result of a lost campaign or boss fight. It pays nothing: it points the player at ways to grow stronger
/// (heroes, the lucky wheel, fragment conversion, talents, the shop), offers a sale every fourth loss, and leads home
/// or to another try.
class PopupLose final : public ShownPopup {
 public:
  static constexpr const char* kLossCounterKey = "popuplose.counter";
  /// The stored flag of the upgrade hint that the loss may arm.
  static constexpr const char* kUpgradeTutorialKey = "tutorial.lose.upgrade";

  std::unique_ptr<engine::Layout> layout;
  void Bind();
  void Show() override;

  void OnHome();
  void OnReplay();
  void OnSpin();
  void OnUpgrade();
  void OnConvert();
  void ShowTalentsGate(bool gated);
  void OnTalents();

 protected:
  void Update() override;
  void OnDisable() override { balances_.Hide(); }

 private:
  void ArmUpgradeTutorial();
  void OfferSale();
  void ShowWhatIsThere();
  void LeaveTo(int viewIndex);
  void ShowBalances();
  InGameManager* Battle() const;

  engine::Ref<engine::Node> noteSpin, noteUpgrade, btnSpin, btnUpgrade, btnConvert, btnTalents;
  engine::Ref<engine::Image> imgTalent;
  GuidedHint upgradeHint_;
  ResultBalances balances_;
  std::vector<engine::Connection> connections_;
  bool dialogWasOpen_ = false;
};

}  // namespace skyrend
