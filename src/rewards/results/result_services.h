#pragma once
#include <functional>
#include <string>

#include "core/types.h"

namespace engine {
class Engine;
}

namespace skyrend {

class InGameManager;
class RemoteConfig;

/// What the result screens reach in the game around them, each call safe when its service is not there (a screen
/// shown on its own by a tool).
namespace results {

/// The remote tuning values; null before analytics has started.
const RemoteConfig* Remote();
int BaseCoinWin();
bool TutorialSkipsAds();
int ShowPackInGame();
/// The player's value of a talent; 0 before it is learned.
float TalentValue(ETalent talent);
void Click();
/// A rewarded video; with no advert service the answer is "not rewarded", at once.
void ShowRewardedVideo(const std::string& placement, std::function<void(bool rewarded)> done);
bool IsVideoReady();
void ShowInterstitial(const std::string& placement);
/// The running battle's controller, or null outside a battle.
InGameManager* Battle(engine::Engine& engine);
/// The screen's text of a key in the current language.
std::string Text(engine::Engine& engine, const std::string& key);
/// Opens a dialog when there is one of that number; false when its template is not there yet.
bool HasDialog(const char* templateName);

}  // namespace results
}  // namespace skyrend

namespace skyrend::results {
/// Whether the menu has a screen of that number yet.
bool HasView(int viewIndex);
}  // namespace skyrend::results
