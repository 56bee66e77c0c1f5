/*
 * Gives testers a set of named cheats and a panel, toggled with F1, that runs them. Entries is the
 * single list behind both: Build makes one button per entry, and Run finds an entry by the same
 * name when its button is tapped. The operations change shared game data or the running battle
 * rather than the console itself.
 */
#include "screens/debug/debug_options.h"

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/profile/current_user.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "fight/battle/in_game_manager.h"
#include "fight/fighter/base_character.h"

namespace skyrend {
namespace {

constexpr int kCheatAmount = 99999999;
constexpr int kCheatPieces = 99999;
constexpr int kStoneTiers = 7;
constexpr const char* kCheat = "cheat";

// Searched afresh on each call and null outside a fight, so no pointer to a finished battle is
// kept.
InGameManager* RunningBattle() { return engine::Engine::Current().FindObjectOfType<InGameManager>(); }

}  // namespace

DebugOptions& DebugOptions::I() {
  static DebugOptions options;
  return options;
}

void DebugOptions::UnlockToLevel(int value) {
  engine::LogInfo("value_{}", value);
  unlockLevel = value;
}

void DebugOptions::ClearData() {
  Foundation& foundation = Foundation::I();
  // The profiles are cleared before the main one is saved, so what gets saved is the emptied
  // state. Wiping the settings store also returns the guides and hints kept there to their
  // defaults.
  foundation.profiles().ClearData();
  foundation.profiles().main().Save();
  engine::SettingsStore& store = engine::Engine::Current().store();
  store.DeleteAll();
  store.Commit();
  engine::LogInfo("Clear Data");
}

void DebugOptions::CheatCoin() {
  DataManager& data = DataManager::I();
  data.AddZeni(kCheatAmount, kCheat);
  data.AddDiamond(kCheatAmount, kCheat);
  data.AddTicketSpin(kCheatAmount, kCheat);
  for (int hero = 0; hero < Foundation::I().heroes().Count(); ++hero) data.AddFragment(hero, kCheatPieces, kCheat);
  for (int tier = 0; tier < kStoneTiers; ++tier) data.EarnStone(tier, kCheatPieces, kCheat);
  // One save after all the grants covers currencies, fragments and stones together.
  data.SaveGameData();
  engine::LogInfo("CheatCoin");
}

void DebugOptions::UnlockAllHero() {
  ConfigHeroData& heroes = Foundation::I().heroes();
  for (int hero = 0; hero < heroes.Count(); ++hero) heroes.Hero(hero)->heroDataRecord.setUnlocked();
}

void DebugOptions::UpgradeAllHero() {
  ConfigHeroData& heroes = Foundation::I().heroes();
  for (int hero = 0; hero < heroes.Count(); ++hero) heroes.Hero(hero)->heroDataRecord.UpMaxLevel();
}

void DebugOptions::LoseGame() {
  InGameManager* battle = RunningBattle();
  // The pointer ends up null both without a battle and without a player in it, and then nothing
  // happens.
  if (BaseCharacter* human = battle ? battle->Player() : nullptr) human->OnDead();
}

void DebugOptions::WinGame() {
  InGameManager* battle = RunningBattle();
  if (BaseCharacter* foe = battle ? battle->NPC() : nullptr) foe->OnDead();
}

std::vector<DebugOptions::Entry> DebugOptions::Entries() {
  return {{"ClearData", [this] { ClearData(); }},         {"CheatCoin", [this] { CheatCoin(); }},
          {"UnlockAllHero", [this] { UnlockAllHero(); }}, {"UpgradeAllHero", [this] { UpgradeAllHero(); }},
          {"LoseGame", [this] { LoseGame(); }},           {"WinGame", [this] { WinGame(); }}};
}

bool DebugOptions::Run(const std::string& name) {
  // The first entry with the name wins, so names must be unique; the comma runs it and then
  // returns true.
  for (const Entry& entry : Entries())
    if (entry.name == name) return entry.run(), true;
  return false;
}

// --- The console ---

void DebugConsole::Install(engine::Engine& engine) {
  engine.persistentScene().CreateRoot("DebugConsole").Add<DebugConsole>();
}

void DebugConsole::Update() {
  if (!engine().input().WasKeyPressed(engine::Key::F1)) return;
  if (!panel_) Build();
  if (panel_) panel_->SetActive(!panel_->activeSelf());
}

// A plain list in the corner: testers need it to work, not to look like the game.
void DebugConsole::Build() {
  engine::Node& root = engine::Canvas::CreateRoot(engine().persistentScene(), "DebugConsoleCanvas", 1000);
  engine::Node& panel = root.CreateChild("DebugPanel");
  // The height is 60 for each of six rows plus a margin of 10 at both ends, 380 in all. Another
  // entry needs the 6 raised, or its row falls outside the panel.
  panel.Add<engine::RectTransform>().Pin({0, 0}, {300, 60.f * 6 + 20}, {20, 20});
  panel.Add<engine::Image>().color = {0.05f, 0.03f, 0.2f, 0.9f};
  float y = 10;
  for (const DebugOptions::Entry& entry : DebugOptions::I().Entries()) {
    engine::Node& row = panel.CreateChild(entry.name);
    row.Add<engine::RectTransform>().Pin({0, 0}, {280, 52}, {10, y});
    row.Add<engine::Image>().color = {0.29f, 0.25f, 0.72f, 1};
    auto& button = row.Add<engine::Button>();
    // The list lives only as long as this loop, so the handler keeps its own copy of the name for
    // later taps.
    std::string name = entry.name;
    clicks_.push_back(button.onClick.Connect([name] { DebugOptions::I().Run(name); }));
    auto& label = row.CreateChild("label").Add<engine::Text>();
    label.node().Add<engine::RectTransform>().Stretch();
    label.Set(entry.name);
    label.format.size = 26;
    // Rows are 52 high and start 60 apart, which leaves a gap of 8: they begin at 10, 70, 130 and
    // so on, the sixth at 310.
    y += 60;
  }
  // Once this is set, Update stops building and only toggles the panel.
  panel_ = &panel;
}

}  // namespace skyrend
