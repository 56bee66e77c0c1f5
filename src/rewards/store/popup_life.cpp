/*
 * Sells extra lives for gems or for a watched video, the latter up to a daily limit. Both ways end
 * in PayReward with the same number of lives. The count of videos used is kept in the settings
 * store under kUsedKey, which is read on opening, before a video starts and again when it ends.
 * Update keeps the description in step with the life timer while the dialog is open.
 */
#include "rewards/store/popup_life.h"

#include "core/data/data_manager.h"
#include "core/profile/current_user.h"
#include "engine/engine.h"
#include "engine/templates/templates.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/views/layout_template.h"

namespace skyrend {
namespace {

engine::SettingsStore& Store(engine::Engine& engine) { return engine.store(); }

}  // namespace

void PopupLife::Bind() {
  BindText("txtTitle", "Life.Title", LocalizeMono::TypeText::ABC);
  BindText("txtGemLabel", "Life.ForGems", LocalizeMono::TypeText::ABC);
  BindText("txtFreeLabel", "Life.ForVideo", LocalizeMono::TypeText::ABC);
  txtDesc = layout->Bind<engine::Text>("txtDesc");
  txtRemaining = layout->Bind<engine::Text>("txtRemaining");
  tfDogtag = layout->BindNode("tfDogtag");
  OnClick("btnGem", [this] { OnGem(); });
  OnClick("btnFree", [this] { OnFree(); });
  OnClick("btnBack", [this] { OnBack(); });
}

void PopupLife::WalkIn() {
  BaseDialog::WalkIn();
  video_.Reset();
  ShowRemaining(Store(engine()).GetInt(kUsedKey, 0));
}

// The first number is the count of videos used, not of those left, so it climbs towards
// kVideosADay.
void PopupLife::ShowRemaining(int used) { txtRemaining->Set(std::to_string(used) + "/" + std::to_string(kVideosADay)); }

void PopupLife::Update() {
  CurrentUser* profile = store_kit::Profile();
  // The profile can be absent and the label unbound, and either one skips this update.
  if (!profile || !txtDesc) return;
  const LifeSystemTask& lives = profile->lifeSystem;
  txtDesc->Set(lives.IsFull() ? store_kit::Text(engine(), "Other.DogtagFull")
                              : store_kit::Fill(store_kit::Text(engine(), "Other.DogtagDesc"), lives.GetTimer()));
}

// Neither way checks for full lives: a refill may take the count past the cap.
void PopupLife::OnGem() {
  store_kit::Sound(MenuSoundIndex::CLICK);
  DataManager* data = store_kit::Data();
  if (!data) return;
  // Holding exactly kGems is enough to buy. With less, nothing is spent, and the shortage dialog's
  // action opens the shop on its gem panel.
  if (data->diamond() < kGems) {
    return store_kit::ShowShortage(engine(), "Heroes.Gem", "OK", [] {
      DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::GEMS));
    });
  }
  data->SpendDiamond(kGems, "PopupLife");
  store_kit::PayReward({GrantKind::Life, kLives}, "PopupLife", store_kit::CentreOf(tfDogtag.get()));
}

void PopupLife::OnFree() {
  const int used = Store(engine()).GetInt(kUsedKey, 0);
  // A video still waiting for its answer blocks a second one. Otherwise two could start on the
  // same stored count and pass the daily limit together.
  if (used >= kVideosADay || video_.waiting()) return;
  store_kit::Sound(MenuSoundIndex::CLICK);
  video_.Video("BuyLife", [this](bool rewarded) {
    // A video that earns no reward returns before the count is raised, so it does not use up one
    // of the day's views.
    if (!rewarded) return;
    // If the stored count was 3 at the start and was set back to 0 while the video ran, this gives
    // 1; adding to the earlier value would have given 4.
    const int now = Store(engine()).GetInt(kUsedKey, 0) + 1;  // read again: the day may have turned meanwhile
    Store(engine()).SetInt(kUsedKey, now);
    store_kit::PayReward({GrantKind::Life, kLives}, "PopupLife", store_kit::CentreOf(tfDogtag.get()));
    ShowRemaining(now);
  });
}

void PopupLife::OnBack() {
  store_kit::Sound(MenuSoundIndex::BACK);
  DialogManager::Hide();
}

namespace {
// This object is constructed during static initialisation, which registers the template without a
// call from elsewhere; the lambda builds the dialog when the template is used.
const engine::TemplateRegistrar registrar("ui/Dialog/PopupLife", [](engine::Engine& engine) {
  return BuildFromLayout<PopupLife>(engine, "PopupLife");
});
}  // namespace

}  // namespace skyrend
