#pragma once
#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace skyrend {

/// A guided overlay on a screen or dialog: it dims the host, lifts one of the host's elements above the dim, shows a
/// message (and a pointing hand) for it, and moves on when the host reports that the player did what was asked.
/// One stored number per overlay decides whether it runs: 0 not armed, 1 armed, 2 done. It counts as done from its
/// first step on, so leaving mid-way never replays it, and an element it cannot show ends it rather than leave the
/// player under a dim with nothing to press.
class TutorialView1 final : public engine::Component {
 public:
  std::string viewname;
  std::vector<engine::Ref<engine::Node>> tfShowTuts;
  std::vector<engine::Ref<engine::Node>> tfShowTutParrents;
  std::vector<int> indexTransform;
  std::vector<engine::Ref<engine::Node>> objMessages;
  engine::Ref<engine::Node> tfParent;
  std::vector<engine::Ref<engine::LayoutGroup>> layouts;
  /// Hosts raise it to advance one step.
  engine::Signal<> OnNextTutorial;
  int idTutorial = 0;
  bool isTutorialRunning = false;
  bool isHandChild = false;
  std::vector<engine::Ref<engine::Node>> tfhands;
  std::vector<float> timeDelay;
  engine::Ref<engine::Image> imgRoot;

  static constexpr int kArmed = 1;
  static constexpr int kDone = 2;

  /// The host is shown: runs the overlay when its key is armed, else puts it away.
  void OnShow();
  void NextTutorial();
  void OnTutorialComplete();
  void SetCompleted();
  void HideCurrent();
  void OnShowTutIndex0(engine::Node& tf0);
  void SetTutorialId(int id) { idTutorial = id; }
  float GetTimeDelay() const;
  /// Remembers where each element lives, so it can go back there; call once the steps are set.
  void RecordPlaces();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int Stored() const;
  void Store(int value);
  void SetLayouts(bool on);
  void ReturnStep(size_t step);
  void ReturnAllBut(int keep);
  bool LiftStep(size_t step);
  engine::Routine StepRoutine();
  engine::Connection next_;
  engine::RoutineId step_{};
};

}  // namespace skyrend
