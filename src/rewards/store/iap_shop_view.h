#pragma once
#include "ui/views/view.h"

namespace skyrend {

/// The screen that settings and the roster switch to for the shop: it stands behind the shop dialog, and when the
/// dialog closes it leads back to the screen the player came from.
class IapShopView final : public View {
 public:
  bool PreWalkIn() override;
  void WalkedIn() override;
  void OnBack() override { Leave(); }

 private:
  void Leave();
  bool leaving_ = false;
};

}  // namespace skyrend
