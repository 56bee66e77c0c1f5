#pragma once
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Layout;
class Node;
class RectTransform;
struct Sprite;
class Text;
}  // namespace engine

namespace skyrend {

/// The cut-in of a beam or an ultimate: a strip with the caster's face and name sweeps in from the caster's side,
/// holds a moment drifting on, and leaves by the other side. It runs on real time while the fight slows under it.
class SkillCutIn : public engine::Component {
 public:
  static constexpr float kIn = 0.16f, kHold = 0.75f, kOut = 0.16f;
  /// Builds the strip from the layout "skill_cutin" on a canvas root of its own.
  static SkillCutIn* Build(engine::Node& root);
  ~SkillCutIn() override;

  /// The human side's cast comes from the left, the computer's from the right.
  void Play(bool fromLeft, const engine::Sprite* face, const std::string& name);

 protected:
  void Update() override;

 private:
  void Place(float t);

  std::unique_ptr<engine::Layout> layout_;
  engine::RectTransform* strip_ = nullptr;
  engine::Image* face_ = nullptr;
  engine::Text* name_ = nullptr;
  bool fromLeft_ = true;
  float age_ = kIn + kHold + kOut;
};

}  // namespace skyrend
