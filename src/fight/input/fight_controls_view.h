#pragma once
#include <array>
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/input/input_note.h"
#include "fight/input/touch_controls.h"

namespace engine {
class Image;
class Layout;
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace skyrend {

/// The pictures of the touch controls, from the layout "fight_controls": each button's node says where its finger
/// presses, the pad's knob follows the stick, a locked skill greys out, and the beam and ultimate show their
/// cooldowns. The newest notice shows under the fight while it lasts.
class FightControlsView : public engine::Component {
 public:
  /// Builds the controls' layout under `parent` (the HUD's controls node) and adds the view to it.
  static FightControlsView* Build(engine::Node& parent, TouchControls& controls, InputNote& note);
  ~FightControlsView() override;

 protected:
  void LateUpdate() override;

 private:
  using Button = TouchControls::Button;
  struct Cooldown {
    engine::Image* shade = nullptr;
    engine::Text* seconds = nullptr;
  };
  void Bind(std::unique_ptr<engine::Layout> layout, TouchControls& controls, InputNote& note);
  void PlaceAreas();
  void ShowLocks();
  void ShowCooldown(const CoolDownSkill& cooldown, Cooldown& shown);
  void ShowPad();
  void ShowNotice();

  std::unique_ptr<engine::Layout> layout_;
  TouchControls* controls_ = nullptr;
  InputNote* note_ = nullptr;
  std::array<engine::RectTransform*, TouchControls::kButtonCount> areas_{};
  engine::Image *kiFace_ = nullptr, *kameFace_ = nullptr, *ultraFace_ = nullptr, *teleportFace_ = nullptr;
  Cooldown kame_, ultra_;
  engine::RectTransform* knob_ = nullptr;
  float padReach_ = 56;  // how far the knob travels at a full push
  engine::Text* notice_ = nullptr;
};

}  // namespace skyrend
