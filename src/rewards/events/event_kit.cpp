/*
 * Takes the event screens' requests to other screens, dialogs and panels, and flies battle-pass
 * medals. Screen changes pass through one fade helper, which drops a request when the screen's
 * template isn't registered, while shop and gift requests open dialogs instead. Panels are looked
 * up by name under the view layer and reused once made. A medal's points are recorded as owed
 * before anything is drawn, then credited as it lands, or settled at once when the medal can't be
 * built.
 */
#include "rewards/events/event_kit.h"

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "rewards/store/store_kit.h"
#include "ui/claims/fx_clamp_item.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/view_manager.h"

namespace skyrend::event_kit {
namespace {

using EView = ConfigDailyMissionRecord::EView;

bool HasView(ViewIndex view) {
  const char* name = ViewTemplateName(view);
  return name && engine::Templates::Has(std::string(ViewManager::kTemplateRoot) + "/" + name);
}

// The template test comes first, so a request for a screen that can't be built leaves the music
// playing and starts no fade.
void Fade(ViewIndex view, bool stopMusic = false) {
  if (!HasView(view)) return;
  if (stopMusic) AudioManager::I().StopMusic();
  LoadUIView::I().StartoadView([view] { ViewManager::SwitchView(view); });
}

}  // namespace

void OpenView(ViewIndex view) { Fade(view); }

void OpenShop(int panel) { DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(panel)); }

void OpenGifts(int tab) {
  store_kit::ShowDialog(DialogIndex::OnlineAndFreeDialog, std::make_shared<OnlineParams>(tab));
}

void GoTournament(engine::Engine& engine) {
  // A total level of 9 still gets the message; 10 is the first that gets in.
  if (GameManager::I().GetTotalLevel() > 9) {
    // Tested here as well as in Fade because the game mode is set in between. Without it, a
    // missing screen would leave TOURNAMENT set while the player stays where they were.
    if (!HasView(ViewIndex::TournamentView)) return;
    GameManager::I().gameMode = GameMode::TOURNAMENT;
    return Fade(ViewIndex::TournamentView, true);
  }
  auto params = std::make_shared<MessageWithOptionDialogParams>();
  params->msg = store_kit::Fill(store_kit::Text(engine, "Other.WarningFeature"), "10", "1",
                                store_kit::Text(engine, "Tournament.Title"));
  params->option = "GO";
  params->OnOptionButton = [] { Fade(ViewIndex::SelectMapView); };
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

void GoForAchievement(engine::Engine&, EView view) {
  switch (view) {
    case EView::CASINO:
      return Fade(ViewIndex::CasinoView);
    case EView::CONVERT:
    case EView::MERGE:
      return (void)store_kit::ShowDialog(DialogIndex::PopupConvert);
    case EView::TOURNAMENT:
      return Fade(ViewIndex::ArenaView, true);
    case EView::CHEST:
      return OpenShop(PopupIapParams::CHEST);
    case EView::USING_HERO:
      return Fade(ViewIndex::ShopView);
    case EView::MODE_BOSS:
      return Fade(ViewIndex::SelectModeView, true);
    case EView::EVOVLE:
      store_kit::Sound(MenuSoundIndex::CLICK);
      return (void)store_kit::ShowDialog(DialogIndex::popupTalent);
    default:
      return;
  }
}

engine::Node* ShownPanel(const std::string& name) {
  engine::Node* panel = ViewManager::I().node().FindDeep(name);
  return panel && panel->activeSelf() ? panel : nullptr;
}

// Looks for the panel before making it, so a second call reuses the same node with whatever state
// it kept; components have to reset themselves in OnEnable. The root node must be findable under
// the name asked for, or each call would make another.
engine::Node* ShowPanel(const std::string& name) {
  engine::Node& layer = ViewManager::I().node();
  engine::Node* panel = layer.FindDeep(name);
  if (!panel) panel = engine::Instantiate("ui/Popup/" + name, layer);
  if (!panel) return nullptr;
  panel->SetActive(true);
  panel->SetAsLastSibling();
  return panel;
}

void FlyMedal(int points, engine::Vec2 from, engine::Vec2 to, std::function<void()> landed) {
  DataManager* data = store_kit::Data();
  if (!data || points <= 0) return;
  const int token = data->owedRewards.Owe({{GrantKind::PassPoints, points, 0}}, "DailyTaskPanel");
  engine::Node* piece = engine::Instantiate("ui/Fx/ClaimMedal", DialogManager::I().node());
  Fx_ClampItem* item = piece ? piece->Get<Fx_ClampItem>() : nullptr;
  if (!item) {
    // With no piece to fly, the debt is paid here and the callback still runs, so a caller waiting
    // for the landing is not left hanging.
    data->owedRewards.Settle(token);
    if (landed) landed();
    return;
  }
  item->OnRun(
      from, to, 0.8f, 0.3f,
      [token, points, landed] {
        // The data manager is looked up again on landing, not captured, because the flight takes
        // time and the pointer might not outlast it.
        if (DataManager* owner = store_kit::Data())
          owner->owedRewards.Credit(token, {GrantKind::PassPoints, points, 0});
        if (landed) landed();
      },
      1);
}

namespace {
const engine::TemplateRegistrar medalPiece("ui/Fx/ClaimMedal", [](engine::Engine&) {
  auto piece = std::make_unique<engine::Node>("ClaimMedal");
  auto& rect = piece->Add<engine::RectTransform>();
  rect.Pin({0, 0}, {72, 72});
  rect.pivot = {0.5f, 0.5f};
  auto& fx = piece->Add<Fx_ClampItem>();
  auto& icon = piece->CreateChild("icon");
  icon.Add<engine::RectTransform>().Stretch();
  auto& image = icon.Add<engine::Image>();
  image.SetSprite("ui/medal");
  // Keeps a medal in flight from catching taps meant for what lies under it.
  image.raycastTarget = false;
  image.preserveAspect = true;
  fx.icon = &image;
  return piece;
});
}  // namespace

}  // namespace skyrend::event_kit
