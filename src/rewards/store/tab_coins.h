#pragma once
#include <array>

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "rewards/store/store_kit.h"

namespace skyrend {

class PopupIAP;

/// How a free-video button looks: waiting for the day, cooling down, or offering a free video.
struct FreeVideoLook {
  bool highlighted = false, clock = true, marker = false;
  std::string caption;
};
/// `dayTimer` and `cooldownTimer` are the two countdown texts; `free` the localised "Free".
FreeVideoLook FreeVideoState(int remaining, bool coolingDown, const std::string& dayTimer,
                             const std::string& cooldownTimer, const std::string& free);

/// The free-video button shared by the coin and gem panels.
struct FreeVideoButton {
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Text> caption;
  engine::Ref<engine::Node> clock, marker;
  void Bind(engine::Layout& layout, const std::string& prefix);
  void Show(const FreeVideoLook& look);
};

/// The coin panel: coin packs for gems, one spin ticket for coins, and free coins for a video, five a day.
class TabCoins final : public engine::Component {
 public:
  static constexpr const char* kRemainingKey = "remaining.coinpack";
  std::array<engine::Ref<engine::Text>, 5> txtPackCoins;
  engine::Ref<engine::Text> txtFreeCoinVideo;
  engine::Ref<engine::Node> tfFree;
  FreeVideoButton freeButton;
  int coin_rewardvideo = 0;

  void Bind(engine::Layout& layout, PopupIAP& popup);
  /// The coins of pack i with chapter c reached.
  static int PackCoins(int i, int chapter);
  void OnBuyCoin(int pack);
  void OnFreeCoinVideo();
  void ExchangeTicket();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  PopupIAP* popup_ = nullptr;
  store_kit::OneAnswer video_;
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
