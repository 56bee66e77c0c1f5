// Two ways to look at every menu at once: `monkey S`, seconds of random fingers that must leave no error behind
// (it never confirms leaving the game), and `playtest gallery OUT`, a picture of every screen, dialog and popup
// template that the game registers, with contact sheets and their layout faults.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "core/data/data_manager.h"
#include "core/types.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "gallery.h"
#include "playtest.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/views/ui_root.h"
#include "ui/views/view_manager.h"

namespace playtest {
namespace {

constexpr int kSettleSteps = 40;
constexpr int kPopupSteps = 240;
constexpr int kViewSteps = 120;  // screens slide their parts in after the switch
constexpr double kStrandedSeconds = 3;

Json Run(Game& game, const std::string& command, std::vector<std::string> words = {}) {
  return RunCommand(game, command, std::move(words));
}

// ---------------------------------------------------------------- monkey

/// Taps a named button through the real hit test; one that cannot be tapped just now is left alone.
void TapNamed(Game& game, const std::string& name) {
  try {
    Run(game, "tap", {name});
  } catch (const CommandError&) {
  }
}

bool Contains(const Json& list, const std::string& name) {
  return std::any_of(list.begin(), list.end(), [&](const Json& item) { return item == name; });
}

/// One random act. While the question to leave the game is up, the monkey only ever says no to it.
void MonkeyAct(Game& game, std::mt19937& random) {
  const Json dialogs = StateValue(game, "dialogs");
  const Json buttons = StateValue(game, "buttons");
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  if (Contains(dialogs, "ExitGameDialog")) {
    if (Contains(buttons, "btnCancel") && pick(2) == 0) return TapNamed(game, "btnCancel");
    game.engine().input().BackPressed();
    return game.Step();
  }
  const engine::Vec2 screen{static_cast<float>(game.options().width), static_cast<float>(game.options().height)};
  auto anywhere = [&] {
    return engine::Vec2{std::uniform_real_distribution<float>(0, screen.x)(random),
                        std::uniform_real_distribution<float>(0, screen.y)(random)};
  };
  switch (pick(10)) {
    case 0:
      game.engine().input().BackPressed();
      return game.Step();
    case 1:
      return game.Drag(anywhere(), anywhere());
    case 2:
      if (StateValue(game, "fighting") == true) {
        const char* controls[] = {"ATK", "BLOCK", "KI", "KAME", "ULTRA", "CHARGE", "TELEPORT"};
        const std::string control = controls[pick(static_cast<int>(std::size(controls)))];
        try {
          Run(game, "control", {control, "down"});
          game.Steps(pick(30));
          Run(game, "control", {control, "up"});
        } catch (const CommandError&) {
        }
        return;
      }
      [[fallthrough]];
    case 3:
      return game.Touch(anywhere());
    default:
      if (buttons.empty()) return game.Touch(anywhere());
      TapNamed(game, buttons[static_cast<size_t>(pick(static_cast<int>(buttons.size())))].get<std::string>());
  }
}

void Monkey(Game& game, const Arguments& args, Json& answer) {
  const double seconds = args.Number(0, "S");
  if (!game.started()) throw CommandError("monkey needs a started game");
  std::mt19937 random(static_cast<uint32_t>(game.options().seed) * 2654435761u + 17);
  const double end = game.clock().SteadySeconds() + seconds;
  int acts = 0;
  double blankSince = -1;
  while (game.clock().SteadySeconds() < end && game.end == Game::End::None) {
    MonkeyAct(game, random);
    game.Steps(std::uniform_int_distribution<int>(2, 20)(random));
    ++acts;
    // A menu scene with no screen and no dialog for seconds on end has left the player nothing to press.
    const double now = game.clock().SteadySeconds();
    const bool blank = StateValue(game, "scene") == "MenuScene" && StateValue(game, "view") == "" &&
                       StateValue(game, "dialogs").empty();
    if (!blank) blankSince = -1;
    if (blank && blankSince < 0) blankSince = now;
    if (blank && now - blankSince > kStrandedSeconds)
      throw CommandError("the player was left on an empty menu after " + std::to_string(acts) + " acts");
  }
  answer["acts"] = acts;
  answer["view"] = StateValue(game, "view");
  answer["dialogs"] = StateValue(game, "dialogs");
}

// ---------------------------------------------------------------- gallery

/// The templates of one root ("ui/View"), by their short names.
std::vector<std::string> TemplatesUnder(const std::string& root) {
  std::vector<std::string> names;
  for (const std::string& full : engine::Templates::Names())
    if (full.rfind(root + "/", 0) == 0) names.push_back(full.substr(root.size() + 1));
  std::sort(names.begin(), names.end());
  return names;
}

void CloseDialogs(Game& game) {
  for (int i = 0; i < 8 && !StateValue(game, "dialogs").empty(); ++i) {
    skyrend::DialogManager::Hide();
    game.Steps(kSettleSteps);
  }
  // A result popup outside the stack closes only by its own buttons: put away, or it stands in the next pictures.
  for (const Json& left : StateValue(game, "dialogs"))
    if (engine::Node* popup = skyrend::DialogManager::I().node().FindDeep(left.get<std::string>()))
      popup->SetActive(false);
  game.Steps(1);
}

/// Shows one template the way `show` does; one that `show` does not know is built under the menus' root.
engine::Node* Open(Game& game, const std::string& kind, const std::string& name) {
  try {
    Run(game, "show", {name});
    return nullptr;
  } catch (const CommandError& error) {
    // A template outside the screen and dialog tables is built as it is; one they know but cannot show is a fault.
    if (kind != "ui/Popup" && std::string(error.what()).find("no screen, dialog or popup") == std::string::npos) throw;
  }
  engine::Node* popup = engine::Instantiate(kind + "/" + name, skyrend::UIRoot::Of(game.engine()).node());
  game.Steps(kSettleSteps);
  return popup;
}

/// A screen that stands behind a fight takes the gallery into the battle; the next picture starts from the menus.
void BackToMenus(Game& game) {
  if (StateValue(game, "scene") == "MenuScene") return;
  game.engine().LoadScene(static_cast<int>(skyrend::SceneIndex::MenuScene));
  Run(game, "until", {"scene", "\"MenuScene\"", "30"});
  game.Steps(kSettleSteps);
}

/// Each screen is pictured as a returning player finds it: the battle pass's premium offer, which opens by itself
/// at the pass's very first showing, has a picture of its own among the dialogs.
void SeeFirstShowings() { skyrend::DataManager::I().IsFirstViewBattlePass(); }

struct GalleryRun {
  Game& game;
  std::filesystem::path out;
  Json faults = Json::object();
  std::map<std::string, std::vector<Picture>> sheets;

  void One(const std::string& kind, const std::string& name) {
    const size_t errorsBefore = engine::Log::Errors().size();
    engine::Node* built = nullptr;
    try {
      built = Open(game, kind, name);
    } catch (const std::exception& error) {
      faults[name].push_back(std::string("cannot be shown: ") + error.what());
      return;
    }
    if (kind == "ui/Popup") game.Steps(kPopupSteps);  // result popups count their rewards up before they settle
    if (kind == "ui/View") game.Steps(kViewSteps);
    Picture picture = Take(game, name);
    WritePng(picture, out / (name + ".png"));
    for (const Json& fault : StateValue(game, "layoutFaults")) faults[name].push_back(fault);
    // A screen that logs an error while it opens (a node its layout lacks, a picture it cannot find) is at fault too.
    const auto& errors = engine::Log::Errors();
    for (size_t i = errorsBefore; i < errors.size(); ++i) faults[name].push_back("logged: " + errors[i]);
    sheets[kind].push_back(Thumbnail(picture));
    if (built) built->Destroy();
    // A panel made above the screens (the quests, a star track, the test lists) stays up until its own button
    // closes it: put away, or it stands in the next pictures.
    if (engine::Node* panel = kind == "ui/Popup" ? skyrend::ViewManager::I().node().FindDeep(name) : nullptr)
      panel->SetActive(false);
    skyrend::ViewManager::I().OnResetPopup();
    CloseDialogs(game);
    BackToMenus(game);
    game.engine().time().timeScale = 1;  // a pause screen stops the clock
  }
};

int Gallery(const std::vector<std::string>& args) {
  if (args.empty() || args[0].rfind("--", 0) == 0) {
    std::fprintf(stderr,
                 "usage: playtest gallery OUT [--size WxH] [--language N] [--only screens,heroes,skills,arenas]\n");
    return 2;
  }
  Options options;
  std::string only;  // the parts to draw, all when empty
  for (size_t i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--size" && std::sscanf(args[i + 1].c_str(), "%dx%d", &options.width, &options.height) != 2)
      return 2;
    if (args[i] == "--language") options.language = std::stoi(args[i + 1]);
    if (args[i] == "--only") only = "," + args[i + 1] + ",";
  }
  auto wanted = [&only](const char* part) {
    return only.empty() || only.find(std::string(",") + part + ",") != std::string::npos;
  };
  std::filesystem::path out = args[0];
  std::filesystem::create_directories(out);
  std::string pattern = (std::filesystem::temp_directory_path() / "playtest-gallery-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  options.dataFolder = pattern;
  Json summary;
  {
    Game game(options);
    Run(game, "set", {"trund.first", "1"});
    // The language is stored as the player's choice too: a device in Vietnamese alone would start in English.
    Run(game, "set", {"language", std::to_string(options.language)});
    game.Start();
    Run(game, "until", {"view", "\"MenuView\"", "30"});
    game.Steps(60);
    SeeFirstShowings();
    GalleryRun run{game, out};
    for (const char* kind : {"ui/View", "ui/Dialog", "ui/Popup"})
      for (const std::string& name : wanted("screens") ? TemplatesUnder(kind) : std::vector<std::string>{}) {
        if (name == "EmptyView") continue;  // the blank behind a fight has nothing to show
        run.One(kind, name);
      }
    std::vector<Picture> screens;
    for (const auto& [kind, pictures] : run.sheets) {
      WriteSheet(game, pictures, out / ("sheet_" + kind.substr(kind.find('/') + 1) + ".png"));
      screens.insert(screens.end(), pictures.begin(), pictures.end());
    }
    WriteSheet(game, screens, out / "sheet_screens.png", 8);
    CloseDialogs(game);  // the day's gift greets a menu that the screens above did not visit
    FightGallery fight{game, out, run.faults};
    if (wanted("heroes")) fight.Fighters();
    if (wanted("skills")) fight.Skills();
    if (wanted("arenas")) fight.Arenas();
    WriteSheet(game, fight.fighters, out / "sheet_heroes.png", 6);
    WriteSheet(game, fight.skills, out / "sheet_skills.png", 6);
    WriteSheet(game, fight.arenas, out / "sheet_arenas.png", 4);
    summary = {{"faults", run.faults}};
  }
  std::filesystem::remove_all(pattern);
  std::printf("%s\n", summary.dump(1).c_str());
  return summary["faults"].empty() ? 0 : 1;
}

const Registration menuTools([] {
  RegisterCommand("monkey", Monkey);
  RegisterMode("gallery", Gallery);
});

}  // namespace
}  // namespace playtest
