/*
 * Runs a pick-one-of-three panel. The template builds the node hidden and binds its widgets, Show
 * resets it and pops the cards in, the first tap draws a random hero, and a routine swaps the
 * tapped card for the reward before it brings up the exit button. The draw happens at the tap, so
 * it does not depend on which card was chosen. Closing runs the caller's callback and destroys the
 * node.
 */
#include "heroes/blueprint/popup_blueprint.h"

#include "core/catalogue/config_hero_data.h"
#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "heroes/common/hero_ui.h"

namespace skyrend {
namespace {

constexpr int kHeroes = 37;  // the draw covers the whole roster

}  // namespace

void PopupBlueprint::Bind() {
  for (int i = 0; i < 3; ++i) {
    cards[i] = layout->Bind<engine::Button>("card" + std::to_string(i));
    // The index is captured by value, so each button keeps its own card number after the loop has
    // ended.
    if (cards[i]) clicks_.push_back(cards[i]->onClick.Connect([this, i] { OpenCard(i); }));
  }
  rewardCard = layout->BindNode("rewardCard");
  imgRewardIcon = layout->Bind<engine::Image>("imgRewardIcon");
  imgRewardCardBg = layout->Bind<engine::Image>("imgRewardCardBg");
  imgRewardRank = layout->Bind<engine::Image>("imgRewardRank");
  txtRewardValue = layout->Bind<engine::Text>("txtRewardValue");
  btnExit = layout->Bind<engine::Button>("btnExit");
  if (btnExit)
    clicks_.push_back(btnExit->onClick.Connect([this] {
      Play(MenuSoundIndex::CLICK);
      OnClose();
    }));
}

void PopupBlueprint::Show(std::function<void()> closed) {
  onClose = std::move(closed);
  isOpen = false;
  rewardItems.clear();
  if (btnExit) btnExit->node().SetActive(false);
  if (rewardCard) rewardCard->SetActive(false);
  auto& tweens = engine::Tweens::In(engine());
  for (int i = 0; i < 3; ++i)
    if (cards[i]) {
      // OpenCard's routine hides the tapped card, so a new round has to switch it on again.
      cards[i]->node().SetActive(true);
      cards[i]->node().scale = {0.3f, 0.3f};
      // The start is staggered by 0.1 a card: delays of 0, 0.1 and 0.2, so the last card settles
      // at 0.55.
      tweens.Scale(cards[i]->node(), {1, 1}, 0.35f)
          .SetDelay(0.1f * static_cast<float>(i))
          .SetEase(engine::Ease::OutBack);
    }
}

void PopupBlueprint::OpenCard(int card) {
  // One card per Show: isOpen stays set until the next Show, so taps on the other two cards do
  // nothing.
  if (isOpen || card < 0 || card >= 3 || !cards[card]) return;
  isOpen = true;
  Play(MenuSoundIndex::OPEN_CARD);
  BlueprintItem item{engine().random().Range(0, kHeroes), 1};
  // An id the catalogue does not hold falls back to hero 0. Before the catalogue is loaded that is
  // every id, and ShowReward then leaves the pictures alone and sets only the "x1" text.
  if (!HeroInfo(item.id)) item.id = 0;
  // Stored before the routine starts, because ShowReward takes its item from the back of this
  // list.
  rewardItems.push_back(item);
  StartRoutine(ShowReward(card));
}

engine::Routine PopupBlueprint::ShowReward(int card) {
  const BlueprintItem item = rewardItems.back();
  cards[card]->node().SetActive(false);
  if (rewardCard) {
    if (auto* rect = rewardCard->Get<engine::RectTransform>())
      rect->anchoredPosition = cards[card]->node().Get<engine::RectTransform>()->anchoredPosition;
    rewardCard->SetActive(true);
    // Starting at a tenth of the width but full height makes the reward open sideways, like a card
    // being turned over.
    rewardCard->scale = {0.1f, 1};
    engine::Tweens::In(engine()).Scale(*rewardCard, {1, 1}, 0.3f).SetEase(engine::Ease::OutBack);
  }
  if (CharacterInfo* hero = HeroInfo(item.id)) {
    const HeroDataRecord& record = hero->heroDataRecord;
    // The last argument skips the lock, so a hero the player does not own yet still shows its
    // plain picture.
    if (imgRewardIcon) ShowPortrait(*imgRewardIcon, record, true);
    if (imgRewardCardBg) imgRewardCardBg->SetSprite(RankCard(record.getRank()));
    if (imgRewardRank) imgRewardRank->SetSprite(RankIcon(record.getRank()));
  }
  if (txtRewardValue) txtRewardValue->Set("x" + std::to_string(item.value));
  // Outlasts the 0.3 turn, so the panel cannot be left by its button before the reward is in view.
  co_await engine::Seconds(0.6);
  if (btnExit) btnExit->node().SetActive(true);
}

void PopupBlueprint::OnClose() {
  // The member is emptied before the call, so the callback runs at most once even if it leads back
  // here.
  if (auto closed = std::exchange(onClose, nullptr)) closed();
  node().Destroy();
}

void ShowBlueprint(engine::Node& parent, std::function<void()> closed) {
  engine::Node* panel = engine::Instantiate("ui/Popup/PopupBlueprint", parent);
  // Without a panel `closed` is dropped and never runs.
  if (!panel) return;
  panel->SetAsLastSibling();
  panel->SetActive(true);
  if (auto* blueprint = panel->Get<PopupBlueprint>()) blueprint->Show(std::move(closed));
}

namespace {

const engine::TemplateRegistrar registration("ui/Popup/PopupBlueprint", [](engine::Engine& engine) {
  auto root = std::make_unique<engine::Node>("PopupBlueprint");
  root->Add<engine::RectTransform>().Stretch();
  root->SetActive(false);
  PopupBlueprint& popup = root->Add<PopupBlueprint>();
  // The layout has to be in place before Bind, which looks up every widget through it.
  popup.layout = engine::Layout::Load(engine, "PopupBlueprint", *root);
  popup.Bind();
  return root;
});

}  // namespace

}  // namespace skyrend
