/*
 * Runs the reward dialogs and the win screen on a loaded player and checks what is paid, when and
 * how often. A typical test notes the balances, opens a dialog through DialogManager or
 * ViewManager, lets engine time pass with Seconds, then compares balances and shown texts. Cards
 * are paid as they open, so the waits are part of what is tested, and shortening one can change
 * the result. The managers are reached as singletons and some counters are static, which is why
 * the fixture sets those counters back itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/services/ads_manager.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/scene/node.h"
#include "rewards/chests/popup_show_card_hero.h"
#include "rewards/chests/popup_show_reward.h"
#include "rewards/claim/buy_zeni_dialog.h"
#include "rewards/results/popup_win.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/menus.h"
#include "ui/rewards/reward_params.h"
#include "ui/views/view_manager.h"

namespace skyrend::testing {
namespace {

using Popup::ShowReward::CardData;

// A loaded player with the menus up, as the game has them after start-up; videos, when asked for, are watched.
struct Rewards : Menus {
  Rewards() {
    bool loaded = false;
    // Loading ends in a callback that may come some steps later, so the engine is stepped until it
    // has fired, at most 20 times. The save is read after the tables.
    Foundation::I().LoadTables([&] { loaded = true; }, [](const std::string&) {});
    for (int i = 0; i < 20 && !loaded; ++i) engine.Step();
    Foundation::I().LoadSaveGameData();
    // These statics belong to the classes and outlive a test; a count left by an earlier one would
    // move the X3 to another offer.
    BuyZeniDialog::BuyZeniDialogCounter = 0;
    PopupWin::countWin = 0;
  }
  DataManager& data() { return DataManager::I(); }
  // With the cheat flag on, a requested video counts as watched without one being played. The step
  // gives the new component its start before a test asks for a video. Tests that skip this call
  // run with no video to offer.
  void WatchVideos() {
    engine::Node& holder = engine.persistentScene().CreateRoot("ads");
    holder.Add<AdsManager>().isCheatVideo = true;
    engine.Step();
  }
  // Gives null when the top dialog is of another type, so tests assert on the result before using
  // it.
  template <class D>
  D* Top() {
    return dynamic_cast<D*>(DialogManager::CurrentDialog());
  }
  static std::string TextOf(BaseDialog& dialog, const char* name) {
    return dialog.layout->Bind<engine::Text>(name)->text;
  }
  // Asks for activeInHierarchy, so a button that is itself on but sits under a switched-off parent
  // counts as hidden.
  static bool Shown(BaseDialog& dialog, const char* name) { return dialog.layout->FindNode(name)->activeInHierarchy(); }
  // A message over the dialog, closed again: the dialog walks in a second time.
  void CoverAndUncover() {
    DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<MessageDialogParams>("over"));
    // The waits let the message walk in and out, so that the dialog below is really covered and
    // then shown again.
    Seconds(0.5);
    DialogManager::Hide();
    Seconds(0.5);
  }
  std::shared_ptr<BuyZeniDialogParams> Coins(int amount, bool isX2) {
    auto params = std::make_shared<BuyZeniDialogParams>();
    params->zeni = amount;
    params->isX2 = isX2;
    params->location = "test";
    return params;
  }
};

TEST_F(Rewards, EverySixthVideoOfferTriplesAndOffersWithoutAVideoDoNotCount) {
  std::string labels;
  // Eight dialogs, seven of them with an offer. The `false` one leaves the counter alone, so X3
  // falls on the seventh dialog, which is the sixth offer, and the count then starts over with X2.
  for (bool isX2 : {true, true, true, false, true, true, true, true}) {
    DialogManager::Show(DialogIndex::BuyZeniDialog, Coins(10, isX2));
    auto* dialog = Top<BuyZeniDialog>();
    ASSERT_NE(dialog, nullptr);
    if (isX2) labels += TextOf(*dialog, "txtX2") + " ";
    DialogManager::Hide(*dialog);
    Seconds(0.6);
  }
  EXPECT_EQ(labels, "X2 X2 X2 X2 X2 X3 X2 ");
}

TEST_F(Rewards, AVideoOnATripleOfferPaysTwiceTheAmountMore) {
  WatchVideos();
  // Five offers already counted make the next one the sixth, which reads X3.
  BuyZeniDialog::BuyZeniDialogCounter = 5;
  const int coins = data().zeni();
  DialogManager::Show(DialogIndex::BuyZeniDialog, Coins(100, true));
  auto* dialog = Top<BuyZeniDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(TextOf(*dialog, "txtX2"), "X3");
  dialog->OnX2Rward();
  Seconds(2.5);
  // The video brings 200 on top of the plain 100, so 300 in all; adding the tripled sum to the
  // plain one would give 400.
  EXPECT_EQ(data().zeni(), coins + 300);
  EXPECT_EQ(TextOf(*dialog, "txtValue"), "x300");
  // The stored number goes up with the videos watched: 1 after this one. At 7, as the next test
  // sets it, no more are offered that day.
  EXPECT_EQ(engine.store().GetInt(BuyZeniDialog::kRemainingKey), 1);
  EXPECT_FALSE(Shown(*dialog, "btnVideo"));
  EXPECT_TRUE(Shown(*dialog, "btnClaim"));
}

TEST_F(Rewards, TheDaysVideosSpentWithdrawTheOfferFromTheRecordToo) {
  engine.store().SetInt(BuyZeniDialog::kRemainingKey, 7);
  auto params = Coins(50, true);
  DialogManager::Show(DialogIndex::BuyZeniDialog, params);
  auto* dialog = Top<BuyZeniDialog>();
  ASSERT_NE(dialog, nullptr);
  // The dialog clears the flag in the caller's own params, so whoever holds them can see that no
  // video was offered. The counter stays at 0 too: a withdrawn offer does not bring X3 any nearer.
  EXPECT_FALSE(params->isX2);
  EXPECT_FALSE(Shown(*dialog, "btnVideo"));
  EXPECT_TRUE(Shown(*dialog, "btnClaim"));
  EXPECT_FALSE(Shown(*dialog, "objRemaining"));
  EXPECT_EQ(BuyZeniDialog::BuyZeniDialogCounter, 0);
}

TEST_F(Rewards, ARewardDialogWalkingInAgainPaysNothingTwice) {
  const int coins = data().zeni(), before = data().GetFragment(1);
  auto fragments = std::make_shared<HeroFragmentDialogParams>();
  fragments->id = 1;
  fragments->value = 10;
  DialogManager::Show(DialogIndex::BuyZeniDialog, Coins(40, false));
  // Gives the coins time to be paid before the dialog is covered, so that a second payment on its
  // return would show in the total.
  Seconds(1.5);
  CoverAndUncover();
  DialogManager::Show(DialogIndex::BuyZeniDialog, fragments);
  ASSERT_NE(Top<BuyZeniDialog>(), nullptr);
  // The text counts the 10 new fragments at once, before any time has passed.
  EXPECT_EQ(TextOf(*Top<BuyZeniDialog>(), "txtPogress"), std::to_string(before + 10) + "/10");
  CoverAndUncover();
  Seconds(2);
  EXPECT_EQ(data().zeni(), coins + 40);
  EXPECT_EQ(data().GetFragment(1), before + 10);
}

RewardParams Cards(std::vector<CardData> cards) {
  RewardParams params;
  params.listData = std::move(cards);
  return params;
}

TEST_F(Rewards, EachCardIsPaidAsItOpensAndAChestClosedEarlyPaysTheRest) {
  // A card is an id, a value and a type. Hero(1, 2) stands for 2 fragments of hero 1, as the last
  // balance check shows.
  CardData coins{0, 100, RewardItemType::COIN}, gems{0, 5, RewardItemType::GEM}, hero = CardData::Hero(1, 2);
  const int zeni = data().zeni(), diamond = data().diamond(), fragments = data().GetFragment(1);
  DialogManager::Show(DialogIndex::PopupShowReward, std::make_shared<RewardParams>(Cards({coins, gems, hero})));
  auto* dialog = Top<PopupShowReward>();
  ASSERT_NE(dialog, nullptr);
  Seconds(0.5);
  EXPECT_EQ(data().zeni(), zeni);  // still in its chest
  // Two seconds in all open the first card and pay it. The gems wait for a call to OnNextCard,
  // which this test never makes.
  Seconds(1.5);
  EXPECT_EQ(data().zeni(), zeni + 100);
  EXPECT_EQ(data().diamond(), diamond);
  // Hide pays the two unopened cards at once: the balances are read with no time in between.
  // owedRewards must then be empty, or the same cards would still count as due.
  DialogManager::Hide(*dialog);
  EXPECT_EQ(data().diamond(), diamond + 5);
  EXPECT_EQ(data().GetFragment(1), fragments + 2);
  EXPECT_TRUE(data().owedRewards.Empty());
}

TEST_F(Rewards, ASingleCardGoesStraightToTheGridWithNoExtraOffer) {
  DialogManager::Show(DialogIndex::PopupShowReward,
                      std::make_shared<RewardParams>(Cards({{0, 30, RewardItemType::EPIC_KEY}})));
  auto* dialog = Top<PopupShowReward>();
  ASSERT_NE(dialog, nullptr);
  // Read after Show but before any time passes. Had the card been paid on opening, this number
  // would already hold the 30 and the check below would fail.
  const int keys = data().epickey();
  Seconds(2);
  EXPECT_EQ(data().epickey(), keys + 30);
  // With no second card to turn, the next step is the grid of all rewards, where cells without a
  // card are hidden.
  dialog->OnNextCard();
  EXPECT_TRUE(Shown(*dialog, "objAllReward"));
  EXPECT_FALSE(Shown(*dialog, "btnVideoAds"));
  EXPECT_EQ(TextOf(*dialog, "cell0Value"), "x30");
  EXPECT_FALSE(Shown(*dialog, "cell1"));
}

TEST_F(Rewards, TheExtraCardIsACopyPaidAgain) {
  WatchVideos();
  const int zeni = data().zeni();
  DialogManager::Show(
      DialogIndex::PopupShowReward,
      std::make_shared<RewardParams>(Cards({{0, 70, RewardItemType::COIN}, {0, 70, RewardItemType::COIN}})));
  auto* dialog = Top<PopupShowReward>();
  ASSERT_NE(dialog, nullptr);
  Seconds(2);
  // The first card opened during the wait. This turns the second, which needs a wait of its own
  // before the video button is checked.
  dialog->OnNextCard();
  Seconds(2);
  ASSERT_TRUE(Shown(*dialog, "btnVideoAds"));
  dialog->OnVideo();
  Seconds(2);
  EXPECT_EQ(dialog->listCardData.size(), 3u);
  // Both cards hold 70 coins, so whichever is copied the total is 3 * 70 = 210.
  EXPECT_EQ(data().zeni(), zeni + 210);
  dialog->OnNextCard();
  EXPECT_TRUE(Shown(*dialog, "objAllReward"));
}

TEST_F(Rewards, AChestWithNoCardsClosesItselfAndLeavesTheStack) {
  // With an empty list no card will ever open, so a dialog that waited for one would stay on the
  // stack for good.
  DialogManager::Show(DialogIndex::PopupShowReward, std::make_shared<RewardParams>());
  Seconds(0.5);
  EXPECT_TRUE(DialogManager::I().ShownNames().empty());
}

TEST_F(Rewards, AHeroCardCannotBeClosedBeforeItOpensAndPaysOnce) {
  auto params = std::make_shared<PopupShowCardHeroParams>();
  params->ID = 2;
  params->value = 3;
  const int before = data().GetFragment(2);
  DialogManager::Show(DialogIndex::PopupShowCardHero, params);
  auto* dialog = Top<PopupShowCardHero>();
  ASSERT_NE(dialog, nullptr);
  // No time has passed since Show, so the card is still closed and going back must do nothing. The
  // same call further down, after the card has paid, does close the dialog.
  dialog->OnBack();
  EXPECT_EQ(Top<PopupShowCardHero>(), dialog);
  Seconds(2);
  EXPECT_EQ(data().GetFragment(2), before + 3);
  // isX2 was left at its default, so no doubling is offered.
  EXPECT_FALSE(Shown(*dialog, "btnVideoX2"));
  CoverAndUncover();
  dialog->OnBack();
  Seconds(0.5);
  EXPECT_TRUE(DialogManager::I().ShownNames().empty());
  EXPECT_EQ(data().GetFragment(2), before + 3);
}

TEST_F(Rewards, AWatchedVideoDoublesAHeroCardOnceOnly) {
  WatchVideos();
  auto params = std::make_shared<PopupShowCardHeroParams>();
  params->ID = 3;
  params->value = 4;
  params->isX2 = true;
  const int before = data().GetFragment(3);
  DialogManager::Show(DialogIndex::PopupShowCardHero, params);
  auto* dialog = Top<PopupShowCardHero>();
  ASSERT_NE(dialog, nullptr);
  Seconds(2);
  ASSERT_TRUE(Shown(*dialog, "btnVideoX2"));
  dialog->OnX2();
  Seconds(0.5);
  dialog->OnX2();  // spent: the button no longer answers
  Seconds(0.5);
  // 4 on opening and 4 for the video; if the second OnX2 also counted, the sum would be higher
  // than 8.
  EXPECT_EQ(data().GetFragment(3), before + 8);
  EXPECT_EQ(TextOf(*dialog, "txtHeroValue"), "x8");
  EXPECT_FALSE(dialog->layout->Bind<engine::Button>("btnVideoX2")->interactable);
}

TEST_F(Rewards, AChestsCardsFollowTheirBuilders) {
  GameManager& match = GameManager::I();
  RewardParams common, epic;
  // The builders draw from the engine's random numbers, so values are checked by range and the
  // number and types of cards exactly.
  common.OnGecCommonData(match, engine.store(), engine.random());
  ASSERT_EQ(common.listData.size(), 3u);
  EXPECT_EQ(common.listData[0].itemType, RewardItemType::COIN);
  EXPECT_GE(common.listData[0].value, 500);
  EXPECT_LT(common.listData[0].value, 1000);
  EXPECT_EQ(common.listData[0].ID, 0);  // the first drawn card ever took the first-chest mark...
  EXPECT_EQ(engine.store().GetInt(CardData::kFirstChestKey), 1);
  for (int i : {1, 2}) {
    EXPECT_EQ(common.listData[i].itemType, RewardItemType::HERO);
    EXPECT_EQ(common.listData[i].value, 1);
  }
  epic.OnGetEpicDatax10(match, engine.store(), engine.random());
  ASSERT_EQ(epic.listData.size(), 4u);
  // The bounds fit a whole number from 2000 to 4999 times 10, which is why the highest value is
  // 49990 and not 50000.
  EXPECT_EQ(epic.listData[0].value % 10, 0);
  EXPECT_GE(epic.listData[0].value, 20000);
  EXPECT_LE(epic.listData[0].value, 49990);
  for (int i : {1, 2, 3}) EXPECT_EQ(epic.listData[i].value, 20);
}

// The win screen outside a battle: each first win counts towards the multiplier it offers.
TEST_F(Rewards, ConsecutiveFirstWinsOfferDoubleThreeTimesThenTriple) {
  GameManager& match = GameManager::I();
  std::string labels;
  for (int level = 0; level < 5; ++level) {
    // A new level each round makes every win a first win. The fixture set countWin to 0, so the
    // first three offer X2 and the fourth moves on to X3.
    match.selection = {level, 0};
    engine::Node* popup = ViewManager::I().ShowWin();
    ASSERT_NE(popup, nullptr);
    labels += popup->Get<PopupWin>()->layout->Bind<engine::Text>("txtNext")->text + " ";
    Seconds(0.2);
  }
  EXPECT_EQ(labels, "X2 X2 X2 X3 X3 ");
  // Levels count from 0, so winning level 4 moves the progress on to 5.
  EXPECT_EQ(data().LevelCurrent(), 5);
}

// At campaign progress 2 the first win's no-thanks asks for a video; with none to be had it leads on.
TEST_F(Rewards, NoThanksAtProgressTwoLeadsOnWithThePlainCoinsWhenNoVideoIsThere) {
  GameManager& match = GameManager::I();
  // Makes level 1 the furthest one reached, so that winning it brings the total to the 2 this case
  // needs; the assert below confirms it.
  data().LevelCurrent(1);
  match.selection = {1, 0};
  engine::Node* popup = ViewManager::I().ShowWin();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(match.GetTotalLevel(), 2);
  // Read once the screen is up but before time passes, so the later difference must be exactly one
  // plain reward.
  const int coins = data().zeni();
  auto* win = popup->Get<PopupWin>();
  Seconds(2);
  win->OnNoThank();
  Seconds(4);
  EXPECT_EQ(data().zeni(), coins + win->coinReward);
  EXPECT_TRUE(data().GetCompletedLevel(1, 0, 0));
}

TEST_F(Rewards, AReplayedLevelOffersTenfoldCoinsAndNoGems) {
  GameManager& match = GameManager::I();
  // Marking the level as completed beforehand is what turns the win into a replay.
  data().SetCompletedLevel(3, 0, 0);
  match.selection = {3, 0};
  const int gems = data().diamond();
  auto* win = ViewManager::I().ShowWin()->Get<PopupWin>();
  EXPECT_EQ(win->layout->Bind<engine::Text>("txtNext")->text, "X10");
  EXPECT_EQ(win->coinReward, match.GetCoinReward(3, 0));
  // 2100 / 10 = 210: a replay's plain reward is a tenth, and ten times that comes back to 2100.
  EXPECT_EQ(win->coinReward, (1500 + 3 * 200) / 10);
  EXPECT_FALSE(win->layout->FindNode("objGemReward")->activeSelf());
  Seconds(2);
  EXPECT_EQ(data().diamond(), gems);
}

// A boss level asks for a rating once the stars are in; the win still counts towards the next sale.
TEST_F(Rewards, ABossLevelWinEndsOnTheRatingRequest) {
  GameManager::I().selection = {4, 0};
  auto* win = ViewManager::I().ShowWin()->Get<PopupWin>();
  Seconds(2);
  win->OnNoThank();
  Seconds(4);
  // The whole list is compared, so the rating request must be the one dialog open, with no other
  // above or below it.
  EXPECT_EQ(DialogManager::I().ShownNames(), std::vector<std::string>{"RatingDialog"});
  EXPECT_EQ(engine.store().GetInt("popupwin.counter"), 1);
  EXPECT_EQ(data().GetStarLevel(4, 0, 0, 0), 1);
}

}  // namespace
}  // namespace skyrend::testing
