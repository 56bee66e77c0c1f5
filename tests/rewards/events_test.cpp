/*
 * Pins the arithmetic and state rules behind the battle pass, the daily, online and free gifts,
 * and the quests. The rules are plain functions of numbers and flags, so no screen, player or
 * clock is needed. The inputs sit mostly at the borders where an answer changes.
 */
#include <gtest/gtest.h>

#include "rewards/events/battle_pass_view.h"
#include "rewards/events/gifts.h"
#include "rewards/events/quests.h"

namespace skyrend {
namespace {

using gifts::ItemState;
using S = ItemState;

TEST(BattlePass, TierAndBarAcrossTheSeason) {
  // A tier is 50 points: 980 is 19 full tiers and 30 over, so tier 20 shows with 30 in its bar. At
  // 1000 the tier stays at 20, the bar stands full at 50 instead of falling to 0, and no skip is
  // left.
  const struct {
    int points, tier, into;
    bool skip;
  } cases[] = {{50, 2, 0, true}, {999, 20, 49, true}, {980, 20, 30, true}, {1000, 20, 50, false}};
  for (auto c : cases) {
    EXPECT_EQ(pass::TierShown(c.points), c.tier) << c.points;
    EXPECT_EQ(pass::PointsIntoTier(c.points), c.into) << c.points;
    EXPECT_EQ(pass::CanSkip(c.points), c.skip) << c.points;
  }
}

TEST(BattlePass, SeasonCountsDownToLocalMidnight) {
  // Whole days after today, then the hour and minute now: 20:15 leaves 3 hours 45 minutes of
  // today. At 0:00 all of today is still to come, so 10 days read as 11.
  EXPECT_EQ(pass::SeasonLeft(0, 20, 15), "0D 3H 45M");
  EXPECT_EQ(pass::SeasonLeft(10, 0, 0), "11D 0H 0M");
  for (const auto& tier : pass::Gifts())
    for (const auto& gift : {tier.freeGift, tier.passGift}) EXPECT_GT(gift.value, 0);
}

TEST(DailyGift, CellsOfTheWeek) {
  // Today is the third day: before it collected, it claimable, tomorrow by video once today's is in.
  EXPECT_EQ(gifts::CellState(1, 2, false, false), 2);
  // The arguments are the cell and today, both counted from 0, then whether today's gift and
  // tomorrow's video gift are taken. The answers are 0 for locked, 1 claimable, 2 collected and 3
  // offered for a video.
  EXPECT_EQ(gifts::CellState(2, 2, false, false), 1);
  EXPECT_EQ(gifts::CellState(3, 2, false, false), 0);
  EXPECT_EQ(gifts::CellState(3, 2, true, false), 3);
  EXPECT_EQ(gifts::CellState(3, 2, true, true), 2);
  EXPECT_EQ(gifts::CellState(4, 2, true, true), 0);
  EXPECT_EQ(gifts::Calendar()[6].typeItem, gifts::DailyItem::HERO_0);
}

TEST(OnlineGifts, OneCountsDownAtATimeAndVideosFollowTheirTwins) {
  // The first argument is the last gift taken, -1 for none. One gift counts down and those after
  // it wait their turn.
  EXPECT_EQ(gifts::PlainStates(-1, 100), (std::array<S, 5>{S::TIMER_COUNTDOWN, S::WAIT_COUNTDOWN, S::WAIT_COUNTDOWN,
                                                           S::WAIT_COUNTDOWN, S::WAIT_COUNTDOWN}));
  const auto plain = gifts::PlainStates(0, 240);
  EXPECT_EQ(plain[0], S::COLLECTED);
  EXPECT_EQ(plain[1], S::WAIT_COLLECT);
  // Video gift 0 is ready with its twin taken; gift 1 stays locked until gift 0 is taken, even with its twin ready.
  const auto video = gifts::VideoStates(plain, 0, -1, {false, false, false, false, false});
  EXPECT_EQ(video[0], S::WAIT_COLLECT);
  EXPECT_EQ(video[1], S::WAIT_COUNTDOWN);
  // The last video gift taken goes from -1 to 0, which opens gift 1 although its plain twin is
  // ready and not yet taken.
  const auto next = gifts::VideoStates(plain, 0, 0, {true, false, false, false, false});
  EXPECT_EQ(next[0], S::COLLECTED);
  EXPECT_EQ(next[1], S::WAIT_COLLECT);
  // The same 4 scales the currencies differently: coins come to three times the base, gems to nine
  // times.
  EXPECT_EQ(gifts::Amount({CurrencyType::ZENIE, 1000}, 4), 3000);
  EXPECT_EQ(gifts::Amount({CurrencyType::GEM, 10}, 4), 90);
}

TEST(FreeGifts, PayOnTheCostthVideoAndStopAtTheCap) {
  // Both cards ask for 3 videos and have a cap of 5; the last flag makes a card pay once. CardPays
  // takes the count before the new video, so 2 means the third is coming in.
  const gifts::FreeCard once{CurrencyType::GEM, 30, 3, 5, true}, every{CurrencyType::GEM, 30, 3, 5, false};
  EXPECT_FALSE(gifts::CardPays(once, 1));
  EXPECT_TRUE(gifts::CardPays(once, 2));
  EXPECT_TRUE(gifts::CardSpent(once, 3, 3));
  EXPECT_FALSE(gifts::CardSpent(every, 3, 3));
  EXPECT_TRUE(gifts::CardPays(every, 4));
  EXPECT_TRUE(gifts::CardSpent(every, 5, 5));
}

TEST(Quests, RowsAndMilestones) {
  // Progress, goal, and whether the reward is already taken; that flag wins even over a progress
  // of 0.
  EXPECT_EQ(RowState(5, 3, false), TaskRowState::Collect);
  EXPECT_EQ(RowState(2, 3, false), TaskRowState::Doing);
  EXPECT_EQ(RowState(0, 3, true), TaskRowState::Done);
  EXPECT_EQ(MilestoneThreshold(4), 150);
  // 400 is 100 * (1 + 3), not 100 * 3.
  EXPECT_EQ(TaskCoins(100, 3), 400);
}

}  // namespace
}  // namespace skyrend
