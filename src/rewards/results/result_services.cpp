/*
 * Gives the result screens short calls into the audio, adverts, tuning values, translations and
 * templates around them. Where the advert service, analytics or player data may be absent, the
 * call answers with a fixed default.
 */
#include "rewards/results/result_services.h"

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/services/ads_manager.h"
#include "core/services/analytics_manager.h"
#include "core/services/remote_config.h"
#include "core/tables/config_data_manager.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/templates/templates.h"
#include "fight/battle/in_game_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/views/game_data.h"

namespace skyrend::results {

namespace {
// Used while no remote values are available, as is the limit below.
constexpr int kBaseCoinWin = 1500;
constexpr int kShowPackInGame = 5;
}  // namespace

// Null in two cases: there is no analytics manager, or it holds no remote values yet.
const RemoteConfig* Remote() {
  AnalyticsManager* analytics = AnalyticsManager::instance();
  return analytics ? analytics->remote.get() : nullptr;
}

int BaseCoinWin() { return Remote() ? Remote()->base_CoinWin() : kBaseCoinWin; }
// True without remote values, so the training fight then pays its multiplier with no video.
bool TutorialSkipsAds() { return !Remote() || Remote()->isTutorial_SkipAd(); }
int ShowPackInGame() { return Remote() ? Remote()->ShowPackInGame() : kShowPackInGame; }

float TalentValue(ETalent talent) {
  DataManager* data = LoadedData();
  // Missing player data and a missing talent table both give 0.
  if (!data) return 0;
  const ConfigTalentData* talents = ConfigDataManager::I().configTalentData.get();
  return talents ? talents->GetTalentValue(talent, data->GetTalentLevel(talent)) : 0;
}

void Click() { AudioManager::I().PlaySound(MenuSoundIndex::CLICK); }

// Without the advert service done runs before this call returns, so callers must have their state
// ready beforehand. It must hold a callable, as an empty std::function throws when called.
void ShowRewardedVideo(const std::string& placement, std::function<void(bool rewarded)> done) {
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowRewardBasedVideo(placement, std::move(done));
  else
    done(false);
}

// False without the service, which lets OnNoThank go straight to the plain claim.
bool IsVideoReady() {
  AdsManager* ads = AdsManager::Instance();
  return ads && ads->IsVideoReady();
}

void ShowInterstitial(const std::string& placement) {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowIS(placement);
}

InGameManager* Battle(engine::Engine& engine) { return engine.FindObjectOfType<InGameManager>(); }

std::string Text(engine::Engine& engine, const std::string& key) { return engine::LocalizationOf(engine).Get(key); }

// Looks up the full path, the dialog root joined to the name, without creating anything.
bool HasDialog(const char* templateName) {
  return engine::Templates::Has(std::string(DialogManager::kTemplateRoot) + "/" + templateName);
}

}  // namespace skyrend::results

#include "ui/views/view_manager.h"

namespace skyrend::results {

bool HasView(int viewIndex) {
  const char* name = ViewTemplateName(static_cast<ViewIndex>(viewIndex));
  // The name is tested first because a view may have no template name, and a null pointer must not
  // be joined to a string.
  return name && engine::Templates::Has(std::string(ViewManager::kTemplateRoot) + "/" + name);
}

}  // namespace skyrend::results
