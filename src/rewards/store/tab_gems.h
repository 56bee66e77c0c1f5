#pragma once
#include <array>

#include "rewards/store/tab_coins.h"

namespace skyrend {

/// The gem panel: five gem packs for money, each with a double-gems offer until it is bought, and free gems for a
/// video, five a day.
class TabGems final : public engine::Component {
 public:
  static constexpr const char* kRemainingKey = "remaining.gempack";
  static std::string DoubleKey(int pack) { return "packgemx2" + std::to_string(pack); }
  struct Pack {
    engine::Ref<engine::Image> imgButton;
    engine::Ref<engine::Text> txtCost, txtValue, txtValueBonus, txtSaleInfor;
    engine::Ref<engine::Node> bonus;
  };
  std::array<Pack, 5> packs;
  engine::Ref<engine::Node> objSale0, objgirl_default, objgirl_x2, tfGem;
  engine::Ref<engine::Text> txtTimerX2;
  FreeVideoButton freeButton;

  void Bind(engine::Layout& layout);
  void GemPack(int pack);
  void OnFreeGemVideo();
  void OnRefeshUI();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool IsDouble(int pack) const;
  engine::Ref<engine::Text> x2Label_;
  store_kit::OneAnswer answer_;
  engine::Connection itemChanged_;
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
