/*
 * Follows the lucky cards from Deal through Paid to Close with a seeded random source. The first
 * payment is free and decides what the remaining cards hold; later ones need a video and must
 * leave the rest untouched.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "heroes/lucky/lucky_cards.h"

namespace skyrend {
namespace {

using STATE = LuckyCards::STATE;

TEST(LuckyCards, TheFreePickTurnsTheOthersIntoVideoPrizesOneOfThemTheBestHero) {
  engine::Random random(11);
  // Each position takes the free pick once, so the outcome cannot depend on which card is tapped
  // first.
  for (int free = 0; free < 3; ++free) {
    LuckyCards lucky;
    lucky.Deal(3, 5, 6, 7);
    for (const auto& card : lucky.cards) EXPECT_EQ(card.IDHero, 5);
    EXPECT_FALSE(lucky.NeedsVideo(free));
    lucky.Paid(free, random);
    EXPECT_FALSE(lucky.CanOpen(free));  // a second tap on the paid card opens nothing
    int best = 0, good = 0;
    for (int i = 0; i < 3; ++i) {
      if (i == free) continue;
      EXPECT_TRUE(lucky.NeedsVideo(i));
      EXPECT_GE(lucky.cards[i].value, 3);
      EXPECT_LE(lucky.cards[i].value, 4);
      // Counted over both remaining cards, since heroes 6 and 7 may fall in either order.
      best += lucky.cards[i].IDHero == 7;
      good += lucky.cards[i].IDHero == 6;
    }
    EXPECT_EQ(best, 1);
    EXPECT_EQ(good, 1);
    // A paid video leaves the last card as it was: only free cards are dealt again.
    const int other = (free + 1) % 3;
    const LuckyCards::Card before = lucky.cards[(free + 2) % 3];
    lucky.Paid(other, random);
    EXPECT_EQ(lucky.cards[(free + 2) % 3].IDHero, before.IDHero);
    EXPECT_EQ(lucky.cards[(free + 2) % 3].value, before.value);
  }
}

TEST(LuckyCards, ClosingRevealsWhatWasLeft) {
  engine::Random random(3);
  LuckyCards lucky;
  lucky.Deal(3, 1, 2, 3);
  lucky.Paid(0, random);
  EXPECT_TRUE(lucky.Close());
  EXPECT_EQ(lucky.cards[0].state, STATE::UNLOCKED);
  // A card that was only revealed gets a state of its own, apart from the paid card's UNLOCKED,
  // and can no longer be opened.
  EXPECT_EQ(lucky.cards[1].state, STATE::UNLOCKED_2);
  EXPECT_FALSE(lucky.CanOpen(1));

  LuckyCards all;
  all.Deal(2, 1, 2, 3);
  all.Paid(0, random);
  all.Paid(1, random);
  EXPECT_TRUE(all.AllPaid());
  // Close returns true only if it had a card left to reveal.
  EXPECT_FALSE(all.Close());
}

}  // namespace
}  // namespace skyrend
