/*
 * Checks the shop's reward rules as plain calls: what a pack holds and grants, when tabs, buttons
 * and offers light up or close, and the arithmetic of the wheel, the piggy bank and the combo
 * packs. No engine or save is started. Random draws, clock times and progress are passed in as
 * arguments, so each result is repeatable. Several checks refill one pack object with builder
 * after builder, and so also rely on each builder replacing what the one before left behind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rewards/events/casino_view.h"
#include "rewards/store/buy_pack_params.h"
#include "rewards/store/limited_offer.h"
#include "rewards/store/piggy_bank.h"
#include "rewards/store/popup_combo.h"
#include "rewards/store/popup_iap.h"
#include "rewards/store/tab_chests.h"
#include "rewards/store/tab_coins.h"
#include "rewards/store/tab_packs.h"
#include "ui/dialogs/dialog_params.h"

namespace skyrend {
namespace {

using P = BuyPackDialogParams;

TEST(PackContents, BuildersFixWhatEachPackHolds) {
  P pack;
  pack.OnGetPackKey("TabPacks", 7);  // every chapter past the sixth sells the sixth's pack
  EXPECT_EQ(pack.listData,
            (std::vector<P::PackData>{{P::EPIC_KEY, 50}, {P::COIN, 400000}, {P::GEM, 20000}, {P::FREE_REVIVAL, 50}}));
  EXPECT_EQ(pack.location, "TabPacks");
  pack.OnGetPackKey("x", 0);
  EXPECT_EQ(pack.listData.size(), 4u) << "chapter packs hold no stones";
  pack.OnGetPackRemoveAds("PopupRemoveAds", false);
  EXPECT_EQ(pack.listData, (std::vector<P::PackData>{{P::REMOVE_ADS, 1}}));
  pack.OnGetValue("PackCombo", 0, 5000);
  EXPECT_EQ(pack.listData, (std::vector<P::PackData>{{P::COIN, 5000}}));
  // The two lists pair up by position: 2 with 10, 4 with 0, 6 with 3. A zero amount produces no
  // entry at all, so only two stones come out, each with its id in the third field.
  pack.OnGetValueScroll("PackCombo", {2, 4, 6}, {10, 0, 3});
  EXPECT_EQ(pack.listData, (std::vector<P::PackData>{{P::STONE, 10, 2}, {P::STONE, 3, 6}}));
  pack.OnGetStarterPack("PackCombo");
  // Compared by position, so moving the hero away from third place in the starter pack's builder
  // breaks this line even if the contents stay the same.
  EXPECT_EQ(pack.listData[2], (P::PackData{P::HERO, 30, 0}));
}

TEST(PackContents, SupplyLadderStopsAtItsLastStep) {
  // Steps are clamped at both ends: 4 pays what 3 pays, and -1 pays what 0 pays.
  const struct {
    int step, gems, coins;
  } cases[] = {{0, 1350, 40000}, {2, 6500, 195000}, {3, 17500, 525000}, {4, 17500, 525000}, {-1, 1350, 40000}};
  for (auto c : cases) {
    P pack;
    pack.OnGetPackGem("TabPacks", c.step);
    EXPECT_EQ(pack.listData, (std::vector<P::PackData>{{P::GEM, c.gems}, {P::COIN, c.coins}})) << c.step;
  }
}

TEST(PackContents, GrantsLeaveOutTheRemoveAdsLine) {
  P pack;
  // With the flag set the pack carries 1400 gems beside the remove-ads line; with it clear, as in
  // the first test, that line stands alone. Grants() drops the line, so the grants by themselves
  // do not tell a caller that ads were bought off.
  pack.OnGetPackRemoveAds("PopupRemoveAds", true);
  EXPECT_EQ(pack.Grants(), (std::vector<Grant>{{GrantKind::Gem, 1400, 0}}));
  pack.OnGetPack10("PackCombo");
  EXPECT_EQ(
      pack.Grants(),
      (std::vector<Grant>{{GrantKind::Coin, 120000, 0}, {GrantKind::TicketSpin, 10, 0}, {GrantKind::Gem, 8000, 0}}));
}

TEST(ShopDots, FreeThingsAndKeysLightTheirTabs) {
  // A timer flag that is true means the free item is still cooling down, so all five set and no
  // key leaves every tab dark.
  ShopNotes allWaiting{.freeGemTimer = true,
                       .freeGemVideoTimer = true,
                       .freeCoinTimer = true,
                       .freeCoinVideoTimer = true,
                       .commonChestTimer = true};
  EXPECT_EQ(ShopDots(allWaiting), (std::array<bool, 5>{false, false, false, false, false}));
  ShopNotes key = allWaiting;
  key.commonKeys = 1;
  EXPECT_TRUE(ShopDots(key)[PopupIapParams::CHEST]) << "a key lights the chests whatever the cooldowns";
  ShopNotes video = allWaiting;
  video.freeCoinVideoTimer = false;
  EXPECT_TRUE(ShopDots(video)[PopupIapParams::COINS]);
  // The gem timers are still running, and a free coin video must not light the neighbouring tab.
  EXPECT_FALSE(ShopDots(video)[PopupIapParams::GEMS]);
}

TEST(FreeVideoButton, WaitsForTheDayThenTheCooldown) {
  // None left for the day wins even though no cooldown is running; the cooldown caption needs some
  // left, as in the next check.
  EXPECT_EQ(FreeVideoState(0, false, "day", "cool", "Free").caption, "day");
  EXPECT_EQ(FreeVideoState(3, true, "day", "cool", "Free").caption, "cool");
  const FreeVideoLook free = FreeVideoState(3, false, "day", "cool", "Free");
  EXPECT_EQ(free.caption, "Free (3)");
  EXPECT_TRUE(free.highlighted && free.marker && !free.clock);
}

TEST(ChapterPacks, OfferedUpToTheChapterReachedUnlessOnTest) {
  // Pack 1 is bought and chapter 2 is reached, which leaves 0 and 2. The test flag lifts the
  // chapter limit, adding 3 and 4, but a bought pack stays out.
  const std::vector<bool> bought{false, true, false, false, false};
  EXPECT_EQ(AvailableChapterPacks(bought, 2, false), (std::vector<int>{0, 2}));
  EXPECT_EQ(AvailableChapterPacks(bought, 2, true), (std::vector<int>{0, 2, 3, 4}));
  // Chapter 9 lies far beyond a list of two, so the search has to stop at the end of the list as
  // well as at the chapter.
  EXPECT_TRUE(AvailableChapterPacks({true, true}, 9, false).empty());
}

TEST(Chests, NothingToOpenOnlyWhileWaitingWithoutAKey) {
  EXPECT_EQ(ChestIdlePose(true, 0), ChestPose::IdleEmpty);
  EXPECT_EQ(ChestIdlePose(true, 1), ChestPose::Idle);
  EXPECT_EQ(ChestIdlePose(false, 0), ChestPose::Idle);
}

TEST(CoinPacks, GrowWithTheChapterReached) {
  EXPECT_EQ(TabCoins::PackCoins(0, 0), 10000);
  EXPECT_EQ(TabCoins::PackCoins(3, 9), 1500000);
}

}  // namespace
}  // namespace skyrend

namespace skyrend {
namespace {

TEST(LuckyWheel, DrawWalksTheWeightsAndFallsToTheLastSlot) {
  // Weights 10, 5, 10, 5, … sum to 60: the first slot takes r below 1/6, the second up to 1/4.
  const struct {
    // Scaled by 60, 0.16 gives 9.6, still under the first 10; 0.17 gives 10.2 and passes it; 0.26
    // gives 15.6 and passes 10 + 5. A draw of exactly 1 lies below no running sum, so the last
    // slot has to catch it.
    float r;
    int slot;
  } cases[] = {{0, 0}, {0.16f, 0}, {0.17f, 1}, {0.26f, 2}, {0.99f, 7}, {1, 7}};
  for (auto c : cases) EXPECT_EQ(wheel::Draw(c.r), c.slot) << c.r;
}

TEST(LuckyWheel, ComesToRestInsideTheSlotItPays) {
  for (int slot = 0; slot < 8; ++slot)
    for (int jitter : {-10, 9}) {
      // fmod keeps the sign of its first argument; adding a full turn makes the angle positive
      // whichever way the wheel turned.
      const float rest = std::fmod(wheel::RestAngle(slot, jitter, 15), 360.f) + 360.f;
      // Slot centres lie 45 degrees apart. remainder gives the signed distance to the nearest full
      // turn, so a rest at 350 degrees counts as -10 from slot 0, not as 350.
      const float fromCentre = std::remainder(rest - 45.f * slot, 360.f);
      EXPECT_LE(std::abs(fromCentre), 10.f) << slot;
    }
  EXPECT_EQ(wheel::CoinPrice(0), 5000);
  EXPECT_EQ(wheel::CoinPrice(9), 5000 + 9 * 1250);
  EXPECT_FLOAT_EQ(wheel::Sway(0), -10);
  EXPECT_FLOAT_EQ(wheel::Sway(3), 10);
}

TEST(LuckyWheel, PrizesByKind) {
  EXPECT_EQ(wheel::Prize({CasinoRewardType::FIGHTER_RANDOM, 2, 10}, 7, 1), (Grant{GrantKind::Fragment, 2, 7}));
  // A numbered fighter ignores the id 7 passed in for random ones and pays one fragment of fighter
  // 3; the 5 in the reward is not its amount.
  EXPECT_EQ(wheel::Prize({CasinoRewardType::FIGHTER_3, 5, 10}, 7, 1), (Grant{GrantKind::Fragment, 1, 3}));
  EXPECT_EQ(wheel::Prize({CasinoRewardType::STONE, 4, 10}, 7, 1), (Grant{GrantKind::Stone, 4, 1}));
  EXPECT_EQ(wheel::Prize({CasinoRewardType::TICKET_SPIN, 1, 5}, 7, 1), (Grant{GrantKind::TicketSpin, 1, 0}));
}

}  // namespace
}  // namespace skyrend

namespace skyrend {
namespace {

TEST(PiggyBank, GainsStopAtFullAndOnlyInTheCampaign) {
  // 2400 + 450 would make 2850, so the score is cut to the 2500 that counts as full.
  PiggyBankData pig{.iRank = 0, .isCurrenScore = 500, .isScoreFull = 2500, .isScore = 2400};
  piggy::Add(pig, 450);
  EXPECT_EQ(pig.isScore, 2500);
  EXPECT_TRUE(piggy::Full(pig));
  EXPECT_FLOAT_EQ(piggy::Fill(pig), 1);
  EXPECT_FALSE(piggy::Gains(GameMode::VERSUS, true, 2, false)) << "a win at progress 2 adds nothing";
  EXPECT_TRUE(piggy::Gains(GameMode::VERSUS, false, 2, false)) << "a loss at progress 2 adds";
  EXPECT_FALSE(piggy::Gains(GameMode::BOSSMODE, false, 20, false));
  EXPECT_FALSE(piggy::Gains(GameMode::VERSUS, true, 20, true)) << "not on a day a pig was bought";
  EXPECT_EQ(piggy::Gain(2, true).high, 2500);
  EXPECT_EQ(piggy::Gain(3, true).high, 0);
}

}  // namespace
}  // namespace skyrend

namespace skyrend {
namespace {

TEST(ComboPacks, TheRequestedPackOrTheStarterEarlyOn) {
  // The result is a position in this list, not a pack id: asking for pack 9 gives 3. The last
  // argument is the pack asked for, with -1 for none.
  const std::vector<int> unbought{0, 3, 5, 9};
  EXPECT_EQ(combo::FirstPosition(unbought, 0.1f, 0, 10, 0, -1), 0);
  EXPECT_EQ(combo::FirstPosition(unbought, 0.99f, 0, 10, 0, -1), 3);
  EXPECT_EQ(combo::FirstPosition(unbought, 0.1f, 0.9f, 2, 0, -1), 2) << "day two, first hero in the team: the starter";
  EXPECT_EQ(combo::FirstPosition(unbought, 0.1f, 0.9f, 2, 4, -1), 0) << "another hero leads the team";
  EXPECT_EQ(combo::FirstPosition(unbought, 0.1f, 0, 10, 0, 9), 3);
  EXPECT_EQ(combo::FirstPosition(unbought, 0.1f, 0, 10, 0, 4), 3) << "a bought pack asked for: the last one";
  // With nothing left to sell the result is -1, which a caller must rule out before using it as an
  // index.
  EXPECT_EQ(combo::FirstPosition({}, 0, 0, 0, 0, -1), -1);
  for (int id = 0; id < combo::kPacks; ++id) {
    const auto& pack = combo::Packs()[id];
    EXPECT_TRUE(pack.isStarterPack || id == combo::kBundle || !pack.idItem.empty() || !pack.id_scroll.empty())
        << "pack " << id << " would pay nothing";
  }
}

TEST(LimitedOffer, CountsDownFromTheSavesBirthAndEndsAtItsLimit) {
  using namespace limited_offer;
  // A birth time other than zero, so that code reading the clock without subtracting the birth
  // would fail.
  constexpr engine::Ticks kBorn = 1000 * engine::kTicksPerSecond;
  const auto at = [](double seconds) { return kBorn + static_cast<engine::Ticks>(seconds * engine::kTicksPerSecond); };
  const struct {
    // Worked case: 3723 seconds are 1:02:03, which taken from 24:00:00 leaves 22:57:57. The poor
    // combo's limit is 48 hours, so one day in it still shows 24:00:00.
    double elapsed, limit;
    bool on;
    const char* label;  // null: hidden
  } cases[] = {
      {0, kStarterPackSeconds, true, "Limit times: 24:00:00"},
      {0.4, kStarterPackSeconds, true, "Limit times: 23:59:59"},  // whole seconds left, rounded down
      {3723, kStarterPackSeconds, true, "Limit times: 22:57:57"},
      {86399.5, kStarterPackSeconds, true, "Limit times: 00:00:00"},
      {86400, kStarterPackSeconds, false, "Limit times: 00:00:00"},  // over at its limit, yet not below zero
      {86400.5, kStarterPackSeconds, false, nullptr},
      {86400, kPoorComboSeconds, true, "Limit times: 24:00:00"},
      {1, kPoorComboSeconds, true, "Limit times: 47:59:59"},
      {200000, kPoorComboSeconds, false, nullptr},
  };
  for (const auto& c : cases) {
    const double left = SecondsLeft(kBorn, at(c.elapsed), c.limit);
    // StillOn and Label are checked apart because they disagree at exactly the limit: the offer
    // has ended while its label still reads zero.
    EXPECT_EQ(StillOn(left), c.on) << c.elapsed << " of " << c.limit;
    const std::optional<std::string> label = Label("Limit times: ", left);
    if (c.label)
      EXPECT_EQ(label.value_or("hidden"), c.label) << c.elapsed << " of " << c.limit;
    else
      EXPECT_FALSE(label) << c.elapsed << " of " << c.limit;
  }
}

}  // namespace
}  // namespace skyrend
