#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/data/owed_rewards.h"
#include "core/match/dialog_index.h"
#include "engine/core/math.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace skyrend {

class CurrentUser;
class DataManager;
class ConfigHeroData;
class HeroDataRecord;

/// The few things every shop and event dialog does alike: sounds, texts, the "not enough" message, paying one
/// reward, and asking for a video or a purchase with one answer per tap.
namespace store_kit {

void Sound(MenuSoundIndex sound);
/// The text of a localisation key in the current language.
std::string Text(engine::Engine& engine, const std::string& key);
std::string Upper(engine::Engine& engine, const std::string& key);
/// A "{0}" text filled in, as the texts are written.
std::string Fill(const std::string& pattern, const std::string& a, const std::string& b = "",
                 const std::string& c = "");

/// Draws from the game's shared generator: an integer in [low, high), and a value in [0, 1].
int RandomInt(int low, int high);
float Random01();

/// The player's data and profile, or null while the foundation has not loaded them.
DataManager* Data();
CurrentUser* Profile();
int Chapter();
/// The hero catalogue, or null before start-up has loaded it.
ConfigHeroData* Heroes();

/// "You do not have enough …" for the item's text key.
std::string ShortageText(engine::Engine& engine, const std::string& itemKey);
/// That message with one option, whose action runs once the message has closed.
void ShowShortage(engine::Engine& engine, const std::string& itemKey, const std::string& option,
                  std::function<void()> action);

/// Pays one reward: owed from this step, then flown to the bar (coins, gems, spin tickets, lives) or credited.
/// `from` is where the pieces start, in canvas units.
void PayReward(const Grant& grant, const std::string& location, engine::Vec2 from);
/// Pays one reward through the reward-claim dialog, which may offer a video to double it (`isX2`); lives and pass
/// points, which it does not show, are paid as `PayReward` does.
void ClaimReward(const Grant& grant, const std::string& location, bool isX2, engine::Vec2 from);
/// The centre of a node on the canvas, where fly-in pieces start.
engine::Vec2 CentreOf(engine::Node* node);

/// A hero's portrait, or the fragment icon for a hero still without one.
std::string PortraitOf(engine::Engine& engine, const HeroDataRecord& hero);

/// Grants heroes: each is the player's in this step, and the unlock reveal then shows them one after another;
/// `then` runs when the last reveal has closed (at once without a reveal).
void RevealHeroes(std::vector<int> heroes, std::function<void()> then = nullptr);

/// Opens a dialog when its template exists; answers whether it did.
bool ShowDialog(DialogIndex id, std::shared_ptr<DialogParams> params = nullptr);

/// A rewarded video or a purchase that answers at most once per tap: a second tap while the first waits is
/// ignored, so nothing is paid or charged twice.
class OneAnswer {
 public:
  void Video(const std::string& placement, std::function<void(bool)> answered);
  void Purchase(const std::string& productId, std::function<void(bool)> answered);
  bool waiting() const { return waiting_; }
  /// A dialog shown again starts afresh; the store itself still refuses a second purchase while one waits.
  void Reset() { waiting_ = false; }

 private:
  std::function<void(bool)> Guard(std::function<void(bool)> answered);
  bool waiting_ = false;
};

/// The store's price text of a product, or the default when the store does not know it.
std::string Price(const std::string& productId, const std::string& usdDefault);

}  // namespace store_kit
}  // namespace skyrend
