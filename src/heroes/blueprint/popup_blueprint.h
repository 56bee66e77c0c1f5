#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace skyrend {

/// A drawn card: one hero's fragments.
struct BlueprintItem {
  int id = 0;
  int value = 0;
};

/// A pick-a-card panel for one hero fragment. It shows what the card holds and pays nothing: no flow of the game
/// opens it.
class PopupBlueprint final : public engine::Component {
 public:
  std::unique_ptr<engine::Layout> layout;
  std::function<void()> onClose;
  std::array<engine::Ref<engine::Button>, 3> cards;
  engine::Ref<engine::Node> rewardCard;
  engine::Ref<engine::Image> imgRewardIcon, imgRewardCardBg, imgRewardRank;
  engine::Ref<engine::Text> txtRewardValue;
  engine::Ref<engine::Button> btnExit;
  std::vector<BlueprintItem> rewardItems;
  bool isOpen = false;

  void Bind();
  void Show(std::function<void()> closed);
  void OpenCard(int card);
  void OnClose();

 private:
  engine::Routine ShowReward(int card);
  std::vector<engine::Connection> clicks_;
};

/// Opens the panel over a parent; `closed` runs when it goes.
void ShowBlueprint(engine::Node& parent, std::function<void()> closed);

}  // namespace skyrend
