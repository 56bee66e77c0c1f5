#pragma once
#include <array>
#include <functional>
#include <string>

#include "core/types.h"
#include "engine/canvas/clip_animation.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace skyrend {

/// Where the rank art of the hero widgets comes from: the match set-up's arrays when a build fills them, else our
/// own atlas by rank name ("ui/rank_SS", "ui/card_SS").
struct RankArt {
  static std::string Icon(ERank rank);
  static std::string RosterBackground(ERank rank, bool unlocked);
  static std::string PickBackground(ERank rank, bool unlocked);
  static std::string CardBackground(ERank rank);
};

/// A fragment bar: full or not by its own picture, the held count over the needed one.
struct FragmentBar {
  /// The full bar's picture first, then the one still filling.
  std::array<std::string, 2> sprite_progress{"ui/bar_fill_gold", "ui/bar_fill_cyan"};
  /// Fills `fill` and writes "held/needed" into `label`; answers whether the bar is full.
  bool Show(engine::Image* fill, engine::Text* label, int held, int needed) const;
};

/// A cell of the hero roster's carousel: the hero's portrait on its rank's background, the fragments towards the
/// next unlock or rank-up, a lock, an arrow when an upgrade is waiting and a badge for a hero never looked at.
class ShopItem final : public engine::Component {
 public:
  int fighterIndex = 0;
  engine::Ref<engine::Image> img_fighter, imgBackground, imgRank, img_progressFragment;
  engine::Ref<engine::Node> objNew, objLock, obj_progress, objArrowUpgrade;
  engine::Ref<engine::ClipAnimation> anim;
  engine::Ref<engine::Text> txt_progress, txtLevel;
  engine::Ref<engine::SnapList> carousel;
  FragmentBar bar;
  bool selected = false;  // the animator's "Selected"

  void OnShow(int idHero);
  void OnShow() { OnShow(fighterIndex); }
  void Jump();
  void OnSelectedCard();
  void OnUnSelectedCard();
};

/// A team-slot button of the roster: its frame and the mark of the slot being chosen.
class SelectHeroShop final : public engine::Component {
 public:
  int id = 1;  // slot 1, 2 or 3
  engine::Ref<engine::Node> tfSelect, objSelected;
  engine::Ref<engine::Button> btnSelect;

  /// The button's tap calls `action` with this slot, and nothing else it called before.
  void Init(std::function<void(SelectHeroShop&)> action);
  void Show(bool isSelected);
  void Off();

 private:
  engine::Connection click_;
};

/// A hero cell of the story and arcade hero lists: portrait on its rank's background, rank, lock and a highlight
/// when chosen.
class CharacterItem final : public engine::Component {
 public:
  engine::Ref<engine::Image> img_fighter, imgBackground, imgRank;
  int fighterIndex = 0;
  engine::Ref<engine::Node> objLock, objActive;
  engine::Ref<engine::Button> btnSelect;  // its owner listens
  std::string _name;

  void ShowData(int idHero);
  void SetChoosed(bool chosen);
};

/// A hero card: portrait, name, rank and the fragments towards the next rank-up; conversion picks cards from a
/// grid of them and the card reveal turns one over.
class CardHero final : public engine::Component {
 public:
  engine::Ref<engine::Image> imgAvatar, imgBackground, imgRank, img_progressFragment;
  int index_fighter = 0;
  engine::Ref<engine::Text> txtName, txt_progress;
  engine::Ref<engine::Node> objSelect;
  FragmentBar bar;

  void OnShow(int idHero);
  void OnShow2(int idHero) { OnShow(idHero); }
  void OnSelectedCard(bool isSelected);
};

}  // namespace skyrend
