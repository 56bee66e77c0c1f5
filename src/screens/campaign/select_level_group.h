#pragma once
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/polyline.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace engine {
class Layout;
}

namespace skyrend {

class SelectLevelGroup;

/// A level node's size on its road.
engine::Vec2 RestScale(int level);

/// One level on a chapter's map: a medallion that says whether the level is open, shows its stars on both
/// difficulties and, on a boss, the chest the boss still guards. Only an open level can be pressed.
class SelectLevelNode final : public engine::Component {
 public:
  int levelId = 0;
  bool isLevelBoss = false;
  engine::Ref<engine::Button> imgNote;
  engine::Ref<engine::Image> face;
  engine::Ref<engine::Node> imgGroup, objReward, objLock;
  std::array<engine::Ref<engine::Image>, 3> imgStar, imgStarHard;
  engine::Ref<engine::Text> txtLevel;

  /// Takes the node's parts from its built template.
  void Bind();
  /// Refreshes the node from the stored flags of its chapter.
  void Show(int mapId);
  bool unlocked() const { return _unlock; }

 private:
  bool _unlock = false;
};

/// One chapter's level map: fifteen nodes along a winding road, the part already won lit, and a marker that pulses
/// over the next level to play. Pressing an open node chooses its level and opens the pre-battle dialog.
class SelectLevelGroup final : public engine::Component {
 public:
  int mapId = 0;
  std::vector<engine::Ref<SelectLevelNode>> levelNodes;
  engine::Ref<engine::Node> objFxTarget, objTutorial, objHandTutorial;
  /// The first-level hints: the stored key, the node it points at. Each runs 0 unarmed, 1 armed, 2 shown, 3 used.
  static constexpr std::pair<const char*, int> kHints[] = {{"SelectLevel_1", 0}, {"SelectLevel_2", 1}};
  engine::Ref<engine::Polyline> lineRoad, lineOn;

  /// Builds the nodes on the road's points from the layout's templates, one per level.
  void Build(engine::Layout& layout, engine::Polyline& road, engine::Polyline& lit);
  /// Refreshes every node, the marker and the lit road; the chapter map calls it whenever it shows this chapter.
  void OnShow();
  void OnSelectLevel(SelectLevelNode& node);
  /// Where the marker stands, in the group's own units; the map scrolls there.
  engine::Vec2 FocusPoint() const;
  void PlayEntrance();

 private:
  void PlaceTarget();
  void LightRoad();
  void Pulse();
  void ShowHints();
  void PointHandAt(int level);
  void EndHints();

  std::vector<engine::Vec2> points_;
  std::vector<engine::Connection> clicks_;
  engine::Tween pulse_, bob_, hand_;
  std::vector<engine::Tween> pops_;
  std::vector<int> hinted_;
  int target_ = 0;
  engine::Vec2 arrowRest_;
};

}  // namespace skyrend
