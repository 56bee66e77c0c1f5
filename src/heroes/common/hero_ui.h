#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/match/view_index.h"
#include "core/types.h"
#include "heroes/progression/hero_progress.h"
#include "heroes/progression/hero_rules.h"

namespace engine {
class Engine;
class Image;
class Text;
}  // namespace engine

namespace skyrend {

class ConfigHeroData;
class HeroDataRecord;
struct CharacterInfo;

// What the hero screens and dialogs share: sounds, texts, the shortage messages, rewarded videos and the art that
// stands for ranks, stones and heroes.

void Play(MenuSoundIndex sound);
/// The localised text of a key in the current language.
std::string Tr(engine::Engine& engine, const std::string& key);
/// A localised template filled with its {0}, {1}, {2}; the template as it stands when it does not format.
std::string TrFormat(engine::Engine& engine, const std::string& key, const std::string& a0, const std::string& a1 = "",
                     const std::string& a2 = "", const std::string& a3 = "");
std::string Upper(const std::string& text);

/// "Not enough X", with a button that goes where X is got. Item keys: "Heroes.Gem", "Heroes.Coin",
/// "Heroes.TicketSpin", "Heroes.Fragment".
std::string ValueMessage(engine::Engine& engine, const std::string& itemKey);
void ShowValueMessage(engine::Engine& engine, const std::string& itemKey, std::function<void()> go);
/// "Reach level X in the story", with a button that fades to the chapter map.
void ShowLevelMessage(engine::Engine& engine, int levelRequire, const std::string& heroName, const std::string& option);
void ShowMessage(const std::string& text);
/// Opens the fragment progress dialog: held against needed, with the ways to get more.
void ShowFragmentShortage(engine::Engine& engine, int held, int needed);
void FadeToView(ViewIndex view);
/// Opens the shop dialog on a panel (1 gems, 2 coins, 3 chests).
void OpenShop(int panel);

/// Asks for a rewarded video; `paid` runs only when it paid out. One request at a time: a second tap while a video
/// is on its way asks for nothing.
void RewardedVideo(const std::string& placement, std::function<void()> paid, std::function<void()> unpaid = nullptr);

/// The hero catalogue and the player's side of it; null before start-up has loaded them.
ConfigHeroData* Catalogue();
CharacterInfo* HeroInfo(int hero);
std::unique_ptr<HeroProgress> MakeProgress(engine::Engine& engine);

// Art names.
std::string RankIcon(ERank rank);
std::string RankCard(ERank rank);
std::string StoneIcon(int tier);
/// The hero's picture in its current form; a locked hero shows its locked picture, unless the card shows what it
/// holds (`skipLock`: the plain picture).
void ShowPortrait(engine::Image& image, const HeroDataRecord& record, bool skipLock = false);
std::string RankColourHex(ERank rank);
/// "Level 1/30": the player's own level of the hero and the cap of its form, as the roster will show them. The
/// reveals use it during the tutorial fight too, where the heroes fight boosted but are not the player's yet.
std::string OwnLevelText(engine::Engine& engine, const HeroDataRecord& record);

/// A fill bar and its "held/needed" text; true when full.
bool ShowBar(engine::Image* fill, engine::Text* text, int held, int needed);

}  // namespace skyrend
