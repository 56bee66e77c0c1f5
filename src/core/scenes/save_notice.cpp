/*
 * Shows a short banner about the state of the save. Awake hides the banner, listens to the store
 * for failed saves and then reports how the store recovered at start-up; both paths end in Show,
 * which runs a timed routine.
 */
#include "core/scenes/save_notice.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"

namespace skyrend {

SaveNotice::SaveNotice() = default;
SaveNotice::~SaveNotice() = default;

void SaveNotice::Awake() {
  layout_ = engine::Layout::Load(engine(), "save_notice", node());
  banner_ = layout_->BindNode("saveNotice");
  text_ = layout_->Bind<engine::Text>("txtSaveNotice");
  if (banner_) banner_->SetActive(false);
  saveWorking_ = engine().store().OnSaveWorking.Connect([this](bool working) {
    if (!working && !toldCannotSave_) {
      toldCannotSave_ = true;
      Show("Save.CannotSave");
    }
  });
  switch (engine().store().recovery()) {
    case engine::SaveRecovery::FromBackup:
      Show("Save.RestoredFromBackup");
      break;
    case engine::SaveRecovery::Afresh:
      Show("Save.StartedAfresh");
      break;
    case engine::SaveRecovery::None:
      break;
  }
}

void SaveNotice::Show(const std::string& key) {
  if (!banner_) return;
  if (text_) text_->Set(engine::LocalizationOf(engine()).Get(key));
  // A message that arrives while another is up gets its own full 5 seconds; the older routine
  // would otherwise hide it early.
  StopRoutine(showing_);
  showing_ = StartRoutine(ShowFor(5));
}

engine::Routine SaveNotice::ShowFor(double seconds) {
  banner_->SetActive(true);
  co_await engine::RealSeconds(seconds);
  banner_->SetActive(false);
}

}  // namespace skyrend
