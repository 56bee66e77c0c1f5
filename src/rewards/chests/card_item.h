#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/data/owed_rewards.h"
#include "core/types.h"
#include "engine/canvas/clip_animation.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace skyrend {

/// The large reward card: it bursts out of its chest, flips over in its rarity's glow, and at the opening's reveal
/// event shows what it holds and pays it. A hero card shows the fragments against what the next unlock or rank-up
/// needs. Its reveal pays through `credit`, which the dialog holding it points at what it owes.
class CardItem final : public engine::Component {
 public:
  using ItemType = RewardItemType;
  /// The event of the opening clips at which the card's content shows and is paid.
  static constexpr const char* open_card = "footstep";

  /// Runs once the content is revealed, before the credit.
  std::function<void()> OnShowComplete;
  /// Pays what the card holds; by default straight into the player's data.
  std::function<void(const Grant&)> credit;
  bool isShow = false;
  ItemType itemType = ItemType::COIN;
  int IDHero = 0;
  int addValue = 0;
  int oldValue = 0;

  /// Takes the card's nodes from the layout: "cardItem" and the nodes under it.
  void Bind(engine::Layout& layout);
  /// Starts one card's opening.
  void OnShow(ItemType kind, int idHero, int value);
  /// The second credit of the same hero card, after a video: the card reads both credits.
  void OnShowHeroProfile2(int idHero, int value);
  void OnShowContent(bool shown);
  /// Whether the card bursts out of a chest or stands on its own (a single hero card).
  void SetChest(bool shown);

  /// The label of a kind as the cards write it; heroes go by their name.
  static std::string Label(engine::Engine& engine, ItemType kind, int id);
  /// The card face of a kind: the hero's rank, the stone's tier, or the coin or gem card.
  static std::string Face(ItemType kind, int id);
  static std::string Icon(ItemType kind, int id);

 private:
  void HandleEvent(const std::string& name);
  void OnShowMoneyUI();
  void OnShowHeroProfile(int idHero, int value, int shownValue);
  void Pay(int value);

  engine::Ref<engine::Node> root, objCoin, objHero, objProgress, objArrow, chest, fragBadge;
  engine::Ref<engine::Image> front, glow, burst, imgCoin, imgIcon, imgProgress;
  engine::Ref<engine::Text> txtName, txtAddValue, txtPogress, txtHeroName, txtHeroValue;
  engine::Ref<engine::ClipAnimation> anim;
  std::string showClip_;
  std::vector<engine::Connection> connections_;
};

}  // namespace skyrend
