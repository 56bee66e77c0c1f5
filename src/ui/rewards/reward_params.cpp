/*
 * Fills the card lists of the reward chests from random heroes and amounts. Currency cards start
 * out as drawn hero cards and are then converted, which matters because drawing also checks and
 * sets the stored first-chest mark. Each fill assigns a fresh list, so cards from an earlier one
 * do not remain.
 */
#include "ui/rewards/reward_params.h"

#include "core/match/game_manager.h"
#include "engine/core/random.h"
#include "engine/store/settings_store.h"

namespace skyrend {

namespace Popup::ShowReward {

CardData CardData::Drawn(GameManager& match, engine::SettingsStore& store, engine::Random& random) {
  return Drawn(match, store, random.Range(2, 4));
}

CardData CardData::Drawn(GameManager& match, engine::SettingsStore& store, int value) {
  CardData card = Hero(match.RandomHero(0, true), value);
  // The first draw on a store without the mark gets hero 0 in place of the random one, and the
  // mark is written at once so that later draws keep theirs.
  if (store.GetInt(kFirstChestKey, 0) == 0) {
    card.ID = 0;
    store.SetInt(kFirstChestKey, 1);
  }
  return card;
}

}  // namespace Popup::ShowReward

namespace {

using Popup::ShowReward::CardData;

// The currency card is made like any drawn card and then turned into coins, so it is the one that takes the
// first-chest mark when a chest comes first; the hero cards after it stay random.
CardData Coins(GameManager& match, engine::SettingsStore& store, int amount) {
  CardData card = CardData::Drawn(match, store, 2);
  card.OnSetCoinValue(amount);
  return card;
}

CardData Hero(GameManager& match, int state, int fragments) {
  return CardData::Hero(match.RandomHero(state, true), fragments);
}

}  // namespace

void RewardParams::OnGecCommonData(GameManager& match, engine::SettingsStore& store, engine::Random& random) {
  listData = {Coins(match, store, random.Range(500, 1000))};
  listData.push_back(Hero(match, -1, 1));
  listData.push_back(Hero(match, -1, 1));
}

void RewardParams::OnGetEpicData(GameManager& match, engine::SettingsStore& store, engine::Random& random) {
  listData = {Coins(match, store, random.Range(2000, 5000))};
  listData.push_back(Hero(match, -1, 2));
  listData.push_back(Hero(match, -1, 2));
  listData.push_back(Hero(match, 1, 2));
}

void RewardParams::OnGetEpicDatax10(GameManager& match, engine::SettingsStore& store, engine::Random& random) {
  // One roll is multiplied by ten rather than ten rolls added: a roll of 3200 gives 32000. The
  // fragments, 20 in place of 2, grow by the same factor.
  listData = {Coins(match, store, 10 * random.Range(2000, 5000))};
  listData.push_back(Hero(match, -1, 20));
  listData.push_back(Hero(match, -1, 20));
  listData.push_back(Hero(match, 1, 20));
}

void RewardParams::OnGetEpicData2(GameManager& match, engine::SettingsStore& store, engine::Random&) {
  // Made before the heroes although it is shown last; like the coin card, it goes through Drawn
  // and so may set the first-chest mark.
  CardData gems = CardData::Drawn(match, store, 2);
  gems.OnSetGemValue(200);
  listData = {Hero(match, -1, 1), Hero(match, 0, 1), gems};
}

}  // namespace skyrend
