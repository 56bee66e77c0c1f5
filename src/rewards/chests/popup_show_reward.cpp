/*
 * Walks the player through a list of reward cards, one tap per card, and finishes on a grid of
 * them all. Setup copies the list and records it as owed, WalkIn opens the first card, and
 * OnNextCard advances numberCardCurrent until it runs past the list and OpenAllReward takes over.
 * The large card pays through a callback that charges the tokens in owedTokens_. The last card
 * arms an offer of one extra card, which OnVideo appends to the same list and owes under a token
 * of its own. WalkOut stops the routines and settles the tokens.
 */
#include "rewards/chests/popup_show_reward.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "rewards/chests/card_item.h"
#include "rewards/results/result_services.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/views/game_data.h"
#include "ui/views/layout_template.h"

namespace skyrend {

namespace {

using Popup::ShowReward::CardData;

constexpr int kGridCells = 10;
constexpr double kTapHintSeconds = 5;
constexpr double kNoThanksSeconds = 2;

// Turns a card into the form the owed records and the player's data are paid in. Only stones and
// hero fragments carry an ID; the other kinds pass 0. A kind outside the cases gives a default
// Grant.
Grant GrantOf(const CardData& card) {
  switch (card.itemType) {
    case RewardItemType::COIN:
      return {GrantKind::Coin, card.value, 0};
    case RewardItemType::GEM:
      return {GrantKind::Gem, card.value, 0};
    case RewardItemType::EPIC_KEY:
      return {GrantKind::EpicKey, card.value, 0};
    case RewardItemType::COMMON_KEY:
      return {GrantKind::CommonKey, card.value, 0};
    case RewardItemType::STONE:
      return {GrantKind::Stone, card.value, card.ID};
    case RewardItemType::HERO:
      return {GrantKind::Fragment, card.value, card.ID};
  }
  return {};
}

}  // namespace

void CardItem2::OnShow(engine::Engine& engine, RewardItemType kind, int id, int value) {
  if (node) node->SetActive(true);
  if (txtValue) txtValue->Set("x" + std::to_string(value));
  // Heroes and the other kinds use different images: a hero shows imgIcon with the fragment badge,
  // anything else shows imgMoney. Both sides are switched each time, so a cell filled before keeps
  // nothing of its earlier kind.
  const bool hero = kind == RewardItemType::HERO;
  if (imgMoney) {
    imgMoney->node().SetActive(!hero);
    if (!hero) imgMoney->SetSprite(CardItem::Icon(kind, id));
  }
  if (imgIcon) {
    imgIcon->node().SetActive(hero);
    if (hero) imgIcon->SetSprite(CardItem::Icon(kind, id));
  }
  if (imgIconFrag) imgIconFrag->node().SetActive(hero);
  if (txtName) txtName->Set(CardItem::Label(engine, kind, id));
  if (imgBackground) imgBackground->SetSprite(CardItem::Face(kind, id));
}

void CardItem2::OnShowItem(CurrencyType kind, int id, int value) {
  if (node) node->SetActive(true);
  if (txtValue) txtValue->Set("x" + std::to_string(value));
  // Translates the currency into a card kind so that icons and faces come from the same CardItem
  // lookups as in OnShow. A currency without a card returns early and leaves the cell's images as
  // they were.
  RewardItemType card;
  switch (kind) {
    case CurrencyType::ZENIE:
      card = RewardItemType::COIN;
      break;
    case CurrencyType::FRAGMENT:
      card = RewardItemType::HERO;
      break;
    case CurrencyType::GEM:
      card = RewardItemType::GEM;
      break;
    case CurrencyType::KEY_EPIC:
      card = RewardItemType::EPIC_KEY;
      break;
    case CurrencyType::KEY_COMMON:
      card = RewardItemType::COMMON_KEY;
      break;
    case CurrencyType::STONE:
      card = RewardItemType::STONE;
      break;
    default:
      return;  // only the amount
  }
  const bool hero = card == RewardItemType::HERO;
  if (imgMoney) {
    imgMoney->node().SetActive(!hero);
    if (!hero) imgMoney->SetSprite(CardItem::Icon(card, id));
  }
  if (imgIcon) {
    imgIcon->node().SetActive(hero);
    if (hero) imgIcon->SetSprite(CardItem::Icon(card, id));
  }
  if (imgIconFrag) imgIconFrag->node().SetActive(hero);
  if (imgBackground) imgBackground->SetSprite(CardItem::Face(card, id));
}

void PopupShowReward::Bind() {
  if (engine::Node* card = layout->FindNode("cardItem")) {
    cardItem = &card->Add<CardItem>();
    cardItem->Bind(*layout);
  }
  btnNextCard = layout->Bind<engine::Button>("btnNextCard");
  btnVideoAds = layout->Bind<engine::Button>("btnVideoAds");
  btnClose = layout->Bind<engine::Button>("btnClose");
  btnNoThanks = layout->Bind<engine::Button>("btnNoThanks");
  objAllReward = layout->BindNode("objAllReward");
  objItemsRemaining = layout->BindNode("objItemsRemaining");
  txtTapTap = layout->BindNode("txtTapTap");
  txtNoThanks = layout->BindNode("btnNoThanks");  // the way to decline shows as its label does
  txtItemsRemaining = layout->Bind<engine::Text>("txtItemsRemaining");
  imgButtonVideo = layout->Bind<engine::Image>("iconVideoAds");
  // Cells are found by name, from "cell0" to "cell9", with suffixes for their parts. The braces
  // fill CardItem2 by position, so their order must follow its fields: node, name, value, icon,
  // background, fragment badge, money.
  for (int i = 0; i < kGridCells; ++i) {
    const std::string cell = fmt::format("cell{}", i);
    cardsItem2.push_back({layout->BindNode(cell), layout->Bind<engine::Text>(cell + "Name"),
                          layout->Bind<engine::Text>(cell + "Value"), layout->Bind<engine::Image>(cell + "Icon"),
                          layout->Bind<engine::Image>(cell + "Bg"), layout->Bind<engine::Image>(cell + "Frag"),
                          layout->Bind<engine::Image>(cell + "Money")});
  }
  OnClick("btnClose", [this] { OnClose(); });
  OnClick("btnNextCard", [this] { OnNextCard(); });
  OnClick("btnVideoAds", [this] { OnVideo(); });
  OnClick("btnNoThanks", [this] { OnNoThanks(); });
  if (cardItem)
    cardItem->credit = [this](const Grant& grant) {
      DataManager* data = LoadedData();
      if (!data) return;
      // The chest and the video's extra card have separate tokens, so each is tried in turn until
      // one takes the grant. Only if none does is the player credited directly.
      for (int token : owedTokens_)
        if (data->owedRewards.Credit(token, grant)) return;
      data->Credit(grant, kPlacement);
    };
}

void PopupShowReward::Setup(const DialogParams* params) {
  BaseDialog::Setup(params);
  numberCardCurrent = 0;
  isShowVideoAds = false;
  shown_ = false;
  listCardData.clear();
  owedTokens_.clear();
  if (objAllReward) objAllReward->SetActive(false);
  for (engine::Node* on : {txtTapTap.get(), objItemsRemaining.get()})
    if (on) on->SetActive(true);
  if (btnNextCard) btnNextCard->node().SetActive(true), btnNextCard->interactable = true;
  for (engine::Node* off : {txtNoThanks.get(), btnVideoAds ? &btnVideoAds->node() : nullptr})
    if (off) off->SetActive(false);
  // A record of another type, or none, leaves the list empty; nothing is then owed and WalkIn
  // hides the dialog.
  if (auto* record = dynamic_cast<const RewardParams*>(params)) listCardData = record->listData;
  Owe(listCardData);
}

// Written down before any card shows: a reveal closed or cut short pays the rest when it goes.
void PopupShowReward::Owe(const std::vector<CardData>& cards) {
  DataManager* data = LoadedData();
  if (!data || cards.empty()) return;
  std::vector<Grant> grants;
  for (const CardData& card : cards) grants.push_back(GrantOf(card));
  // One token covers all the cards passed in, and each reveal later charges its own grant to it.
  owedTokens_.push_back(data->owedRewards.Owe(grants, kPlacement));
}

void PopupShowReward::SettleOwed() {
  // With four cards owed and two revealed, settling pays the two that were not shown.
  if (DataManager* data = LoadedData())
    for (int token : owedTokens_) data->owedRewards.Settle(token);
  owedTokens_.clear();
}

// Walking in again when a dialog above closes starts nothing over.
void PopupShowReward::WalkIn() {
  BaseDialog::WalkIn();
  if (shown_) return;
  shown_ = true;
  StopAllRoutines();
  // Has to come before OnShowCard(0), which indexes the list without a check.
  if (listCardData.empty()) return DialogManager::Hide(*this);
  if (cardItem) cardItem->SetChest(true);
  StartRoutine(TapHint());
  OnShowCard(0);
  OnShowTextItemRemaining();
  StartRoutine(WatchVideo());
}

void PopupShowReward::WalkOut() {
  BaseDialog::WalkOut();
  StopAllRoutines();
  SettleOwed();
}

engine::Routine PopupShowReward::TapHint() {
  if (txtTapTap) txtTapTap->SetActive(false);
  co_await engine::RealSeconds(kTapHintSeconds);
  // The grid may have opened during the wait, and it has no next card to tap for.
  if (txtTapTap && !objAllReward->activeSelf()) txtTapTap->SetActive(true);
}

// Only the icon is greyed until a video is ready; the button itself is left as it is.
engine::Routine PopupShowReward::WatchVideo() {
  if (imgButtonVideo) imgButtonVideo->SetGrey(true);
  co_await engine::Until([] { return results::IsVideoReady(); });
  if (imgButtonVideo) imgButtonVideo->SetGrey(false);
}

// The caller must pass an index inside the list: WalkIn rules out an empty one, and OnNextCard
// compares with the size first.
void PopupShowReward::OnShowCard(int number) {
  numberCardCurrent = number;
  const CardData& card = listCardData[number];
  if (cardItem) cardItem->OnShow(card.itemType, card.ID, card.value);
}

void PopupShowReward::OnShowTextItemRemaining() {
  // Counts the cards after the current one: the first of five leaves 4, the last leaves 0.
  const int left = std::max(0, static_cast<int>(listCardData.size()) - numberCardCurrent - 1);
  if (txtItemsRemaining)
    txtItemsRemaining->Set(fmt::format(fmt::runtime(results::Text(engine(), "Reward.Left")), left));
}

void PopupShowReward::OnNextCard() {
  // Taps are dropped before the index moves, so an impatient tap cannot skip a card.
  if (cardItem && cardItem->isShow) return;
  // With three cards the index goes from 2 to 3, which is past the end, and the grid opens.
  if (++numberCardCurrent >= static_cast<int>(listCardData.size())) return OpenAllReward();
  AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
  StartRoutine(TapHint());
  OnShowCard(numberCardCurrent);
  OnShowTextItemRemaining();
  if (numberCardCurrent + 1 == static_cast<int>(listCardData.size()) && !isShowVideoAds && cardItem) {
    // Locked as the last card starts, so that a tap cannot jump to the grid before the offer
    // appears. OnVideo and OnNoThanks unlock it again.
    if (btnNextCard) btnNextCard->interactable = false;
    cardItem->OnShowComplete = [this] { StartRoutine(ExtraCardOffer()); };
  }
}

engine::Routine PopupShowReward::ExtraCardOffer() {
  if (btnNextCard) btnNextCard->interactable = false;
  if (btnVideoAds) btnVideoAds->node().SetActive(true);
  // The video is offered at once, while the button to decline follows two seconds later.
  co_await engine::RealSeconds(kNoThanksSeconds);
  if (txtNoThanks) txtNoThanks->SetActive(true);
}

// One extra card per chest: the offer is spent once a video has paid it or it was declined.
void PopupShowReward::OnVideo() {
  if (isShowVideoAds) return;
  results::Click();
  engine::Ref<PopupShowReward> self(this);
  results::ShowRewardedVideo(kPlacement, [self](bool rewarded) {
    if (!self) return;
    // After a video that paid nothing the player can decline straight away.
    if (self->txtNoThanks) self->txtNoThanks->SetActive(!rewarded);
    // Checked again here because the offer may have been spent between the click and the end of
    // the video.
    if (!rewarded || self->isShowVideoAds) return;
    if (self->btnVideoAds) self->btnVideoAds->node().SetActive(false);
    if (self->btnNextCard) self->btnNextCard->interactable = true;
    self->isShowVideoAds = true;
    const int count = static_cast<int>(self->listCardData.size());
    // Taken by value because push_back may move the vector's storage, and the card is still needed
    // for Owe afterwards.
    const CardData copy = self->listCardData[self->engine().random().Range(0, count)];
    self->listCardData.push_back(copy);
    self->Owe({copy});
    // The list has just grown, so this shows the extra card instead of the grid: with three cards
    // the index becomes 3 and the size is 4. The offer must already be marked spent, or OnNextCard
    // would arm it again.
    self->OnNextCard();
  });
}

void PopupShowReward::OnNoThanks() {
  results::Click();
  if (txtNoThanks) txtNoThanks->SetActive(false);
  if (btnVideoAds) btnVideoAds->node().SetActive(false);
  if (btnNextCard) btnNextCard->interactable = true;
  // The flag marks the offer as spent, not that a video was watched. The list has not grown, so
  // the call below opens the grid.
  isShowVideoAds = true;
  OnNextCard();
}

void PopupShowReward::OpenAllReward() {
  // Stopped first, so that a pending tap hint or decline button does not appear over the grid.
  StopAllRoutines();
  for (engine::Node* off : {objItemsRemaining.get(), txtTapTap.get(), txtNoThanks.get()})
    if (off) off->SetActive(false);
  if (btnVideoAds) btnVideoAds->node().SetActive(false);
  if (btnNextCard) btnNextCard->node().SetActive(false);
  if (objAllReward) objAllReward->SetActive(true);
  if (engine::Node* card = layout->FindNode("cardItem")) card->SetActive(false);
  // Four cards fill cells 0 to 3 and hide the other six. A list longer than the grid shows only
  // its first ten cards.
  for (int i = 0; i < static_cast<int>(cardsItem2.size()); ++i) {
    if (i < static_cast<int>(listCardData.size()))
      cardsItem2[i].OnShow(engine(), listCardData[i].itemType, listCardData[i].ID, listCardData[i].value);
    else if (cardsItem2[i].node)
      cardsItem2[i].node->SetActive(false);
  }
}

void PopupShowReward::OnClose() {
  // No check of progress is needed here, since WalkOut settles whatever is still owed.
  results::Click();
  DialogManager::Hide(*this);
}

namespace {
const engine::TemplateRegistrar registrar("ui/Dialog/PopupShowReward", [](engine::Engine& engine) {
  return BuildFromLayout<PopupShowReward>(engine, "PopupShowReward");
});
}  // namespace

}  // namespace skyrend
