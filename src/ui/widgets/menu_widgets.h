#pragma once
#include <vector>

#include "core/util/singleton.h"
#include "engine/canvas/image.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace skyrend {

/// Shows one of the menu's backdrop panels behind the current screen.
class UI2DManager final : public SingletonMono<UI2DManager> {
 public:
  enum class UI2D { MENU = 0, ARCADE = 1, VERSUS = 2, SHOP = 3, SELECTMODE = 4 };

  std::vector<engine::Ref<engine::Node>> UIList;  // by UI2D; empty places are skipped
  UI2D idUI = UI2D::MENU;

  /// Shows that panel and hides the others; a number beyond the list hides them all.
  void ShowUI(UI2D ui);
  /// Plays the panel's "VS" clip, when it has one.
  void PlayVS();
};

/// A shine that sweeps across a button or banner every so often.
class UIFlashFX final : public engine::Component {
 public:
  float Duration = 0.6f;
  float Interval = 2.5f;
  engine::Ref<engine::Image> mFlashFX;  // found as the child "UIFlashFX" when unset
  engine::Vec2 mFXInitPos;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Sweep();
  engine::RoutineId sweep_{};
};

/// Places an element across the screen in proportion to its shape, so wide screens spread the menu out.
class MenuIcon final : public engine::Component {
 public:
  static constexpr float kStep = 125;
  /// The x for a screen of that width and height.
  static float XFor(float width, float height) { return width / height * kStep; }

 protected:
  void Start() override;
};

}  // namespace skyrend
