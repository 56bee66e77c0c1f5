#include "fight/hud/skill_cutin.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {

namespace {

// How far off centre the strip starts and ends, and how far it drifts while it holds, in canvas units.
constexpr float kOffView = 1500, kDrift = 60;
// The face and the name swap sides with the caster, so the face always leads.
constexpr float kFaceX = 330, kNameX = 160;

float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

SkillCutIn::~SkillCutIn() = default;

SkillCutIn* SkillCutIn::Build(engine::Node& root) {
  auto& cutIn = root.Add<SkillCutIn>();
  cutIn.layout_ = engine::Layout::Load(engine::Engine::Current(), "skill_cutin", root);
  if (!cutIn.layout_) return &cutIn;
  for (const std::string& error : cutIn.layout_->errors()) engine::LogError("skill_cutin: {}", error);
  if (engine::Node* strip = cutIn.layout_->FindNode("cutin_strip")) cutIn.strip_ = strip->Get<engine::RectTransform>();
  if (engine::Node* face = cutIn.layout_->FindNode("cutin_face")) cutIn.face_ = face->Get<engine::Image>();
  if (engine::Node* name = cutIn.layout_->FindNode("cutin_name")) cutIn.name_ = name->Get<engine::Text>();
  if (cutIn.layout_->root()) cutIn.layout_->root()->SetActive(false);
  return &cutIn;
}

void SkillCutIn::Play(bool fromLeft, const engine::Sprite* face, const std::string& name) {
  if (!layout_ || !layout_->root() || !strip_) return;
  fromLeft_ = fromLeft;
  age_ = 0;
  float side = fromLeft ? 1.f : -1.f;
  if (face_) {
    face_->SetSprite(face);
    face_->color.a = face ? 1.f : 0.f;
    face_->rectTransform().anchoredPosition.x = -kFaceX * side;
  }
  if (name_) {
    name_->Set(name);
    name_->rectTransform().anchoredPosition.x = kNameX * side;
  }
  if (engine::Node* band = layout_->FindNode("cutin_band")) band->scale.x = side;
  layout_->root()->SetActive(true);
  Place(0);
}

void SkillCutIn::Update() {
  if (age_ >= kIn + kHold + kOut) return;
  age_ += engine().time().unscaledDeltaTime;
  if (age_ >= kIn + kHold + kOut && layout_->root()) return layout_->root()->SetActive(false);
  Place(age_);
}

/// In fast from the caster's side, a slow drift on while it holds, then out fast on the other side.
void SkillCutIn::Place(float t) {
  float side = fromLeft_ ? 1.f : -1.f, x;
  if (t < kIn)
    x = -kOffView + (kOffView - kDrift) * EaseOut(t / kIn);
  else if (t < kIn + kHold)
    x = -kDrift + 2 * kDrift * (t - kIn) / kHold;
  else
    x = kDrift + (kOffView - kDrift) * std::min((t - kIn - kHold) / kOut, 1.f);
  strip_->anchoredPosition.x = x * side;
}

}  // namespace skyrend
