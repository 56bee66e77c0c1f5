/*
 * Loads the drawn touch controls and keeps them in step with the fight's input state, once a
 * frame. Build loads the layout and puts the view on its root, and Bind takes over the layout and
 * looks up the widgets by name; LateUpdate then does the rest. Data runs both ways: the drawn
 * rectangles go to TouchControls as press areas, while the stick, locks, cooldowns and notices are
 * read back from TouchControls and InputNote. A widget that the layout lacks is skipped.
 */
#include "fight/input/fight_controls_view.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"

namespace skyrend {

// Defined here because the header only forward-declares Layout, and unique_ptr needs the complete
// type to delete it.
FightControlsView::~FightControlsView() = default;

FightControlsView* FightControlsView::Build(engine::Node& parent, TouchControls& controls, InputNote& note) {
  auto layout = engine::Layout::Load(parent.engine(), "fight_controls", parent);
  // Only a missing layout or root gives nullptr; other layout errors are logged and the view is
  // still built.
  if (!layout || !layout->root()) return nullptr;
  for (const std::string& error : layout->errors()) engine::LogError("{}", error);
  auto& view = layout->root()->Add<FightControlsView>();
  view.Bind(std::move(layout), controls, note);
  return &view;
}

void FightControlsView::Bind(std::unique_ptr<engine::Layout> layout, TouchControls& controls, InputNote& note) {
  layout_ = std::move(layout);
  controls_ = &controls;
  note_ = &note;
  engine::Layout& l = *layout_;
  // Stops before SCREEN_TAB, the last button, which covers the whole canvas and has no node; its
  // entry stays null.
  for (int i = 0; i < TouchControls::Index(Button::SCREEN_TAB); ++i)
    areas_[i] = l.Bind<engine::RectTransform>(std::string(TouchControls::Name(static_cast<Button>(i))));
  kiFace_ = l.Bind<engine::Image>("KI_face");
  kameFace_ = l.Bind<engine::Image>("KAME_face");
  ultraFace_ = l.Bind<engine::Image>("ULTRA_face");
  teleportFace_ = l.Bind<engine::Image>("TELEPORT_face");
  kame_ = {l.Bind<engine::Image>("KAME_cooldown"), l.Bind<engine::Text>("KAME_seconds")};
  ultra_ = {l.Bind<engine::Image>("ULTRA_cooldown"), l.Bind<engine::Text>("ULTRA_seconds")};
  knob_ = l.Bind<engine::RectTransform>("pad_knob");
  notice_ = l.Bind<engine::Text>("notice");
}

void FightControlsView::LateUpdate() {
  // Bind sets controls_ and note_ together, so this one test covers both.
  if (!controls_) return;
  PlaceAreas();
  ShowLocks();
  ShowCooldown(note_->coolDownKame, kame_);
  ShowCooldown(note_->coolDownUltra, ultra_);
  ShowPad();
  ShowNotice();
}

/// The buttons press where they are drawn, whatever shape the canvas has.
void FightControlsView::PlaceAreas() {
  // A button without a node keeps the area TouchControls::LayOut gave it.
  for (int i = 0; i < TouchControls::Index(Button::SCREEN_TAB); ++i)
    if (areas_[i]) controls_->SetArea(static_cast<Button>(i), areas_[i]->worldRect());
}

/// A skill button shows the active hero's own icon in the look its lock calls for, greyed while locked; the
/// layout's plain face stays while the hero names no picture that exists.
void FightControlsView::ShowLocks() {
  auto show = [](engine::Image* face, const LockInput& lock) {
    if (!face) return;
    const std::string& wanted = lock.Sprite();
    // A picture that cannot be found is looked up again next frame, and the current face stays.
    if (!wanted.empty() && wanted != face->spriteName() && face->node().engine().resources().GetSprite(wanted))
      face->SetSprite(wanted);
    face->SetGrey(lock.Enable());
  };
  show(kiFace_, note_->lockKi);
  show(kameFace_, note_->lockKame);
  show(ultraFace_, note_->lockUltra);
  show(teleportFace_, note_->lockFlash);
}

void FightControlsView::ShowCooldown(const CoolDownSkill& cooldown, Cooldown& shown) {
  if (!shown.shade || !shown.seconds) return;
  shown.shade->node().SetActive(cooldown.overlayShown);
  shown.seconds->node().SetActive(cooldown.overlayShown);
  shown.shade->fillAmount = cooldown.fill;
  if (shown.seconds->text != cooldown.text) shown.seconds->Set(cooldown.text);
}

void FightControlsView::ShowPad() {
  if (!knob_) return;
  // The axis is y up and the canvas y down, hence the minus: a full push up, (0, 1), moves the
  // knob by (0, -56).
  engine::Vec2 stick{controls_->GetAxis("Horizontal"), -controls_->GetAxis("Vertical")};
  knob_->anchoredPosition = stick * padReach_;
}

void FightControlsView::ShowNotice() {
  if (!notice_) return;
  bool any = !note_->notices.empty();
  notice_->node().SetActive(any);
  // ShowNoti appends, so the newest notice is at the back; testing any first keeps back() off an
  // empty list.
  if (any && notice_->text != note_->notices.back().text) notice_->Set(note_->notices.back().text);
}

}  // namespace skyrend
