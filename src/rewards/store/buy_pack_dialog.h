#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "rewards/store/buy_pack_params.h"
#include "ui/dialogs/base_dialog.h"

namespace skyrend {

/// Pays out a bought pack: shows its items in slots that pop in one after another and, half a second after it walks
/// in, credits them (currencies fly to the bar). The pack was written down as owed when the purchase succeeded, so
/// closing the dialog at any moment pays what is left, and walking in again pays nothing twice.
class BuyPackDialog final : public BaseDialog {
 public:
  static constexpr int kSlots = 10;
  struct Slot {
    engine::Ref<engine::Node> root, glow;
    engine::Ref<engine::Image> imgIcon, imgManhghep;
    engine::Ref<engine::Text> txtValue;
  };
  std::array<Slot, kSlots> slots;
  std::shared_ptr<BuyPackDialogParams> params;
  std::string location = "BuyPackDialog";

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void OnGetReward();
  void OnCollect();

  /// The icon of an item: stones by tier, fragments by hero, the rest by kind.
  static std::string IconOf(const BuyPackDialogParams::PackData& line);

 protected:
  void OnDisable() override;

 private:
  void ShowSlot(int i, const BuyPackDialogParams::PackData& line);
  void PayWhatIsLeft();
};

}  // namespace skyrend
