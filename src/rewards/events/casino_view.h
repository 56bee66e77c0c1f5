#pragma once
#include <array>
#include <vector>

#include "core/data/owed_rewards.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/tween/tweens.h"
#include "rewards/store/store_kit.h"
#include "ui/rewards/reward_params.h"
#include "ui/views/view.h"

namespace skyrend {

class TopUIMenu;

/// What a wheel slot pays.
enum class CasinoRewardType {
  FIGHTER_0 = 0,
  FIGHTER_1,
  FIGHTER_2,
  FIGHTER_3,
  FIGHTER_4,
  FIGHTER_5,
  FIGHTER_RANDOM = 6,
  ZENIE = 7,
  GEM = 8,
  EPIC_KEY = 9,
  COMMON_KEY = 10,
  STONE = 11,
  TICKET_SPIN = 12
};

/// The lucky wheel's rules, apart from the screen.
namespace wheel {
struct Slot {
  CasinoRewardType type;
  int amount, chance;
};
/// The eight slots; slot i sits under the pointer when the wheel stands at 45 x i degrees.
const std::array<Slot, 8>& Slots();
/// The slot of a draw r in [0, 1]; the last slot when the walk runs out.
int Draw(float r);
/// Where a spin comes to rest, before the whole turns: inside the slot, at most ten degrees from its centre.
float RestAngle(int slot, int jitter, int turns);
int CoinPrice(int chapter);
/// The idle rocking between -10 and 10 degrees, three seconds each way.
float Sway(double seconds);
/// What one spin of the wheel pays; a random fragment slot names its hero here.
Grant Prize(const Slot& slot, int randomHero, int randomStone);
}  // namespace wheel

/// The lucky-wheel screen: eight slots, four ways to play (coins, one free spin a day, five videos a day, a ten-draw
/// for gems that skips the wheel) and a locked hero whose price is in spin tickets, featured beside the wheel. A
/// spin's prize is owed from the moment the wheel is set turning, so leaving mid-spin loses nothing.
class CasinoView final : public View {
 public:
  static inline int IdFromShop = -1;
  static constexpr int kTenDrawGems = 450, kVideoSpins = 5;

  int ID_Hero = -1, CoinSpin = 5000;
  bool isSpinning = false;
  engine::Ref<engine::Node> RotateObject, objMinato, objGetMinato, objBtnGetMinato, objFREE, objFREE_WAIT, videoReaddy,
      videoNotReaddy, rtfSpin;
  engine::Ref<engine::Text> txtRemaining, txtCoinSpin, txtTimerOneday, txtTimeCountdown, txtNameHero, txtHP, txtDmg,
      txtSpeed, txtKI, txtValueTicketCurrent, txtValueTicketCurrent2;
  engine::Ref<engine::Image> imgHero, adsButtonImage, free2Image;
  std::array<engine::Ref<engine::Image>, 8> RewardImages;
  std::array<engine::Ref<engine::Text>, 8> RewardTexts;

  void Bind() override;
  void Setup(const ViewParams* params) override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;

  void FreeSpin();
  void FreeSpin2();
  void AdsSpin();
  void SpinByGem();
  void UnlockMinato();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  int GetIDHero() const;
  int HeroPrice() const;
  void CheckMinato();
  void OnChangeMoney();
  void UpdateUI();
  void LockButtons(bool locked);
  void RequestSpin();
  void PayPrize();
  void SettleSpin();
  void ShowSlotFaces();
  RewardParams::CardData TenDrawCard(const wheel::Slot& slot);
  void ShowTicketsBeside(int tickets);
  std::vector<engine::Ref<engine::Node>> spinButtons_;
  std::vector<engine::Connection> clicks_;
  engine::Connection itemChanged_;
  engine::Tween turn_;
  store_kit::OneAnswer video_;
  TopUIMenu* bar_ = nullptr;
  int spinToken_ = 0;
  Grant prize_;
  engine::Vec2 spinRest_, spinCentre_;
};

}  // namespace skyrend
