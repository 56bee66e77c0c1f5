#pragma once
#include <vector>

#include "core/types.h"

namespace engine {
class Random;
}

namespace skyrend {

/// The cards of the lucky pick and their rules, apart from how they look: every card starts free and shows the
/// low-rank hero; once one is paid, the others turn into better prizes behind a video, exactly one of them the
/// high-rank hero; closing shows what the unopened ones held.
class LuckyCards {
 public:
  enum class STATE { FREE = 0, LOCKED_VIDEO = 1, UNLOCKED = 2, UNLOCKED_2 = 3 };
  struct Card {
    STATE state = STATE::FREE;
    int value = 0;
    int IDHero = 0;
    CurrencyType currency = CurrencyType::FRAGMENT;
  };

  /// Deals `count` cards of `freeValue` fragments of the low-rank hero.
  void Deal(int count, int lowHero, int midHero, int highHero, int freeValue = 2);
  /// May this card be opened now, and does it take a video first?
  bool CanOpen(int card) const;
  bool NeedsVideo(int card) const { return CanOpen(card) && cards[card].state == STATE::LOCKED_VIDEO; }
  /// The card was paid: the free ones left become video prizes.
  void Paid(int card, engine::Random& random);
  /// Reveals every card not paid; true when there was one.
  bool Close();
  bool AllPaid() const;
  bool AnyPaid() const;

  std::vector<Card> cards;
  int randHero1 = 0, randHero2 = 0, randHero3 = 0;
};

}  // namespace skyrend
