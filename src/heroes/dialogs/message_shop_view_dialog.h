#pragma once
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/dialogs/base_dialog.h"

namespace skyrend {

/// Says that a hero lacks fragments for what was asked, shows held against needed, and offers the two ways to more:
/// the chests of the shop, or converting fragments of another hero.
class MessageShopViewDialog final : public BaseDialog {
 public:
  engine::Ref<engine::Text> msg, txtValue;
  engine::Ref<engine::Image> imgProgress;
  engine::Ref<engine::Node> objChestNote;

  void Bind() override;
  void Setup(const DialogParams* params) override;

  /// The chest button's badge: a chest can be opened now, free or by a key.
  static bool ChestReady();

 private:
  void OnChests();
  void OnConvert();
};

}  // namespace skyrend
