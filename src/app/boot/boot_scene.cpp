#include "app/boot/boot_scene.h"

#include "app/boot/boot_game_manager.h"
#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/scenes/loading_screens.h"
#include "core/services/ads_manager.h"
#include "core/services/analytics_manager.h"
#include "core/services/house_sheets.h"
#include "core/services/in_app_manager.h"
#include "core/tables/mission_tables.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/pool/ui_pooling.h"
#include "ui/views/ui_root.h"
#include "ui/views/view_manager.h"

namespace skyrend {
namespace {

// The advert and store gateways report to the player's data once it is loaded.
void WireGateways(AdsManager& ads, InAppManager& store) {
  ads.totalLevel = [] { return Foundation::I().dataLoaded() ? GameManager::I().GetTotalLevel() : 0; };
  ads.onVideoRewarded = [] {
    if (!Foundation::I().dataLoaded()) return;
    DataManager::I().UpdateDailyMission(static_cast<int>(ConfigDailyMissionRecord::TypeMission::VIDEOADS), 1);
    DataManager::I().AddAdReward();
  };
  ads.stopMusic = [] { AudioManager::I().StopMusic(); };
  ads.resumeMusic = [] { AudioManager::I().PlayMusic(); };
  store.onPurchased = [](const std::string& productId) {
    if (!Foundation::I().dataLoaded()) return;
    auto& data = DataManager::I();
    ++data.saveData.totalIapPurchased;
    auto& match = GameManager::I();
    if (auto* analytics = AnalyticsManager::instance())
      analytics->iapPurchased(productId, data.saveData.playedDay, match.player(), match.GetTotalLevel());
  };
}

// The managers that every scene expects to find, made once and kept for the run.
void BuildServices(engine::Engine& engine) {
  if (engine.persistentScene().FindRoot("Services")) return;
  engine::Node& services = engine.persistentScene().CreateRoot("Services");
  services.Add<AnalyticsManager>();
  auto& ads = services.Add<AdsManager>();
  auto& store = services.Add<InAppManager>();
  services.CreateChild("[@AudioManager]").Add<AudioManager>();
  WireGateways(ads, store);
  if (ads.localService() && store.localService())
    services.CreateChild("HouseSheets").Add<HouseSheets>().Serve(*ads.localService(), *store.localService());
}

// The update dialog: a forced update only offers the store; an optional one lets the player go on.
void ShowUpdateDialog(engine::Engine& engine, bool forced, std::function<void()> openStore,
                      std::function<void()> closed) {
  auto& texts = engine::LocalizationOf(engine);
  if (forced) {
    DialogManager::Show(DialogIndex::MessageDialog,
                        std::make_shared<MessageDialogParams>(texts.Get("Tutorial.UpdateGame")));
  } else {
    auto params = std::make_shared<MessageWithOptionDialogParams>();
    params->msg = texts.Get("Tutorial.UpdateGame");
    params->option = texts.Get("Tutorial.UpdateGame2");
    params->OnOptionButton = std::move(openStore);
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, std::move(params));
  }
  if (BaseDialog* dialog = DialogManager::CurrentDialog()) dialog->onClose.Add(std::move(closed), true);
}

// The menus' framework: pools built at start-up, and the screen the match set-up asks for once the menu has loaded.
void WireMenus(engine::Engine& engine, BootGameManager& boot) {
  UIRoot& menus = UIRoot::Of(engine);
  boot.spawnViews = [&menus] { menus.views().pool().OnSpawnUI(); };
  boot.spawnDialogs = [&menus] { menus.dialogs().pool().OnSpawnUI(); };
  // The menus follow the match set-up's requests for a screen for the whole run; the menu's loading screen goes once
  // the first has walked in.
  boot.onMatchReady = [&menus] {
    menus.following = ViewManager::Follow(GameManager::I(), [] { GlobalGUI::I().loadMainMenu->HideBackground(); });
  };
  boot.showUpdateDialog = [&engine](bool forced, std::function<void()> openStore, std::function<void()> closed) {
    ShowUpdateDialog(engine, forced, std::move(openStore), std::move(closed));
  };
}

}  // namespace

void BuildBootScene(engine::Scene& scene) {
  engine::Engine& engine = scene.engine();
  BuildServices(engine);
  Foundation::I();
  GlobalGUI::I();
  // Built while hidden, so that the controller wakes with its screen already bound.
  engine::Node& root = engine::Canvas::CreateRoot(scene, "BootCanvas").CreateChild("Boot");
  root.SetActive(false);
  root.Add<engine::RectTransform>().Stretch();
  auto screen = engine::Layout::Load(engine, "boot", root);
  auto& boot = root.Add<BootGameManager>();
  if (screen) boot.Bind(*screen);
  WireMenus(engine, boot);
  boot.screen = std::move(screen);
  root.SetActive(true);
}

}  // namespace skyrend
