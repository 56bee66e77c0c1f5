/*
 * Runs one chapter's road of levels on the campaign map. Build must come first: it creates the
 * level nodes, the marker and the hint from the road's points, and from then on a level's number
 * is its index in both points_ and levelNodes. OnShow then refreshes everything from the saved
 * progress, in an order that matters because the hints override what the nodes have just set. A
 * press on an open level ends in OnSelectLevel, which stores the selection and opens the
 * pre-battle dialog. Tutorial hints are tracked in the settings store by a number per key: 1
 * armed, 2 shown, 3 finished.
 */
#include "screens/campaign/select_level_group.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/match/dialog_index.h"
#include "core/match/game_manager.h"
#include "core/tables/config_data_manager.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/store/settings_store.h"
#include "screens/campaign/campaign_rules.h"
#include "ui/dialogs/dialog_manager.h"

namespace skyrend {
namespace {

constexpr float kBossScale = 1.15f, kLastBossScale = 1.3f;
constexpr float kFadedLevel = 0.35f;
// The hint's dark reaches this far past the map on every side, so that its own corner is this far up and left.
const engine::Vec2 kHintMargin{400, 300};

}  // namespace

// Bosses stand a little larger than their road, the chapter's last boss larger still.
engine::Vec2 RestScale(int level) {
  // The last level, 14, also passes IsBossLevel, so it has to be tested first: levels 4 and 9 get
  // 1.15, level 14 gets 1.3.
  const float scale = level == campaign::kLevels - 1 ? kLastBossScale : campaign::IsBossLevel(level) ? kBossScale : 1.f;
  return {scale, scale};
}

namespace {

void Fade(engine::Node& node, float alpha) {
  auto* group = node.Get<engine::CanvasGroup>();
  // A node without a group is not faded, so none is added just to show it in full. A node that was
  // faded keeps its group and needs its alpha set back to 1.
  if (!group && alpha >= 1) return;
  (group ? *group : node.Add<engine::CanvasGroup>()).alpha = alpha;
}

engine::Image* ImageIn(engine::Node& root, const std::string& name) {
  engine::Node* found = root.FindDeep(name);
  return found ? found->Get<engine::Image>() : nullptr;
}

void Place(engine::Node& node, engine::Vec2 at) {
  auto* rect = node.Get<engine::RectTransform>();
  if (!rect) return;
  // With both anchors on the parent's (0, 0) corner, anchoredPosition takes a road point as it is.
  // The centred pivot puts the node's middle on that point and keeps it there while the node
  // scales.
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition = at;
}

/// A star is lit when earned and dark otherwise; the dark one keeps its place so the row never shifts.
void ShowStar(engine::Image* star, bool earned) {
  if (star) star->SetSprite(earned ? "ui/star_earned" : "ui/star_empty");
}

}  // namespace

// Needs levelId and isLevelBoss to be set already, since the face and the resting scale depend on
// them. Parts absent from the layout stay null, and Show skips them.
void SelectLevelNode::Bind() {
  imgNote = node().Get<engine::Button>();
  face = ImageIn(node(), "face");
  imgGroup = node().FindDeep("stars");
  objReward = node().FindDeep("chest");
  objLock = node().FindDeep("lock");
  if (engine::Node* text = node().FindDeep("txtLevel")) txtLevel = text->Get<engine::Text>();
  for (int s = 0; s < 3; ++s) {
    imgStar[s] = ImageIn(node(), fmt::format("star{}", s));
    imgStarHard[s] = ImageIn(node(), fmt::format("hardStar{}", s));
  }
  if (face) face->SetSprite(isLevelBoss ? "ui/level_node_boss" : "ui/level_node");
  node().scale = RestScale(levelId);
}

void SelectLevelNode::Show(int mapId) {
  DataManager& data = DataManager::I();
  // The main star row follows the current difficulty, which OnShow sets to 0 before it calls Show.
  // The lock and the win are read for normal whatever this value is.
  const int dif = GameManager::I().dif();
  _unlock = data.OnGetUnlockLevel(levelId, 0, mapId) == 1;
  const bool done = data.GetCompletedLevel(levelId, 0, mapId);
  if (face) face->SetGrey(!_unlock);
  if (imgNote) imgNote->interactable = _unlock;
  if (imgGroup) imgGroup->SetActive(_unlock);
  if (objLock) objLock->SetActive(!_unlock);
  for (int s = 0; s < 3; ++s) {
    ShowStar(imgStar[s].get(), data.GetStarLevel(levelId, dif, mapId, s) == 1);
    ShowStar(imgStarHard[s].get(), data.GetStarLevel(levelId, 1, mapId, s) == 1);
  }
  // The hard row, in red, only once the level is open on hard.
  if (engine::Node* hardRow = imgStarHard[0] ? imgStarHard[0]->node().parent() : nullptr)
    hardRow->SetActive(data.OnGetUnlockLevel(levelId, 1, mapId) == 1);
  // A boss's chest shows even while the level is locked, and goes once the level is won on normal.
  if (objReward) objReward->SetActive(isLevelBoss && !done);
  if (txtLevel) {
    txtLevel->node().SetActive(!isLevelBoss && _unlock);  // a locked level shows its lock in the number's place
    txtLevel->Set(fmt::format("{}", levelId + 1));
  }
}

void SelectLevelGroup::Build(engine::Layout& layout, engine::Polyline& road, engine::Polyline& lit) {
  lineRoad = &road;
  lineOn = &lit;
  // This list keeps the whole road, while LightRoad cuts the lit line down to a part of it.
  points_ = road.points;
  for (int level = 0; level < campaign::kLevels && level < static_cast<int>(points_.size()); ++level) {
    engine::Node* made = layout.Instantiate("level", node());
    // Stopping at the first failure, rather than skipping it, keeps each levelNodes index equal to
    // its levelId, which ShowHints relies on.
    if (!made) break;
    Place(*made, points_[level]);
    auto& levelNode = made->Add<SelectLevelNode>();
    levelNode.levelId = level;
    levelNode.isLevelBoss = campaign::IsBossLevel(level);
    levelNode.Bind();
    levelNodes.emplace_back(&levelNode);
    // The captured reference leads to the component on the new node, not to a loop variable, so it
    // stays valid after this pass of the loop.
    if (levelNode.imgNote)
      clicks_.push_back(levelNode.imgNote->onClick.Connect([this, &levelNode] { OnSelectLevel(levelNode); }));
  }
  if (engine::Node* marker = layout.Instantiate("levelTarget", node())) objFxTarget = marker;
  if ((objTutorial = layout.Instantiate("levelHint", node()))) {
    objHandTutorial = objTutorial->FindDeep("hand");
    objTutorial->SetActive(false);
  }
  // The arrow's place is noted before any tween moves it, so each Pulse bobs around the same point
  // instead of drifting from wherever the last one stopped.
  if (engine::Node* arrow = objFxTarget ? objFxTarget->FindDeep("arrow") : nullptr)
    if (auto* rect = arrow->Get<engine::RectTransform>()) arrowRest_ = rect->anchoredPosition;
}

void SelectLevelGroup::OnShow() {
  GameManager& match = GameManager::I();
  // Has to precede the loop, because each node's Show reads the difficulty for its stars.
  match.dif(0);
  for (auto& levelNode : levelNodes)
    if (levelNode) levelNode->Show(mapId);
  PlaceTarget();
  LightRoad();
  // Runs after the nodes' Show, which makes open levels pressable again; the other way round, the
  // hint's restriction would be undone.
  ShowHints();
  const int arenas = static_cast<int>(ConfigDataManager::I().configBattleMap->records.size());
  // Chapters share the arenas in turn: with 4 arenas, mapId 6 gets arena 2. An empty table skips
  // the modulo, which would divide by zero.
  match.map = arenas > 0 ? mapId % arenas : mapId;
}

void SelectLevelGroup::PlaceTarget() {
  DataManager& data = DataManager::I();
  std::array<bool, campaign::kLevels> unlocked{}, completed{};
  for (int level = 0; level < campaign::kLevels; ++level) {
    unlocked[level] = data.OnGetUnlockLevel(level, 0, mapId) == 1;
    completed[level] = data.GetCompletedLevel(level, 0, mapId);
  }
  std::optional<int> next = campaign::NextLevelToPlay(unlocked, completed);
  if (!objFxTarget) return;
  objFxTarget->SetActive(next.has_value());
  // When every open level has been won the marker hides and the target falls back to 0, so
  // FocusPoint gives the start of the road.
  target_ = next.value_or(0);
  if (next && target_ < static_cast<int>(points_.size())) {
    Place(*objFxTarget, points_[target_]);
    Pulse();
  }
}

void SelectLevelGroup::LightRoad() {
  if (!lineOn) return;
  DataManager& data = DataManager::I();
  std::array<bool, campaign::kLevels> completed{};
  for (int level = 0; level < campaign::kLevels; ++level) completed[level] = data.GetCompletedLevel(level, 0, mapId);
  const int lit = std::min(campaign::LitPathPoints(completed), static_cast<int>(points_.size()));
  // A line needs two points, so fewer than that clears it. Winning only level 0 lights two points,
  // from level 0 to level 1.
  lineOn->points.assign(points_.begin(), points_.begin() + (lit >= 2 ? lit : 0));
}

// The marker breathes so that the eye finds the next level at once.
void SelectLevelGroup::Pulse() {
  engine::Node* ring = objFxTarget ? objFxTarget->FindDeep("ring") : nullptr;
  engine::Node* arrow = objFxTarget ? objFxTarget->FindDeep("arrow") : nullptr;
  auto& tweens = engine::Tweens::In(engine());
  // OnShow can run many times; without these kills a second loop would pull at the same ring and
  // arrow.
  pulse_.Kill();
  bob_.Kill();
  if (ring) {
    // The start size is set by hand because a killed tween may have left the ring at any size
    // between the two ends.
    ring->scale = {0.85f, 0.85f};
    pulse_ =
        tweens.Scale(*ring, {1.12f, 1.12f}, 0.7f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
  }
  if (auto* rect = arrow ? arrow->Get<engine::RectTransform>() : nullptr) {
    const engine::Vec2 rest = arrowRest_;
    bob_ = tweens
               .To(*this, 0.f, 1.f, 0.55f,
                   [rect, rest](float t) {
                     rect->anchoredPosition = rest + engine::Vec2{0, -14 * t};
                   })
               .SetEase(engine::Ease::InOutSine)
               .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

// An armed hint darkens the map under the road's levels, fades every level but its own and points a hand at it.
void SelectLevelGroup::ShowHints() {
  if (!objTutorial || levelNodes.empty() || !levelNodes[0]) return;
  engine::SettingsStore& store = engine().store();
  for (auto [key, level] : kHints) {
    if (store.GetInt(key, 0) != 1 || level >= static_cast<int>(levelNodes.size()) || !levelNodes[level]) continue;
    // Moving the key from 1 to 2 lets a hint be armed only once. The level stays in hinted_ until
    // EndHints, so the hint remains in force if OnShow runs again.
    store.SetInt(key, 2);
    if (std::find(hinted_.begin(), hinted_.end(), level) == hinted_.end()) hinted_.push_back(level);
    objTutorial->SetActive(true);
    // Taking the first level's place among the siblings puts the dark beneath the levels, though
    // it was created after them.
    objTutorial->SetSiblingIndex(levelNodes[0]->node().SiblingIndex());
    // If several hints are armed at once, their levels all stay lit, but the single hand ends at
    // the last one handled.
    PointHandAt(level);
  }
  // Tests hinted_ rather than the keys just read, so a later OnShow fades and disables the other
  // levels again after Show has reset them.
  if (hinted_.empty()) return;
  for (auto& levelNode : levelNodes) {
    const bool lit = std::find(hinted_.begin(), hinted_.end(), levelNode->levelId) != hinted_.end();
    Fade(levelNode->node(), lit ? 1.f : kFadedLevel);
    if (!lit && levelNode->imgNote) levelNode->imgNote->interactable = false;
  }
}

void SelectLevelGroup::PointHandAt(int level) {
  auto* rect = objHandTutorial ? objHandTutorial->Get<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // Converts a map point to the hint's own coordinates, where y grows downwards: a level at (500,
  // 400) puts the hand at (500 + 400 + 60, 400 + 300 - 150) = (960, 550). The index is in range
  // because there are never more level nodes than points.
  const engine::Vec2 at = points_[level] + kHintMargin + engine::Vec2{60, -150};  // above the node's right shoulder
  rect->anchoredPosition = at;
  hand_.Kill();
  hand_ = engine::Tweens::In(engine())
              .To(*this, 0.f, 1.f, 0.5f,
                  [rect, at](float t) {
                    rect->anchoredPosition = at + engine::Vec2{0, 18 * t};
                  })
              .SetEase(engine::Ease::InOutSine)
              .SetLoops(-1, engine::LoopType::Yoyo);
}

// The hinted level was chosen: the dark lifts and every level shows as its flags say.
void SelectLevelGroup::EndHints() {
  engine::SettingsStore& store = engine().store();
  // Done before the early return, so a key already at 2 is finished even if this group has no hint
  // on display.
  for (auto [key, level] : kHints)
    if (store.GetInt(key, 0) == 2) store.SetInt(key, 3);
  if (hinted_.empty()) return;
  hinted_.clear();
  hand_.Kill();
  if (objTutorial) objTutorial->SetActive(false);
  for (auto& levelNode : levelNodes) {
    Fade(levelNode->node(), 1.f);
    // Show brings back each button's state from the saved unlocks, which ShowHints had overridden
    // for the faded levels.
    levelNode->Show(mapId);
  }
}

// The levels pop up along the road one after the other, from the first.
void SelectLevelGroup::PlayEntrance() {
  auto& tweens = engine::Tweens::In(engine());
  // Pops still running from an earlier entrance would fight the new ones over the same scales.
  for (auto& tween : pops_) tween.Kill();
  pops_.clear();
  for (auto& levelNode : levelNodes) {
    if (!levelNode) continue;
    engine::Node& node = levelNode->node();
    const engine::Vec2 rest = RestScale(levelNode->levelId);
    node.scale = {0.01f, 0.01f};
    // Each level waits 0.015 s longer than the one before, so level 14 starts after 0.21 s and
    // settles at 0.46 s. Aiming at RestScale lets bosses end at their larger size.
    pops_.push_back(tweens.Scale(node, rest, 0.25f)
                        .SetEase(engine::Ease::OutBack)
                        .SetDelay(0.015f * static_cast<float>(levelNode->levelId)));
  }
}

engine::Vec2 SelectLevelGroup::FocusPoint() const {
  if (points_.empty()) return {};
  // The clamp covers a road with fewer points than the target's number.
  return points_[std::clamp(target_, 0, static_cast<int>(points_.size()) - 1)];
}

void SelectLevelGroup::OnSelectLevel(SelectLevelNode& levelNode) {
  AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
  // A locked level still gives the first sound, but neither the selection nor the hints change.
  if (!levelNode.unlocked()) return;
  GameManager& match = GameManager::I();
  // The selection is stored before the dialog opens, because the pre-battle dialog previews the
  // selected level.
  match.LevelSelected(levelNode.levelId);
  match.MapSelected(mapId);
  match.SetCurrentLevelNPC();
  EndHints();
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Show(DialogIndex::BoosterDialog);
}

}  // namespace skyrend
