/*
 * Runs start-up as a chain of callbacks and routines on one controller. Awake prepares the texts
 * and starts the animated loading line; Start asks for the tables, and each stage then starts the
 * next from its completion callback, from EndInitConfig through OnGameDataDone to IEShowPlay.
 * InitGame ends the chain by choosing between the tutorial and the version check. The order
 * matters because later stages read the save and match data that earlier ones load. The callbacks
 * capture the controller, so it has to outlive them.
 */
#include "app/boot/boot_game_manager.h"

#include "core/audio/audio_manager.h"
#include "core/clock/true_time.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/ladder/leader_board_manager.h"
#include "core/match/game_manager.h"
#include "core/profile/current_user.h"
#include "core/scenes/loading_screens.h"
#include "core/services/ads_manager.h"
#include "core/services/analytics_manager.h"
#include "core/types.h"
#include "core/util/string_extensions.h"
#include "engine/canvas/clip_animation.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"

#ifndef SKYREND_VERSION
#define SKYREND_VERSION "1.0"
#endif

namespace skyrend {
namespace {

// These numbers are both what the device reports and what is stored under "language"; kEnglish
// doubles as the fallback.
constexpr int kJapanese = 22, kPortuguese = 28, kSpanish = 34, kVietnamese = 39, kEnglish = 10;

std::string Localized(engine::Engine& engine, const char* key) { return engine::LocalizationOf(engine).Get(key); }

}  // namespace

BootGameManager::BootGameManager() = default;
BootGameManager::~BootGameManager() = default;

// A number without a case, kEnglish included, lands on the default, so an unknown stored value
// still yields a usable column.
const char* BootGameManager::LanguageColumn(int language) {
  switch (language) {
    case kJapanese:
      return "Japan";
    case kPortuguese:
      return "BDN";
    case kSpanish:
      return "TBN";
    case kVietnamese:
      return "VietNam";
    default:
      return "English";
  }
}

// For example 28 is kept as it is, while an unlisted number gives 10.
int BootGameManager::DefaultLanguage(int deviceLanguage) {
  bool known = deviceLanguage == kJapanese || deviceLanguage == kPortuguese || deviceLanguage == kSpanish;
  return known ? deviceLanguage : kEnglish;
}

void BootGameManager::Bind(engine::Layout& layout) {
  txtVersion = layout.Bind<engine::Text>("txtVersion");
  txtVersion2 = layout.Bind<engine::Text>("txtVersion2");
  txtLoading = layout.Bind<engine::Text>("txtLoading");
  objFakeLoading = layout.BindNode("objFakeLoading");
  // The same layout name as the text above: one node carries both the text and its animation.
  animTxtLoading = layout.Bind<engine::ClipAnimation>("txtLoading");
  btnPlay = layout.Bind<engine::Button>("btnPlay");
  objLoading1 = layout.BindNode("objLoading1");
  objLoading2 = layout.BindNode("objLoading2");
}

void BootGameManager::Awake() {
  engine::LocalizationOf(engine()).Load(engine().resources());
  // A wiped store keeps the fresh profile, and the language is chosen again, as on a first run.
  if (ClearCache) ClearEverything();
  ChooseLanguage();
  // InitGame reads the static copy, which is overwritten here from the instance's setting.
  isTest = _isTest;
  // The same version as the settings show: the project's own; the build number only decides the update prompt.
  const std::string version = std::string("v.") + SKYREND_VERSION;
  if (txtVersion) txtVersion->Set(version);
  if (txtVersion2) txtVersion2->Set(version);
  if (btnPlay) btnPlay->interactable = false;
  // The id is kept so that the endless dots can be stopped before another text takes their place.
  _routine = StartRoutine(IEShowTxtLoading());
}

void BootGameManager::ChooseLanguage() {
  auto& store = engine().store();
  int fallback = DefaultLanguage(engine().device().Language());
  if (!store.HasKey("language")) {
    // Storing the fallback fixes the choice: a later change of the device's language no longer
    // alters the game's.
    store.SetInt("language", fallback);
    store.Save();
  }
  engine::LocalizationOf(engine()).SetLanguage(LanguageColumn(store.GetInt("language", fallback)));
}

void BootGameManager::ClearEverything() {
  engine().store().DeleteAll();
  Foundation::I().profiles().ClearData();
  // Saving comes last, because a profile saved before DeleteAll would be wiped with the rest.
  Foundation::I().profiles().main().Save();
}

void BootGameManager::Start() {
  AudioManager::I().PlayMusic(MusicIndex::MENU);
  engine().device().KeepScreenOn(true);
  Foundation::I().LoadTables([this] { EndInitConfig(); }, [this](const std::string& why) { StartUpFailed(why); });
}

void BootGameManager::StartUpFailed(const std::string& why) {
  // Without this the dots routine would overwrite the message within half a second.
  StopRoutine(_routine);
  if (txtLoading) txtLoading->Set(why);  // the game cannot go on without its tables: say which one
}

void BootGameManager::EndInitConfig() {
  Foundation::I().LoadSaveGameData();
  if (isUnlockLevel) {  // the level keys go through the data store, so they wait for it
    auto& data = DataManager::I();
    // Covers 10 maps of 15 levels, 150 in all, each with stars 0 to 2 set; map 9 is the last of
    // them.
    for (int map = 0; map < 10; ++map)
      for (int level = 0; level < 15; ++level) {
        data.OnUnlockedLevel(level, 0, map);
        for (int star = 0; star < 3; ++star) data.SetStarLevel(level, 0, map, star);
        data.SetCompletedLevel(level, 0, map);
      }
    data.MapCurrent(9);
  }
  OnInitDataDone();
}

void BootGameManager::OnInitDataDone() {
  // Called before Init, so that whatever the hook connects is already in place when Init starts
  // its work.
  if (onMatchReady) onMatchReady();
  GameManager::I().Init([this] { OnInitFLB(); });
}

void BootGameManager::OnInitFLB() {
  Foundation::I().InitLeaderBoard([this] { OnGameDataDone(); });
}

void BootGameManager::OnGameDataDone() {
  if (!analytics) analytics = AnalyticsManager::instance();
  if (analytics) {
    // A function rather than a number, so that each reading takes the day from the current save
    // data.
    analytics->playedDay = [] { return DataManager::I().saveData.playedDay; };
    analytics->StartRoutine(analytics->StartAnalytics());
  }
  TimeLoad = static_cast<float>(engine().time().time);
  StartRoutine(IEShowPlay());
}

engine::Routine BootGameManager::IEShowTxtLoading() {
  const std::string loading = StringExtensions::ToUpper(Localized(engine(), "Other.Loading"));
  // The count runs 0, 1, 2, 3 and back to 0, so a full cycle lasts two seconds. The loop has no
  // end of its own and runs until StopRoutine.
  for (int dots = 0;; dots = (dots + 1) % 4) {
    if (txtLoading) txtLoading->Set(loading + std::string(static_cast<size_t>(dots), '.'));
    co_await engine::Seconds(0.5);
  }
}

// Views and dialogs are built in separate frames, so the work does not all fall into one step.
engine::Routine BootGameManager::IEShowPlay() {
  co_await engine::NextFrame();
  if (spawnViews) spawnViews();
  co_await engine::NextFrame();
  if (spawnDialogs) spawnDialogs();
  AdsManager* ads = AdsManager::Instance();
  const double start = engine().time().time;
  // Goes on when the advert SDK is ready or after three seconds, and at once without an adverts
  // manager. With the two seconds below, adverts delay the start by about five seconds at most.
  co_await engine::Until([this, ads, start] { return !ads || ads->isInitSdk() || engine().time().time - start >= 3; });
  if (ads && !ads->IsVideoReady()) {
    engine::LogInfo("Waiting ads...");
    co_await engine::Seconds(2);
  }
  StopRoutine(_routine);
  if (txtLoading) txtLoading->Set(StringExtensions::ToUpper(Localized(engine(), "Other.TapToPlay")));
  if (animTxtLoading) animTxtLoading->Play("pulse");
  if (btnPlay) btnPlay->interactable = true;
  if (objLoading1) objLoading1->SetActive(true);
  if (objLoading2) objLoading2->SetActive(true);
  InitGame();
}

void BootGameManager::InitGame() {
  if (objFakeLoading) objFakeLoading->SetActive(false);
  auto& store = engine().store();
  auto* analyticsManager = AnalyticsManager::instance();
  int pack = analyticsManager && analyticsManager->remote ? analyticsManager->remote->GetIDPackX2() : 1;
  // Written only when absent, so a value from an earlier run survives. Without remote config the
  // pack is 1 and the key is "packgemx21".
  if (!store.HasKey("packgemx2" + std::to_string(pack))) store.SetInt("packgemx2" + std::to_string(pack), 1);
  StartSuperSale();
  // Only the key's presence counts, not its value. A test run writes it too, so later runs also
  // skip the tutorial.
  if (store.HasKey("trund.first") || isTest) {
    store.SetInt("trund.first", 1);
    CheckVersionThenLoadMenu();
    return;
  }
  auto& match = GameManager::I();
  match.player(0);
  match.npc(75);
  match.npc2 = 8;
  match.npc3 = 14;
  match.gameMode = GameMode::VERSUS;
  LoadScene(static_cast<int>(SceneIndex::Tutorial));
}

void BootGameManager::StartSuperSale() {
  auto& sale = Foundation::I().profiles().main()._X2SuperSaleSchedule;
  // A playedDay of 0, 3 or 6 qualifies, as does any weekend day.
  bool saleDay = GameManager::I().isWeekend() || DataManager::I().saveData.playedDay % 3 == 0;
  // A countdown already running is left alone, so restarting the game does not extend the sale.
  if (!saleDay || sale.IsCounDown()) return;
  sale.OnResetTimer();
  for (int n = 0; n < 5; ++n) engine().store().SetInt("packgemx2" + std::to_string(n), 1);
}

void BootGameManager::CheckVersionThenLoadMenu() {
  auto* analyticsManager = AnalyticsManager::instance();
  RemoteConfig* remote = analyticsManager ? analyticsManager->remote.get() : nullptr;
  // Without remote config latest is 0, so the default version 1 goes straight to the menu; a
  // latest of 2 would bring up the dialog.
  int latest = remote ? static_cast<int>(remote->VersionCurrent()) : 0;
  int lock = remote ? static_cast<int>(remote->LockUpdate()) : 0;
  if (version_current >= latest || !showUpdateDialog) {
    LoadScene(static_cast<int>(SceneIndex::MenuScene));
    return;
  }
  const bool forced = lock == 1;
  // A forced update is a dead end: the dialog only opens the store page, and the menu never loads in this run.
  showUpdateDialog(
      forced, [this] { OpenStorePage(); },
      [this, forced] {
        if (forced)
          OpenStorePage();
        else
          LoadScene(static_cast<int>(SceneIndex::MenuScene));
      });
}

void BootGameManager::OpenStorePage() {
  auto* analyticsManager = AnalyticsManager::instance();
  std::string link = analyticsManager && analyticsManager->remote ? analyticsManager->remote->StorePageLink() : "";
  // An empty link opens nothing.
  if (!link.empty()) engine().device().OpenLink(link);
}

void BootGameManager::LoadScene(int buildIndex) { GlobalGUI::I().loadMainMenu->ShowBackground(buildIndex); }

}  // namespace skyrend
