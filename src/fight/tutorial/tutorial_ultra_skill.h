#pragma once
#include <memory>

#include "core/util/singleton.h"
#include "engine/routine/routine.h"
#include "fight/tutorial/tutorial_scene.h"

namespace engine {
class Layout;
}

namespace skyrend {

/// The one lesson of an early campaign fight: the first time the first hero reaches level 2 with one level won, the
/// fight opens with full ki and a ring round the ultimate's button, and the player does nothing but fire it at an
/// opponent that stands still. It runs once per install; leaving the fight before it ends does not offer it again.
class TutorialUltraSkill : public SingletonMono<TutorialUltraSkill> {
 public:
  static constexpr const char* kShownKey = "luffy.first.ultra";
  static constexpr int kStarted = 1, kCompleted = 2;

  /// Builds the lesson's ring under the HUD root and starts it when this fight is the one; call before the battle
  /// builds its fighters, so that the player's side starts with full ki.
  void Build(engine::Node& hudRoot);

  TutObj objUltra;
  /// The lesson is on, and its one step has started.
  bool isTutorial = false, isRun = false;

  void UnlockUIObj(TutObj& obj);
  void LockUIObj(TutObj& obj);
  void UnlockAll() { UnlockUIObj(objUltra); }
  void Off();

 protected:
  void OnDisable() override;

 private:
  bool IsItsFight() const;
  engine::Routine Lesson();
  void SetFlags(bool tutorial, bool run);

  std::unique_ptr<engine::Layout> layout_;
};

}  // namespace skyrend
