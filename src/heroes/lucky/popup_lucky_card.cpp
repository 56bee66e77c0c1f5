/*
 * Shows the lucky pick as a popup: a chest opens, the cards pop in, and the player opens one for
 * free and others after a video. Enabling the node deals a new round, and LuckyCards holds the
 * rules while OnRefreshUI draws a card from its state. A tap leads through OnClickCard and
 * OpenCard to a claim dialog; when that closes, the card is marked paid, the changed cards turn
 * over and the close button appears. IEClose reveals the unopened prizes for a moment and then
 * disables the node.
 */
#include "heroes/lucky/popup_lucky_card.h"

#include "core/match/game_manager.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "heroes/common/hero_ui.h"
#include "heroes/common/reward_claim.h"
#include "ui/views/layout_template.h"

namespace skyrend {
namespace {

using STATE = LuckyCards::STATE;

// The popup last created by ShowLuckyCard, kept so that a new one can replace it and
// LuckyCardShown can query it.
engine::Ref<engine::Node> shown;

}  // namespace

void PopupLuckyCard::Bind() {
  txtNote = layout->Bind<engine::Text>("txtNote");
  btnClose = layout->Bind<engine::Button>("btnContinue");
  chest = layout->BindNode("chest");
  imgBest = layout->Bind<engine::Image>("imgBest");
  for (int i = 0; i < 3; ++i) {
    engine::Node* root = layout->FindNode("card" + std::to_string(i));
    // A card without a node is skipped; its references stay empty and OnRefreshUI returns early
    // for it.
    if (!root) continue;
    CardItem& card = cardItems[i];
    card.root = root;
    card.objLock = root->FindDeep("objLock");
    card.objTick = root->FindDeep("objTick");
    card.cardBack = root->FindDeep("cardBack");
    card.face = root->FindDeep("face");
    if (engine::Node* n = root->FindDeep("imgBackground")) card.imgBackground = n->Get<engine::Image>();
    if (engine::Node* n = root->FindDeep("imgIcon")) card.imgIcon = n->Get<engine::Image>();
    if (engine::Node* n = root->FindDeep("txtValue")) card.txtValue = n->Get<engine::Text>();
    if (engine::Node* n = root->FindDeep("btnFree")) card.btnFree = n->Get<engine::Button>();
    if (engine::Node* n = root->FindDeep("btnVideoAds")) card.btnVideoAds = n->Get<engine::Button>();
    // The flip clip's event redraws the card, so the new face is set by the animation's timing and
    // not when the flip is started.
    if (card.face && (card.flip = card.face->Get<engine::ClipAnimation>()))
      clicks_.push_back(card.flip->onEvent.Connect([this, i](const std::string&) { OnRefreshUI(i); }));
    // Both buttons share one handler, since the card's state decides whether a video is needed.
    for (engine::Button* button : {card.btnFree.get(), card.btnVideoAds.get()})
      if (button) clicks_.push_back(button->onClick.Connect([this, i] { OnClickCard(i); }));
  }
  if (btnClose)
    clicks_.push_back(btnClose->onClick.Connect([this] {
      Play(MenuSoundIndex::CLICK);
      StartRoutine(IEClose());
    }));
}

// Each activation deals again, so the popup can be shown repeatedly; OnDisable drops the
// connection made here.
void PopupLuckyCard::OnEnable() {
  opened_ = OnOpenCard.Connect([this] { OnOpenCardEvent(); });
  OnShow();
}

void PopupLuckyCard::OnDisable() { opened_.Disconnect(); }

void PopupLuckyCard::OnShow() {
  // Hidden until a first card has been opened; OnOpenCardEvent brings it back.
  if (btnClose) btnClose->node().SetActive(false);
  if (txtNote) txtNote->Set(Tr(engine(), "Lucky.Pick"));
  GameManager& game = GameManager::I();
  // The deal must come before the best prize and the cards are drawn, because both read their
  // heroes from it.
  lucky.Deal(static_cast<int>(cardItems.size()), game.RandomHero(-1, false), game.RandomHero(0, false),
             game.RandomHero(1, false), valueHero);
  ShowBestPrize();
  auto& tweens = engine::Tweens::In(engine());
  for (int i = 0; i < static_cast<int>(cardItems.size()); ++i) {
    OnRefreshUI(i);
    if (engine::Node* root = cardItems[i].root.get()) {
      root->scale = {0.2f, 0.2f};
      // The cards pop in one after another, with delays of 0.3, 0.42 and 0.54 seconds.
      tweens.Scale(*root, {1, 1}, 0.4f).SetDelay(0.3f + 0.12f * static_cast<float>(i)).SetEase(engine::Ease::OutBack);
    }
  }
  OpenChest();
}

void PopupLuckyCard::OpenChest() {
  Play(MenuSoundIndex::OPEN_CHEST);
  if (auto* open = chest ? chest->Get<engine::ClipAnimation>() : nullptr) open->Play("open");
}

void PopupLuckyCard::OnClickCard(int card) {
  if (!lucky.CanOpen(card) || cardItems[card].opening) return;
  if (lucky.NeedsVideo(card)) {
    RewardedVideo("Lucky_Card", [this, card] { OpenCard(card); });
    return;
  }
  OpenCard(card);
}

void PopupLuckyCard::OpenCard(int card) {
  // Checked again because a video may have run since the tap. The opening flag then blocks a
  // second claim of the same card until the first has been seen.
  if (!lucky.CanOpen(card) || cardItems[card].opening) return;
  cardItems[card].opening = true;
  const LuckyCards::Card& prize = lucky.cards[card];
  // Runs when the claim dialog closes. Paid must come before TurnOver, which compares the new
  // states with the faces last drawn, and the event comes last because its handler asks whether
  // all cards are paid.
  auto paid = [this, card] {
    cardItems[card].opening = false;
    lucky.Paid(card, engine().random());
    TurnOver(card);
    OnOpenCard.Emit();
  };
  if (prize.currency == CurrencyType::GEM) {
    Play(MenuSoundIndex::OPEN_CARD_FREE);
    ClaimGems(prize.value, "LuckyCard", paid);
  } else if (prize.currency == CurrencyType::STONE) {
    Play(MenuSoundIndex::OPEN_CARD_FREE);
    // For a stone prize, IDHero carries the tier.
    ClaimStones(prize.IDHero, prize.value, "LuckyCard", paid);
  } else {
    Play(MenuSoundIndex::OPEN_CARD);
    RevealFragments(prize.IDHero, prize.value, paid);
  }
}

// The paid card turns over, and so does every card whose face the pick changed; the rest only redraw.
void PopupLuckyCard::TurnOver(int paid) {
  for (int i = 0; i < static_cast<int>(cardItems.size()); ++i) {
    CardItem& card = cardItems[i];
    // faceDown remembers how the card was last drawn. After the first pick the other two are no
    // longer free, so all three turn; after the second, just the paid card does.
    const bool turns = i == paid || (i < static_cast<int>(lucky.cards.size()) &&
                                     card.faceDown != (lucky.cards[i].state == STATE::FREE));
    // Where a flip plays, its event does the redraw. With no clip, or when Play fails, the card is
    // redrawn at once so that it cannot keep an outdated face.
    if (!turns || !card.flip || !card.flip->Play("flip")) OnRefreshUI(i);
  }
}

void PopupLuckyCard::OnOpenCardEvent() {
  if (btnClose) btnClose->node().SetActive(true);
  if (txtNote) txtNote->Set(Tr(engine(), lucky.AllPaid() ? "Lucky.Done" : "Lucky.More"));
}

// Draws one card from its state: free shows the free button, a video prize shows the video button,
// a paid card gets the tick and a lost one the lock.
void PopupLuckyCard::OnRefreshUI(int i) {
  CardItem& card = cardItems[i];
  if (i >= static_cast<int>(lucky.cards.size()) || !card.root) return;
  const LuckyCards::Card& prize = lucky.cards[i];
  const bool revealed = prize.state == STATE::UNLOCKED || prize.state == STATE::UNLOCKED_2;
  if (card.btnFree) card.btnFree->node().SetActive(prize.state == STATE::FREE);
  if (card.btnVideoAds) card.btnVideoAds->node().SetActive(prize.state == STATE::LOCKED_VIDEO);
  if (card.objLock) card.objLock->SetActive(prize.state == STATE::UNLOCKED_2);
  if (card.objTick) card.objTick->SetActive(prize.state == STATE::UNLOCKED);
  CharacterInfo* hero = HeroInfo(prize.IDHero);
  if (card.imgBackground)
    card.imgBackground->SetSprite(hero && revealed ? RankCard(hero->heroDataRecord.getRank())
                                                   : std::string("ui/lucky_back"));
  // A free card lies face down, its back's star alone showing: the others turn into better prizes once it is picked, so
  // a face shown now would promise what the card does not hold. From the pick on, every face tells the truth.
  const bool faceDown = prize.state == STATE::FREE;
  card.faceDown = faceDown;
  if (card.imgIcon) card.imgIcon->node().SetActive(!faceDown && hero);
  if (card.imgIcon && hero) {
    ShowPortrait(*card.imgIcon, hero->heroDataRecord, true);
    // Prizes that were not won are shown in grey.
    card.imgIcon->SetGrey(prize.state == STATE::UNLOCKED_2);
  }
  if (card.txtValue) card.txtValue->Set(faceDown ? std::string() : "x" + std::to_string(prize.value));
}

// The best prize beside its label: the high-rank hero, which one of the video cards will hold.
void PopupLuckyCard::ShowBestPrize() {
  CharacterInfo* hero = HeroInfo(lucky.randHero3);
  if (imgBest) imgBest->node().SetActive(hero != nullptr);
  if (!imgBest || !hero) return;
  ShowPortrait(*imgBest, hero->heroDataRecord);
  imgBest->SetGrey(false);  // a prize to be won, not a hero still locked
}

// The lost prizes stay visible for 1.5 seconds; when every card was paid there is nothing to
// reveal and 0.1 seconds is enough. The button is hidden first so that closing cannot be started
// twice.
engine::Routine PopupLuckyCard::IEClose() {
  const bool revealed = lucky.Close();
  for (int i = 0; i < static_cast<int>(cardItems.size()); ++i) OnRefreshUI(i);
  if (btnClose) btnClose->node().SetActive(false);
  co_await engine::Seconds(revealed ? 1.5 : 0.1);
  node().SetActive(false);
}

// Replaces any earlier popup, puts the new one last among its siblings and activates it, which
// starts the round through OnEnable.
void ShowLuckyCard(engine::Node& parent) {
  if (shown) shown->Destroy();
  shown = engine::Instantiate("ui/Popup/LuckyCard", parent);
  if (!shown) return;
  shown->SetAsLastSibling();
  shown->SetActive(true);
}

bool LuckyCardShown() { return shown && shown->activeInHierarchy(); }

namespace {

const engine::TemplateRegistrar registration("ui/Popup/LuckyCard", [](engine::Engine& engine) {
  auto root = std::make_unique<engine::Node>("LuckyCard");
  root->Add<engine::RectTransform>().Stretch();
  // Inactive while it is built, so that OnEnable does not deal and draw before the layout is
  // loaded and bound. ShowLuckyCard activates it.
  root->SetActive(false);
  PopupLuckyCard& popup = root->Add<PopupLuckyCard>();
  popup.layout = engine::Layout::Load(engine, "LuckyCard", *root);
  popup.Bind();
  return root;
});

}  // namespace

}  // namespace skyrend
