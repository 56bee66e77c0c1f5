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
#include "engine/scene/node.h"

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
  boot.screen = std::move(screen);
  root.SetActive(true);
}

}  // namespace skyrend
