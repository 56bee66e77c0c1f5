/*
 * Holds the state of the lucky cards without drawing anything. Deal starts a round with free
 * cards, Paid opens one and turns the remaining free ones into video prizes, and Close marks
 * whatever was not paid as revealed but lost.
 */
#include "heroes/lucky/lucky_cards.h"

#include "engine/core/random.h"

namespace skyrend {

void LuckyCards::Deal(int count, int lowHero, int midHero, int highHero, int freeValue) {
  randHero1 = lowHero;
  randHero2 = midHero;
  randHero3 = highHero;
  cards.assign(count, Card{.value = freeValue, .IDHero = lowHero});
}

bool LuckyCards::CanOpen(int card) const {
  if (card < 0 || card >= static_cast<int>(cards.size())) return false;
  return cards[card].state == STATE::FREE || cards[card].state == STATE::LOCKED_VIDEO;
}

// If card 1 of three is paid first, cards 0 and 2 are still free: one drawn at random gets
// randHero3, the other randHero2. On later payments no card is free, so the prizes stay fixed.
void LuckyCards::Paid(int card, engine::Random& random) {
  if (card < 0 || card >= static_cast<int>(cards.size())) return;
  cards[card].state = STATE::UNLOCKED;
  std::vector<int> free;
  for (int i = 0; i < static_cast<int>(cards.size()); ++i)
    if (cards[i].state == STATE::FREE) free.push_back(i);
  const int best = free.empty() ? 0 : free[random.Range(0, static_cast<int>(free.size()))];
  for (int i : free) {
    cards[i].state = STATE::LOCKED_VIDEO;
    cards[i].value = random.Range(3, 5);
    cards[i].IDHero = i == best ? randHero3 : randHero2;
  }
}

bool LuckyCards::Close() {
  bool revealed = false;
  for (Card& card : cards)
    if (card.state != STATE::UNLOCKED) {
      card.state = STATE::UNLOCKED_2;
      revealed = true;
    }
  return revealed;
}

// An empty deal does not count as fully paid.
bool LuckyCards::AllPaid() const {
  for (const Card& card : cards)
    if (card.state != STATE::UNLOCKED) return false;
  return !cards.empty();
}

bool LuckyCards::AnyPaid() const {
  for (const Card& card : cards)
    if (card.state == STATE::UNLOCKED) return true;
  return false;
}

}  // namespace skyrend
