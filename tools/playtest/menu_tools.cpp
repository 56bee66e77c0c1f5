// Two ways to look at every menu at once: `monkey S`, seconds of random fingers that must leave no error behind
// (it never confirms leaving the game), and `playtest gallery OUT`, a picture of every screen, dialog and popup
// template that the game registers, with contact sheets and their layout faults.
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "core/data/data_manager.h"
#include "core/types.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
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

struct Picture {
  std::string name;
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

Picture Take(Game& game, const std::string& name) {
  Picture picture{name};
  game.Draw();
  game.render().Submit(game.frame(), game.DesignToPixel(), engine::Color{0, 0, 0, 1});
  picture.pixels = game.render().ReadPixels(picture.width, picture.height);
  return picture;
}

/// Pictures side by side, four to a row, each a quarter of its size.
void WriteSheet(const std::vector<Picture>& pictures, const std::filesystem::path& file) {
  if (pictures.empty()) return;
  constexpr int kColumns = 4, kShrink = 4;
  const int w = pictures[0].width / kShrink, h = pictures[0].height / kShrink;
  const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
  std::vector<uint8_t> sheet(static_cast<size_t>(w * kColumns) * static_cast<size_t>(h * rows) * 4, 24);
  for (size_t i = 3; i < sheet.size(); i += 4) sheet[i] = 255;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    const int ox = static_cast<int>(i % kColumns) * w, oy = static_cast<int>(i / kColumns) * h;
    for (int y = 0; y < h && y * kShrink < p.height; ++y)
      for (int x = 0; x < w && x * kShrink < p.width; ++x)
        for (int c = 0; c < 4; ++c)
          sheet[(static_cast<size_t>(oy + y) * static_cast<size_t>(w * kColumns) + static_cast<size_t>(ox + x)) * 4 +
                static_cast<size_t>(c)] = p.pixels[(static_cast<size_t>(y * kShrink) * static_cast<size_t>(p.width) +
                                                    static_cast<size_t>(x * kShrink)) *
                                                       4 +
                                                   static_cast<size_t>(c)];
  }
  stbi_write_png(file.c_str(), w * kColumns, h * rows, 4, sheet.data(), w * kColumns * 4);
}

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
    const std::filesystem::path file = out / (name + ".png");
    stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.pixels.data(), picture.width * 4);
    for (const Json& fault : StateValue(game, "layoutFaults")) faults[name].push_back(fault);
    sheets[kind].push_back(std::move(picture));
    if (built) built->Destroy();
    skyrend::ViewManager::I().OnResetPopup();
    CloseDialogs(game);
    BackToMenus(game);
    game.engine().time().timeScale = 1;  // a pause screen stops the clock
  }
};

int Gallery(const std::vector<std::string>& args) {
  if (args.empty() || args[0].rfind("--", 0) == 0) {
    std::fprintf(stderr, "usage: playtest gallery OUT [--size WxH] [--language N]\n");
    return 2;
  }
  Options options;
  for (size_t i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--size" && std::sscanf(args[i + 1].c_str(), "%dx%d", &options.width, &options.height) != 2)
      return 2;
    if (args[i] == "--language") options.language = std::stoi(args[i + 1]);
  }
  std::filesystem::path out = args[0];
  std::filesystem::create_directories(out);
  std::string pattern = (std::filesystem::temp_directory_path() / "playtest-gallery-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  options.dataFolder = pattern;
  Json summary;
  {
    Game game(options);
    Run(game, "set", {"trund.first", "1"});
    game.Start();
    Run(game, "until", {"view", "\"MenuView\"", "30"});
    game.Steps(60);
    SeeFirstShowings();
    GalleryRun run{game, out};
    for (const char* kind : {"ui/View", "ui/Dialog", "ui/Popup"})
      for (const std::string& name : TemplatesUnder(kind)) {
        if (name == "EmptyView") continue;  // the blank behind a fight has nothing to show
        run.One(kind, name);
      }
    for (const auto& [kind, pictures] : run.sheets)
      WriteSheet(pictures, out / ("sheet_" + kind.substr(kind.find('/') + 1) + ".png"));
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
