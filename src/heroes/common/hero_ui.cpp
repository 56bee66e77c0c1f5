/*
 * Gathers the helpers the hero screens share. Text helpers look up and fill localised templates,
 * and the message helpers build on them to fill dialog parameters for DialogManager. Catalogue is
 * the gate to the loaded hero data: HeroInfo and MakeProgress go through it and return null while
 * it does. The art helpers turn ranks, stone tiers and hero records into sprite names, and the one
 * state kept here is the flag for a pending video.
 */
#include "heroes/common/hero_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/services/ads_manager.h"
#include "core/tables/config_data_manager.h"
#include "core/tables/enum_names.h"
#include "core/util/string_extensions.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/resources/resources.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/dialogs/hero_dialog_params.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/view_manager.h"

namespace skyrend {
namespace {

// Shared by all callers of RewardedVideo, so a request from one screen also holds back those from
// another.
bool videoPending = false;

// The colours of the ranks, lowest first: the same as the rank shields are painted in.
constexpr const char* kRankColours[] = {"b08a6c", "9aa4bc", "5fd060", "3aa6ff", "b45cff",
                                        "ff5cb0", "ffb020", "ff4040", "38e8d8"};

}  // namespace

void Play(MenuSoundIndex sound) { AudioManager::I().PlaySound(sound); }

std::string Tr(engine::Engine& engine, const std::string& key) { return engine::LocalizationOf(engine).Get(key); }

std::string TrFormat(engine::Engine& engine, const std::string& key, const std::string& a0, const std::string& a1,
                     const std::string& a2, const std::string& a3) {
  const std::string pattern = Tr(engine, key);
  try {
    // The pattern is known only at run time, so a bad one throws here instead of failing to
    // compile. Unused arguments are ignored, while a pattern that asks for "{4}" throws, as only 0
    // to 3 are given, and is shown unfilled.
    return fmt::format(fmt::runtime(pattern), a0, a1, a2, a3);
  } catch (const fmt::format_error&) {
    return pattern;
  }
}

std::string Upper(const std::string& text) { return StringExtensions::ToUpper(text); }

std::string ValueMessage(engine::Engine& engine, const std::string& itemKey) {
  std::string text = TrFormat(engine, "Heroes.NotiValue", Tr(engine, itemKey));
  // Turns a backslash followed by "n", two characters in the text, into one real line break. The
  // search resumes at the replaced spot, which no longer matches, so the loop moves on.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return text;
}

void ShowValueMessage(engine::Engine& engine, const std::string& itemKey, std::function<void()> go) {
  auto params = std::make_shared<MessageWithOptionDialogParams>();
  params->msg = ValueMessage(engine, itemKey);
  params->option = Tr(engine, "Heroes.Go");
  params->defaultOption = Tr(engine, "Dialog.Ok");
  params->OnOptionButton = std::move(go);
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

void ShowLevelMessage(engine::Engine& engine, int levelRequire, const std::string& heroName,
                      const std::string& option) {
  auto params = std::make_shared<MessageWithOptionDialogParams>();
  // The template's {0} is the requirement's label, {1} the story mode's name and {2} the hero's
  // name.
  params->msg =
      TrFormat(engine, "Heroes.NotiLevel", RequirementLabel(levelRequire), Tr(engine, "Other.StoryMode"), heroName);
  params->option = option;
  params->defaultOption = Tr(engine, "Dialog.Ok");
  params->OnOptionButton = [] { FadeToView(ViewIndex::SelectMapView); };
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

void ShowMessage(const std::string& text) {
  DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<MessageDialogParams>(text));
}

void ShowFragmentShortage(engine::Engine& engine, int held, int needed) {
  DialogManager::Show(DialogIndex::MessageShopViewDialog, std::make_shared<MessageShopViewDialogParams>(
                                                              held, needed, ValueMessage(engine, "Heroes.Fragment")));
}

void FadeToView(ViewIndex view) {
  LoadUIView::I().StartoadView([view] { ViewManager::SwitchView(view); });
}

void OpenShop(int panel) { DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(panel)); }

void RewardedVideo(const std::string& placement, std::function<void()> paid, std::function<void()> unpaid) {
  AdsManager* ads = AdsManager::Instance();
  // Neither callback runs on this path, so a caller must not count on `unpaid` to learn that no
  // video was asked for.
  if (!ads || videoPending) return;
  // Set before the request, so the flag is not left on if the callback comes back at once.
  videoPending = true;
  ads->ShowRewardBasedVideo(placement, [paid = std::move(paid), unpaid = std::move(unpaid)](bool rewarded) {
    // Cleared before the callbacks, so either of them may ask for another video.
    videoPending = false;
    if (rewarded && paid) paid();
    if (!rewarded && unpaid) unpaid();
  });
}

ConfigHeroData* Catalogue() {
  // Exists is tested first, so the instance is not asked for before it is there.
  return Foundation::Exists() && Foundation::I().dataLoaded() ? &Foundation::I().heroes() : nullptr;
}

CharacterInfo* HeroInfo(int hero) {
  ConfigHeroData* heroes = Catalogue();
  // Points into the catalogue's own array, so the caller must not delete it. Ids below 0 or from
  // Count() up give null.
  return heroes && hero >= 0 && hero < heroes->Count() ? &heroes->characterInfos[hero] : nullptr;
}

std::unique_ptr<HeroProgress> MakeProgress(engine::Engine& engine) {
  ConfigHeroData* heroes = Catalogue();
  ConfigDataManager& tables = Foundation::I().tables();
  // Record 0 is read below, so an empty upgrade table gives null just as a missing one does.
  if (!heroes || !tables.configHeroUpgrade || tables.configHeroUpgrade->records.empty()) return nullptr;
  return std::make_unique<HeroProgress>(DataManager::I(), *heroes, tables.configHeroUpgrade->records[0], engine.store(),
                                        GameManager::I().GetTotalLevel());
}

std::string RankIcon(ERank rank) { return "ui/rank_" + std::string(kRankNames[RankValue(rank)]); }
std::string RankCard(ERank rank) { return "ui/card_" + std::string(kRankNames[RankValue(rank)]); }
// Tiers out of range take the nearest picture: -1 gives "ui/stone_0".
std::string StoneIcon(int tier) { return "ui/stone_" + std::to_string(std::clamp(tier, 0, kTopStoneTier)); }
// The table has nine entries and the index is not clamped, so the rank's value must lie between 0
// and 8. The text carries no leading "#".
std::string RankColourHex(ERank rank) { return kRankColours[RankValue(rank)]; }

std::string OwnLevelText(engine::Engine& engine, const HeroDataRecord& record) {
  // The stored level counts from 0: a level of 0 with a cap of 30 reads "1/30".
  return fmt::format("{} {}/{}", Tr(engine, "Heroes.Level"), record.OwnLevel() + 1, record.OwnLevelCap());
}

void ShowPortrait(engine::Image& image, const HeroDataRecord& record, bool skipLock) {
  engine::Resources& art = image.engine().resources();
  const std::string locked = record.getSprite2(false);
  if (!skipLock && !record.getUnlocked() && art.HasSprite(locked)) {
    image.SetSprite(locked);
    // The locked picture is shown ungreyed, and the grey is cleared because the image may still
    // carry it from an earlier hero.
    image.SetGrey(false);
    return;
  }
  // A picture still being drawn: the hero's own picture greyed while locked, else a silhouette.
  const std::string picture = record.getSprite2(true);
  image.SetSprite(art.HasSprite(picture) ? picture : "ui/hero_silhouette");
  image.SetGrey(!skipLock && !record.getUnlocked());
}

bool ShowBar(engine::Image* fill, engine::Text* text, int held, int needed) {
  // A need of 0 or less counts as full, which also avoids dividing by zero.
  const float ratio = needed > 0 ? static_cast<float>(held) / static_cast<float>(needed) : 1.f;
  // Only the fill is clamped: 45 held of 30 fills the bar to 1, but the text still reads "45/30"
  // and the result is true.
  if (fill) fill->fillAmount = std::clamp(ratio, 0.f, 1.f);
  if (text) text->Set(fmt::format("{}/{}", held, needed));
  return ratio >= 1;
}

}  // namespace skyrend
