/*
 * Runs the result screen of a won fight from the moment it appears until the player leaves. Show
 * moves the campaign on, works out stars and rewards, flies the gems and leaves two choices:
 * multiply the coins or take them plain. Either choice ends in StartClaim, whose routine flies the
 * coins and plays a clip; that clip's event starts the second routine, which records the win and
 * brings in the buttons that lead on. LevelCurrent and MapCurrent hold the level just won
 * throughout, while the match selection already points at the next one. The same popup serves
 * several wins, so Show must reset whatever the last win left behind.
 */
#include "rewards/results/popup_win.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/match/view_index.h"
#include "core/match/win_reward.h"
#include "core/platform/this_platform.h"
#include "core/services/analytics_manager.h"
#include "core/tables/config_data_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "fight/battle/in_game_manager.h"
#include "fight/fighter/base_character.h"
#include "rewards/results/result_services.h"
#include "rewards/results/win_rules.h"
#include "rewards/store/piggy_bank.h"
#include "ui/dialogs/booster_dialog_params.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/heroes/hero_ui_manager.h"
#include "ui/rewards/reward_params.h"
#include "ui/views/layout_template.h"

namespace skyrend {

namespace {

constexpr const char* kPlacement = kWinRewardPlacement;
constexpr int kTutorialMultiplier = 2;
// The rating request is made only while the saved rating counter is below this value.
constexpr int kRatingAccepted = 12;
constexpr int kTalentHintLevel = 5;
// Sales are held back while GetTotalLevel is below this.
constexpr int kSaleFromLevel = 3;
// Seconds between the coins setting off and the hero reveal or the next clip.
constexpr double kCardWait = 2;
constexpr double kPiggyWait = 2;
constexpr float kCountSeconds = 0.8f;
constexpr float kTabletPanelScale = 0.8f, kTabletButtonScale = 0.9f;
constexpr const char* kWinCounterKey = "popupwin.counter";
constexpr float kFigureScale = 1.3f;
constexpr double kEndSeconds = 0.5;  // the length of the clip that brings the way on in

// Levels count from 0, so these are the ones the screen's text calls 5, 10 and 15.
bool IsRatingLevel(int level) { return level == 4 || level == 9 || level == 14; }

}  // namespace

// Finds the layout's parts by name and connects the buttons. Optional parts may be absent: the
// methods below test each reference before using it, so a layout without one simply lacks that
// piece.
void PopupWin::Bind() {
  for (int i = 0; i < 3; ++i) imgStarsWin[i] = layout->Bind<engine::Image>(fmt::format("star{}", i));
  txtCoinReward = layout->Bind<engine::Text>("txtCoinReward");
  txtGemReward = layout->Bind<engine::Text>("txtGemReward");
  txtValueHero = layout->Bind<engine::Text>("txtValueHero");
  txtHeroName = layout->Bind<engine::Text>("txtHeroName");
  txtStoneReward = layout->Bind<engine::Text>("txtStoneReward");
  txtNext = layout->Bind<engine::Text>("txtNext");
  txtXCoin = layout->Bind<engine::Text>("txtXCoin");
  txtLevel = layout->Bind<engine::Text>("txtLevel");
  txtNextLabel = layout->Bind<engine::Text>("txtNextLabel");
  for (auto [ref, name] : {std::pair{&objGemReward, "objGemReward"},
                           {&objHeroReward, "objHeroReward"},
                           {&objStoneReward, "objStoneReward"},
                           {&objIconVideo, "objIconVideo"},
                           {&objUpgradeHeroNote, "objUpgradeHeroNote"},
                           {&actions, "actions"},
                           {&rewardButtons, "rewardButtons"},
                           {&tfTablet, "panel"},
                           {&tfButton, "buttons"}})
    *ref = layout->BindNode(name);
  imgCoin = layout->Bind<engine::Image>("imgCoin");
  imgGem = layout->Bind<engine::Image>("imgGem");
  imgHero = layout->Bind<engine::Image>("imgHero");
  btnX2 = layout->Bind<engine::Button>("btnX2");
  btnNoThank = layout->Bind<engine::Button>("btnNoThank");
  anim = layout->Bind<engine::ClipAnimation>("win");
  balances_.Bind(*layout);
  gamePlayHint_.Bind(*layout, "tutorialGamePlay", "TutorialGamePlay", layout->FindNode("btnHome"));
  const std::pair<const char*, void (PopupWin::*)()> buttons[] = {
      {"btnX2", &PopupWin::OnX2},           {"btnNoThank", &PopupWin::OnNoThank}, {"btnHome", &PopupWin::OnHome},
      {"btnUpgrade", &PopupWin::OnUpgrade}, {"btnReplay", &PopupWin::OnReplay},   {"btnNext", &PopupWin::OnNext}};
  for (auto [name, handler] : buttons)
    if (auto* button = layout->Bind<engine::Button>(name))
      connections_.push_back(button->onClick.Connect([this, handler] { (this->*handler)(); }));
  // The clip drives the flow as well as the look: its "UpStarReward" event starts the routine that
  // records the win, so that event name must stay in step with the clip. The star events ring only
  // for stars that isStars marks as earned.
  if (anim)
    connections_.push_back(anim->onEvent.Connect([this](const std::string& event) {
      if (event == "UpStarReward") return OnEventUpStarReward();
      // Each earned star rings as it lands.
      for (int i = 0; i < 3; ++i)
        if (event == fmt::format("star{}", i) && isStars[i])
          AudioManager::I().PlaySound(static_cast<MenuSoundIndex>(static_cast<int>(MenuSoundIndex::STAR_0) + i));
    }));
}

// The balances the rewards fly to, kept up to date while the screen is shown; their buttons open the shop's packs.
void PopupWin::ShowBalances() { balances_.Show(engine()); }

// The team's first two heroes stand either side of the rewards, celebrating.
void PopupWin::ShowTeam() {
  GameManager& match = GameManager::I();
  const std::pair<const char*, int> places[] = {{"figureLeft", match.player()}, {"figureRight", match.player2()}};
  for (auto [name, hero] : places) {
    engine::Node* place = layout->FindNode(name);
    if (!place) continue;
    // A negative hero number means an empty place in the team, and its figure is hidden. The node
    // is switched on again here when a later win has a hero for it.
    place->SetActive(hero >= 0);
    if (hero < 0) continue;
    // The figure component stays on the node between wins, so it is added once and afterwards only
    // given the hero to show.
    auto* figure = place->Get<HeroUIManager>();
    if (!figure) figure = &place->Add<HeroUIManager>();
    figure->OnShow(hero);
    if (figure->heroUI) figure->heroUI->scale = kFigureScale;
    // This compares pointers, not text. It holds because name is copied from this very array.
    if (name == places[1].first) place->scale = {-1, 1};  // facing the other way, towards the middle
  }
}

InGameManager* PopupWin::Battle() const { return results::Battle(engine()); }

// Where a reward piece starts its flight, in world coordinates. Without an image or a rectangle it
// starts from the middle of the canvas. The answer is only as fresh as the last layout pass, which
// is why Show refreshes the canvas before asking.
engine::Vec2 PopupWin::CentreOf(engine::Image* image) const {
  auto* rect = image ? image->node().Get<engine::RectTransform>() : nullptr;
  return rect ? rect->worldRect().Center() : engine::CanvasOf(engine()).size() * 0.5f;
}

// The order of the steps matters. ShowBalances aims the fly-in targets before the gems use them,
// AdvanceProgress fixes the won level before ChooseRewards looks up its rewards, and TakeOverDebt
// needs the coin amount that ChooseRewards has set.
void PopupWin::Show() {
  node().SetActive(true);
  ShowBalances();
  piggy::ScoreAfterResult(true);
  ShowTeam();
  AudioManager::I().StopMusic();
  AudioManager::I().PlaySound(MenuSoundIndex::POPUP_WIN);
  // Counted before ChooseRewards, so this win is part of the offer. With three wins since the last
  // paid multiplier, this one makes four, and a first win of a level is then offered X3 instead of
  // X2.
  ++countWin;
  // Left true by the previous win's claim; without this reset both choices would ignore the
  // player.
  claiming_ = false;
  if (ThisPlatform::IsTablet()) {
    if (tfTablet) tfTablet->scale = {kTabletPanelScale, kTabletPanelScale};
    if (tfButton) tfButton->scale = {kTabletButtonScale, kTabletButtonScale};
  }
  if (InGameManager* battle = Battle()) battle->isFighting(false);
  AdvanceProgress();
  GiveStars();
  ChooseRewards();
  TakeOverDebt();
  engine::CanvasOf(engine()).Refresh();  // the gems fly from their card, which a fresh screen has not placed yet
  if (gemReward > 0)
    DialogManager::I().OnClaimDiamond(gemReward, kPlacement, CentreOf(imgGem.get()),
                                      DialogManager::I().vtTargetDiamond);
  ShowReward();
  ShowActions(false);
  if (anim) anim->Play("Reward");
  DataManager& data = DataManager::I();
  // Decided from LevelCurrent, the level just won, and kept until FollowUp reads it after the
  // claim.
  isShowRate =
      data.saveData.ratingCounter < kRatingAccepted && !GameManager::I().isTutorial && IsRatingLevel(LevelCurrent);
  // CheckFreeCard switched these off during the last claim, so a reused screen has to make them
  // live again.
  SetRewardButtons(true);
}

// Remembers the won spot, then moves the selection to the one after it. On difficulty 0, winning
// level 3 of map 2 selects level 4 of map 2, and winning level 14 selects level 0 of map 3 and
// sends the player by way of the map. The training fight returns early and touches neither
// campaign progress nor unlocks.
void PopupWin::AdvanceProgress() {
  GameManager& match = GameManager::I();
  DataManager& data = DataManager::I();
  // The video icon goes when the training fight hands out its multiplier without a video, the same
  // test OnX2 makes.
  if (objIconVideo) objIconVideo->SetActive(!match.isTutorial || !results::TutorialSkipsAds());
  if (match.isTutorial) {
    match.selection.level = 0;
    match.selection.map = 0;
    engine().store().SetInt("trund.first", 1);
    return;
  }
  // Must be copied before the selection is overwritten below: the rewards, stars and title all
  // refer to the won level.
  LevelCurrent = match.selection.level;
  MapCurrent = match.selection.map;
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->winrate(LevelCurrent, MapCurrent, true, match.dif());
  const int dif = match.dif();
  NextSelection next = SelectionAfterWin(dif, {LevelCurrent, MapCurrent});
  match.selection.level = next.spot.level;
  match.selection.map = next.spot.map;
  isBackToWorldMap = next.isBackToWorldMap;
  if (dif == 0) {
    // Progress moves only forward. Replaying level 3 when level 9 of the same map has been reached
    // selects level 4 but leaves the reached spot at 9.
    CampaignSpot reached = ReachedAfterWin({data.LevelCurrent(), data.MapCurrent()}, next.spot);
    data.MapCurrent(reached.map);
    data.LevelCurrent(reached.level);
  } else if (dif == 1) {
    CampaignSpot reached = ReachedAfterWin({data.LevelHardCurrent(), data.MapHardCurrent()}, next.spot);
    data.MapHardCurrent(reached.map);
    data.LevelHardCurrent(reached.level);
  }
  // Unlocks the newly selected spot for this difficulty, unless it already counts as unlocked.
  if (data.OnGetUnlockLevel(next.spot.level, dif, next.spot.map) != 1)
    data.OnUnlockedLevel(next.spot.level, dif, next.spot.map);
}

void PopupWin::GiveStars() {
  InGameManager* battle = Battle();
  BaseCharacter* human = battle ? battle->Player() : nullptr;
  isStars = WinStars(battle ? battle->fightTime : 0, GameManager::I().isTutorial,
                     human ? static_cast<int>(human->HP()) : 1, human ? static_cast<int>(human->MaxHP()) : 1);
  // Both sprites are set explicitly because the images still carry the stars of the previous win.
  for (int i = 0; i < 3; ++i)
    if (imgStarsWin[i]) imgStarsWin[i]->SetSprite(isStars[i] ? "ui/star_earned" : "ui/star_empty");
}

// Reads whether the level was completed before this win, so it has to run ahead of Claim, which
// marks it completed. The answer stays in isFirstWin for the offer, the forced video and the
// talent hint.
void PopupWin::ChooseRewards() {
  GameManager& match = GameManager::I();
  isFirstWin = !DataManager::I().GetCompletedLevel(LevelCurrent, match.dif(), MapCurrent);
  const WinReward reward = CampaignWinReward(match, DataManager::I(), LevelCurrent, MapCurrent, match.isTutorial);
  coinReward = reward.coins;
  gemReward = reward.gems;
  if (objGemReward) objGemReward->SetActive(gemReward > 0);
  // The defaults of -1 and 0 mean that no hero card comes with this win; CheckFreeCard applies the
  // same test.
  if (objHeroReward) objHeroReward->SetActive(idHero >= 0 && valueHero > 0);
  if (objStoneReward) objStoneReward->SetActive(stoneReward > 0);
  if (txtLevel) txtLevel->Set(ClearedText());
  if (txtNextLabel) txtNextLabel->Set(results::Text(engine(), isBackToWorldMap ? "Win.Map" : "Win.Next"));
  // Makes ShowReward count from zero again instead of from the previous win's amount.
  shownCoins_ = 0;
  ShowMultiplier();
}

// The battle wrote this win's rewards down as owed when it was won. The screen takes that debt over in the same step:
// the gems fly now and owe themselves, and the coins stay owed under the screen's own token until they fly, so that
// leaving before the claim still pays them at the next start.
void PopupWin::TakeOverDebt() {
  OwedRewards& owed = DataManager::I().owedRewards;
  // A token of 0 means that nothing is owed under this placement, and there is nothing to take
  // over.
  if (const int token = owed.TokenOf(kPlacement)) owed.Take(token);
  // The plain amount is owed, since no multiplier has been chosen yet.
  coinToken_ = owed.Owe({{GrantKind::Coin, coinReward, 0}}, kPlacement);
}

// Shows the offer's label and the total it would give: 500 coins at X3 read as 1500. It multiplies
// coinReward, so it belongs before PayMultiplier changes that amount.
void PopupWin::ShowMultiplier() {
  const bool tutorial = GameManager::I().isTutorial;
  CoinMultiplier offer = tutorial ? CoinMultiplier{"x2", kTutorialMultiplier} : OfferedMultiplier(isFirstWin, countWin);
  if (txtNext) txtNext->Set(offer.label);
  if (txtXCoin) txtXCoin->Set(std::to_string(coinReward * offer.factor));
}

// The coins count up to their amount, so that a paid multiplier is seen to grow them.
void PopupWin::ShowReward() {
  if (txtGemReward) txtGemReward->Set("+" + std::to_string(gemReward));
  if (txtValueHero) txtValueHero->Set("+" + std::to_string(valueHero));
  if (txtStoneReward) txtStoneReward->Set("+" + std::to_string(stoneReward));
  // A count still running would go on writing to the same text as the new one.
  coinCount_.Kill();
  // The callback holds its own reference and tests it, because the text may be gone while the
  // count runs.
  engine::Ref<engine::Text> text = txtCoinReward;
  // The first call counts from 0 after half a second. After a paid X3 on 500 coins the second call
  // starts at once and counts from 500 to 1500.
  coinCount_ = engine::Tweens::In(engine())
                   .Count(node(), shownCoins_, coinReward, kCountSeconds,
                          [text](int coins) {
                            if (text) text->Set("+" + std::to_string(coins));
                          })
                   .SetDelay(shownCoins_ == 0 ? 0.5f : 0)
                   .SetUnscaled();
  // Set only after the tween has taken the old value as its start.
  shownCoins_ = coinReward;
}

void PopupWin::SetRewardButtons(bool live) {
  if (btnX2) btnX2->interactable = live;
  if (btnNoThank) btnNoThank->interactable = live;
}

// The two button groups take turns: while the coins are still to be chosen the way on is hidden,
// and the reverse once the win is recorded.
void PopupWin::ShowActions(bool shown) {
  if (actions) actions->SetActive(shown);
  // The roster is offered once the game has it.
  if (engine::Node* roster = layout->FindNode("btnUpgrade"))
    roster->SetActive(results::HasView(static_cast<int>(ViewIndex::ShopView)));
  if (rewardButtons) rewardButtons->SetActive(!shown);
}

void PopupWin::OnX2() {
  if (claiming_) return;
  results::Click();
  // The training fight may pay its fixed factor straight away, with no video.
  if (GameManager::I().isTutorial && results::TutorialSkipsAds()) return PayMultiplier(kTutorialMultiplier);
  // The video's answer can come after this popup is gone, so the callback checks its reference
  // first. An unrewarded video changes nothing, and the buttons stay live for another choice.
  engine::Ref<PopupWin> self(this);
  results::ShowRewardedVideo("X2_Win", [self](bool rewarded) {
    if (self && rewarded) self->PayMultiplier(0);
  });
}

// At progress 2 the first win's coins want a video; with no video to be had the plain coins lead on, so the player
// is never held here.
void PopupWin::OnNoThank() {
  if (claiming_) return;
  results::Click();
  // isFirstWin still describes the time before this win, as Claim has not run yet.
  const bool wantsVideo = isFirstWin && GameManager::I().GetTotalLevel() == 2 && !GameManager::I().isTutorial;
  if (!wantsVideo || !results::IsVideoReady()) return StartClaim();
  engine::Ref<PopupWin> self(this);
  results::ShowRewardedVideo("X2_Win_Lv2", [self](bool rewarded) {
    if (self && rewarded) self->PayMultiplier(0);
  });
}

// A factor of 0 takes the offer's rule as it stands now.
void PopupWin::PayMultiplier(int factor) {
  // Checked again because a video's answer may arrive when a claim has already begun; the coins
  // must not be multiplied then.
  if (claiming_) return;
  // Has to come before countWin is cleared. At four wins a first win pays 3; read after the reset
  // it would pay 2.
  if (factor == 0) factor = OfferedMultiplier(isFirstWin, countWin).factor;
  coinReward *= factor;
  ShowReward();
  countWin = 0;
  // Last, because the claim flies whatever coinReward holds by then.
  StartClaim();
}

// Lets one claim through per showing, whichever choice or video answer gets here first. The flag
// stays set until the next Show.
void PopupWin::StartClaim() {
  if (claiming_) return;
  claiming_ = true;
  StartRoutine(CheckFreeCard());
}

// First half of the claim: flies the coins, waits, then either plays the next clip or shows the
// hero card and leaves the clip to the card's closing. That clip's event brings the second half,
// so each branch has to reach it.
engine::Routine PopupWin::CheckFreeCard() {
  SetRewardButtons(false);
  // Taken before OnClaimCoin so that the same coins are not owed twice, once under the token and
  // once by the pieces.
  DataManager::I().owedRewards.Take(coinToken_);  // the flying pieces owe the coins from here on
  coinToken_ = 0;
  if (coinReward > 0)
    DialogManager::I().OnClaimCoin(coinReward, kPlacement, CentreOf(imgCoin.get()), DialogManager::I().vtTargetCoin);
  co_await engine::Seconds(kCardWait);
  if (idHero < 0 || valueHero <= 0) {
    if (anim) anim->Play("ShowStarReward");
  } else {
    auto params = std::make_shared<PopupShowCardHeroParams>();
    params->ID = idHero;
    params->value = valueHero;
    DialogManager::Show(DialogIndex::PopupShowCardHero, params);
    BaseDialog* reveal = DialogManager::CurrentDialog();
    engine::Ref<PopupWin> self(this);
    // The dialog on top is checked because the clip would otherwise wait for the closing of
    // something that never opened.
    if (!reveal || reveal->dialogID != DialogIndex::PopupShowCardHero) {
      if (anim) anim->Play("ShowStarReward");  // no reveal to wait for
    } else
      reveal->onClose.Add(
          [self] {
            // The popup may have gone while the card was open.
            if (!self) return;
            if (const CharacterInfo* hero = Foundation::I().heroes().Hero(self->idHero); hero && self->imgHero)
              self->imgHero->SetSprite(hero->heroDataRecord.getSprite2(true));
            if (self->anim) self->anim->Play("ShowStarReward");
          },
          true);
  }
  // Does not wait for the hero card to close. It judges the balances as they stand after the coin
  // wait, so coins already paid in by then count towards an upgrade.
  if (objUpgradeHeroNote)
    objUpgradeHeroNote->SetActive(CanStrengthenAHero(Foundation::I().heroes(), ConfigDataManager::I().HeroPrices(),
                                                     DataManager::I(), GameManager::I().GetTotalLevel()));
}

void PopupWin::OnEventUpStarReward() { StartRoutine(IEUpStarReward()); }

// Second half of the claim: records the win, counts it towards the next sale, swaps the buttons
// and plays the closing clip, then makes the follow-up.
engine::Routine PopupWin::IEUpStarReward() {
  // Puts the work, including the start of another clip, outside the handler of the clip event that
  // led here.
  co_await engine::NextFrame();
  engine::SettingsStore& store = engine().store();
  const bool tutorial = GameManager::I().isTutorial;
  if (tutorial) store.SetInt("TutorialGamePlay", 1);
  Claim();
  // This count paces the sales and lives in the settings store. It is separate from countWin,
  // which sets the multiplier.
  const int counted = store.GetInt(kWinCounterKey, 0) + 1;
  store.SetInt(kWinCounterKey, counted);
  ShowActions(true);
  if (anim) anim->Play("End");
  if (tutorial) StartRoutine(ShowGamePlayHint());
  GameManager& match = GameManager::I();
  // Raised once the campaign reaches this total on difficulty 0, and only by a level's first win,
  // so replays do not raise it again.
  if (isFirstWin && match.dif() == 0 && match.GetTotalLevel() == kTalentHintLevel) {
    store.SetInt("GoTalent", 1);
    store.SetInt("MenuGoTalent", 1);
  }
  FollowUp(counted);
}

// The first-run fight is won: the hint points the new player home, once the buttons have come in.
engine::Routine PopupWin::ShowGamePlayHint() {
  co_await engine::RealSeconds(kEndSeconds);
  gamePlayHint_.Show(engine());
}

// Writes under LevelCurrent and MapCurrent, because the selection has already moved on. Stars that
// were missed write nothing, so this win does not take away one earned before. The training fight
// records neither stars nor completion.
void PopupWin::Claim() {
  DataManager& data = DataManager::I();
  if (!GameManager::I().isTutorial) {
    const int dif = GameManager::I().dif();
    for (int st = 0; st < 3; ++st)
      if (isStars[st]) data.SetStarLevel(LevelCurrent, dif, MapCurrent, st);
    data.SetCompletedLevel(LevelCurrent, dif, MapCurrent);
  }
  data.ClearCacheLevelWin();
}

// One follow-up at most: the rating request on a boss level, else now and then a sale.
void PopupWin::FollowUp(int winsCounted) {
  if (isShowRate) {
    DialogManager::Show(DialogIndex::RatingDialog);
    return;
  }
  GameManager& match = GameManager::I();
  // With a limit of 5 the sixth counted win is the first to pass. Returning here keeps the count,
  // so wins gathered below the level limit or on a rating request still bring the sale nearer.
  if (winsCounted <= results::ShowPackInGame() || match.GetTotalLevel() < kSaleFromLevel) return;
  // Cleared before the template check, so a sale without a dialog also starts the count afresh.
  engine().store().SetInt(kWinCounterKey, 0);
  const DialogIndex sale = SaleOfferDialog(match.RandomSalePack());
  if (results::HasDialog(DialogTemplateName(sale))) DialogManager::Show(sale);
}

// The training fight is no campaign level: naming one would tell a new player that the map's first level is done.
std::string PopupWin::ClearedText() {
  if (GameManager::I().isTutorial) return results::Text(engine(), "Win.Training");
  // Both numbers count from 0 inside and from 1 on screen: map 0, level 3 gives 1 and 4. The
  // pattern comes from the translations, so it is checked only at run time, and a malformed one
  // throws.
  return fmt::format(fmt::runtime(results::Text(engine(), "Win.Cleared")), MapCurrent + 1, LevelCurrent + 1);
}

// Common way out to a menu view. The view is handed to GameManager before the battle is told to
// change scene, and the popup hides itself last.
void PopupWin::LeaveTo(int viewIndex, bool interstitial) {
  results::Click();
  if (interstitial) results::ShowInterstitial(kPlacement);
  GameManager::I().ClearToMenu(static_cast<ViewIndex>(viewIndex), nullptr);
  if (InGameManager* battle = Battle()) battle->ChangeScene();
  Off();
}

void PopupWin::OnHome() {
  // Ends the training hint first, as following it home is what it asks for.
  gamePlayHint_.Complete();
  LeaveTo(static_cast<int>(ViewIndex::MenuView), true);
}

void PopupWin::OnUpgrade() { LeaveTo(static_cast<int>(ViewIndex::ShopView), true); }

void PopupWin::OnReplay() {
  if (InGameManager* battle = Battle()) battle->ResetPlayer();
  if (GameManager::I().isTutorial) return LeaveTo(static_cast<int>(ViewIndex::MenuView), false);
  AskPreBattle(true);
}

// Goes on to the next fight, unless AdvanceProgress found that the map was finished; then the
// match is reset according to its mode and the map screen opens.
void PopupWin::OnNext() {
  InGameManager* battle = Battle();
  if (battle) battle->ResetPlayer();
  if (!isBackToWorldMap) return AskPreBattle(false);
  GameManager& match = GameManager::I();
  match.SetCurrentLevelNPC();
  if (match.gameMode == GameMode::VERSUS)
    match.ResetVernusMatch();
  else
    match.ResetNewMatch();
  LeaveTo(static_cast<int>(ViewIndex::SelectMapView), false);
}

// Until the pre-battle dialog is there, the fight is set up again and the menu opens its versus screen.
void PopupWin::AskPreBattle(bool replay) {
  if (!results::HasDialog("BoosterDialog")) {
    results::Click();
    GameManager& match = GameManager::I();
    // A replay skips this call; moving on makes it before the match is reset.
    if (!replay) match.SetCurrentLevelNPC();
    match.ResetVernusMatch();
    if (InGameManager* battle = Battle()) battle->ChangeScene();
    return Off();
  }
  results::Click();
  auto params = std::make_shared<BoosterDialogParams>();
  params->eType = replay ? BoosterDialogParams::EType::REPLAY : BoosterDialogParams::EType::NEXT;
  // Off is not called on this path. The popup stays up behind the dialog and hands over its node
  // here.
  params->objDestroy = &node();
  params->isBackToWorldMap = isBackToWorldMap;
  // The level just won, which the selection no longer names.
  params->PrevLevel = LevelCurrent;
  params->PrevMap = MapCurrent;
  DialogManager::Show(DialogIndex::BoosterDialog, params);
}

// Hides the node without destroying it, so that Show can wake the same popup for the next win.
void PopupWin::Off() { node().SetActive(false); }

namespace {
// Constructing this global registers the builder under the template's path, so the popup can be
// created by name without any direct call to this code.
const engine::TemplateRegistrar registrar("ui/Popup/PopupWin", [](engine::Engine& engine) {
  return BuildFromLayout<PopupWin>(engine, "PopupWin");
});
}  // namespace

}  // namespace skyrend
