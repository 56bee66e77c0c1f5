#pragma once
#include <array>

#include "core/data/owed_rewards.h"
#include "core/types.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/tween/tweens.h"
#include "rewards/store/store_kit.h"

namespace skyrend {

/// One slot of the wheel offered after a lost fight: coins, weighted alike.
struct RewardConfig {
  CurrencyType currencyType = CurrencyType::FRAGMENT;
  int idHero = 0;
  int amount = 0;
  int chance = 10;
  /// Fills the slot for this showing: coins of a thousand to four thousand over five thousand a chapter.
  void OnHero(int chapter, int k);
};

/// The small wheel after some lost campaign fights: one spin for a video, five videos a day, paying coins through
/// the reward-claim dialog. The lose screen waits until the panel has closed.
class PopupFreeSpin final : public engine::Component {
 public:
  static constexpr const char* kRemainingKey = "remaining.freespin";
  static constexpr int kVideosADay = 5;
  std::unique_ptr<engine::Layout> layout;
  std::array<RewardConfig, 8> configHero;
  std::array<engine::Ref<engine::Text>, 8> slotTexts;
  engine::Ref<engine::Node> RotateObject, btnVideo, btnClose, panel;
  engine::Ref<engine::Text> txtRemainingValue;
  bool isSpinning = false;

  void Bind();
  void OnSpinVideo();
  void OnBack();
  int GetID_Reward(float r) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RequestSpin();
  void CRGetReward(int slot);
  void OnClose();
  std::vector<engine::Connection> clicks_;
  store_kit::OneAnswer video_;
  engine::Tween turn_;
  int token_ = 0;
};

}  // namespace skyrend
