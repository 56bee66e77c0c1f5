#pragma once
#include <functional>
#include <vector>

#include "core/records/save_records.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "heroes/progression/hero_rules.h"
#include "ui/dialogs/base_dialog.h"

namespace skyrend {

/// One offer of the fragment shop: a hero's card, its fragments towards the next evolve, and the price.
class IconShop {
 public:
  int shopId = 0;
  int _index = 0;  // hero id
  OfferKind setcell = OfferKind::Video;
  int priceGold = 0, priceDiamo = 0;
  std::function<void(int)> onBuy;
  std::string freeText;

  engine::Ref<engine::Node> root, soudOut, Note, objArrUpgrade, bgBuyl;
  engine::Ref<engine::Image> img_fighter, imgBackground, imgRank, imgIconBuy, img_progressFragment;
  engine::Ref<engine::Text> txtName, txtPrice, txt_progress;
  engine::Ref<engine::Button> BtnBuy;

  void Bind(engine::Node& cell);
  void OnShow(int offer, const ShopFragmentNote& note, std::function<void(int)> buy, OfferKind kind,
              const std::string& free);
  /// The buy button: gems, coins or a video, each paid once.
  void OnClaim();

 private:
  void Setupshop(bool bought);
  bool bought_ = false;
};

/// The fragment shop: six daily offers of one fragment each, four for a video and two for gems, each taken once
/// until the daily reset renews them, or a gem price renews them at once.
class ModuleShop final : public BaseDialog {
 public:
  std::vector<IconShop> shopItems;
  engine::Ref<engine::Text> txtTimerReset, txtPriceReset;
  int priceReset = 50;

  void Bind() override;
  void WalkIn() override;
  void WalkOut() override;
  void OnBuy(int offer);
  void OnResetShop();
  /// The menu's badge: the first offer is still there to take.
  static bool checkNote();

 protected:
  void Update() override;

 private:
  void ShowIconShop();
  void MakeCells();
  engine::Ref<engine::Node> constent;
  engine::Connection itemChanged_;
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
