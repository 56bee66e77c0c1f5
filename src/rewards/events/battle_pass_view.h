#pragma once
#include <array>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "rewards/store/store_kit.h"
#include "ui/views/view.h"

namespace skyrend {

class TopUIMenu;

/// The rules of the pass season, apart from its screen.
namespace pass {
enum class EBattlePassGift {
  COIN = 0,
  GEM = 1,
  COMMON_KEY = 2,
  EPIC_KEY = 3,
  COMMON_CHEST = 4,
  EPIC_CHEST = 5,
  TICKET = 6,
  STONE = 7,
  FRAGMENT = 8
};
struct BattlePassGift {
  EBattlePassGift gift;
  int value;
  int step = 0;  // a stone's tier; below 0 a random common tier
};
struct BattlePassGiftNode {
  BattlePassGift passGift, freeGift;
};
inline constexpr int kTiers = 20, kPointsATier = 50, kMostPoints = 1000, kSkipGems = 200;
const std::array<BattlePassGiftNode, kTiers>& Gifts();
/// The tier being filled, counted from 1; a full pass shows its last tier.
int TierShown(int points);
/// Points into the tier being filled, out of 50; a full pass shows 50 of 50.
int PointsIntoTier(int points);
/// Whether a tier skip is sold: a full pass has nothing left to skip.
inline bool CanSkip(int points) { return points < kMostPoints; }
/// The season's time left: `daysLeft` days and the rest of today, as "{0}D {1}H {2}M".
std::string SeasonLeft(int daysLeft, int hour, int minute);
}  // namespace pass

/// The battle-pass screen: twenty tiers, each with a free and a premium gift, filled by the points of claimed daily
/// tasks and of tier skips bought with gems, over a season of ten days.
class BattlePassView final : public View {
 public:
  struct BattlePassNode {
    engine::Ref<engine::Node> objPassLock, objFreeLock, btnPassClaim, btnFreeClaim, objPassClaimed, objFreeClaimed,
        objNotiPass, objNotiFree, root;
    engine::Ref<engine::Image> imgStar, imgPassItem, imgFreeItem;
    engine::Ref<engine::Text> txtItemPassValue, txtItemFreeValue, txtTier;
  };
  std::array<BattlePassNode, pass::kTiers> battlePassNodes;
  engine::Ref<engine::Text> txtTargetCurrentNode, txtCurrentNodeProgress, txtTimer, txtPremiumPassCost;
  engine::Ref<engine::Image> rtfCurrenNodeProgress, rtfProgress;
  engine::Ref<engine::Node> tfNextNode, btnBuyPass, objPopupBuySkip, btnSkip;
  engine::Ref<engine::ScrollView> scrollbar;
  int day = 0, cacheMinute = -1;

  void Bind() override;
  void Setup(const ViewParams* params) override;
  void WalkedIn() override;
  void OnBack() override;
  void OnBuyPass();
  void ShowBuySkip();
  void OnBuySkipPass();
  void OnClaimGift(int id, bool premium);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void OnShow();
  void ShowNode(int id);
  void ShowEndTime();
  void OnShowBuyPass();
  void Pay(const pass::BattlePassGift& gift, engine::Vec2 from);
  std::vector<engine::Connection> clicks_;
  TopUIMenu* bar_ = nullptr;
};

}  // namespace skyrend
