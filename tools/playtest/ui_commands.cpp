// The menus in playtest: which screen and dialogs are up (`view`, `dialogs`), and `show NAME`, which opens a screen,
// dialog or popup by its template name with the parameters its usual caller gives it.
#include <nlohmann/json.hpp>

#include "core/match/game_manager.h"
#include "engine/locale/localization.h"
#include "engine/templates/templates.h"
#include "playtest.h"
#include "screens/campaign/buy_booster_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/dialogs/overlays.h"
#include "ui/rewards/reward_params.h"
#include "ui/views/ui_root.h"
#include "ui/views/view_manager.h"
#include "ui/widgets/top_ui_menu.h"

namespace playtest {
namespace {

using skyrend::DialogIndex;
using skyrend::ViewIndex;

// At 60 steps a second this is half a second of game time.
constexpr int kSettleSteps = 30;  // long enough for a walk-in and a dialog's pop

// The order of the test matters: `engine()` throws until `start`, so `started()` has to come
// first. View and Dialogs ask this before they touch the managers, which lets `state` be read
// before the game has booted or built its menus.
bool HasMenus(Game& game) {
  return game.started() && game.engine().persistentScene().FindObjectOfType<skyrend::UIRoot>();
}

void View(Game& game, Json& out) {
  out = HasMenus(game) ? Json(skyrend::ViewManager::I().CurrentTemplateName()) : Json("");
}

// Popups come before dialogs in the one list. The array is set before the early return, so a game
// without menus answers [] and not null.
void Dialogs(Game& game, Json& out) {
  out = Json::array();
  if (!HasMenus(game)) return;
  for (const std::string& name : skyrend::ViewManager::I().ShownPopups()) out.push_back(name);
  for (const std::string& name : skyrend::DialogManager::I().ShownNames()) out.push_back(name);
}

// Reads the loaded texts, so Show calls LoadTexts before anything that ends up here.
std::string Text(Game& game, const char* key) { return engine::LocalizationOf(game.engine()).Get(key); }

// Builds the record a dialog is opened with. The cases here win over the table: a maker registered
// for one of these dialogs would not be asked. Dialogs without a case go to FindTypicalParams, and
// null means that the dialog opens with no record.
std::shared_ptr<skyrend::DialogParams> TypicalParams(Game& game, DialogIndex id) {
  switch (id) {
    case DialogIndex::MessageDialog:
      return std::make_shared<skyrend::MessageDialogParams>(Text(game, "Dialog.Sample"));
    case DialogIndex::MessageWithOptionDialog: {
      auto params = std::make_shared<skyrend::MessageWithOptionDialogParams>();
      params->msg = Text(game, "Dialog.Sample");
      params->option = Text(game, "Dialog.SampleOption");
      params->defaultOption = Text(game, "Dialog.Ok");
      return params;
    }
    case DialogIndex::YesNoDialog: {
      auto params = std::make_shared<skyrend::YesNoDialogParams>();
      params->msg = Text(game, "Exit.Message");
      return params;
    }
    case DialogIndex::PopupIAP:
      return std::make_shared<skyrend::PopupIapParams>(skyrend::PopupIapParams::PACKS);
    case DialogIndex::BuyBoosterDialog:
      return std::make_shared<skyrend::BuyBoosterParams>();
    case DialogIndex::PopupShowReward: {
      auto params = std::make_shared<skyrend::RewardParams>();
      // The reward is filled from the running game's own manager, store and random source, so what
      // it shows depends on the state the game is in.
      params->OnGecCommonData(skyrend::GameManager::I(), game.engine().store(), game.engine().random());
      return params;
    }
    case DialogIndex::PopupShowCardHero: {
      auto params = std::make_shared<skyrend::PopupShowCardHeroParams>();
      params->ID = 1;
      params->value = 3;
      params->isX2 = true;
      return params;
    }
    case DialogIndex::BuyZeniDialog: {
      auto params = std::make_shared<skyrend::BuyZeniDialogParams>();
      params->zeni = 500;
      params->isX2 = true;
      params->location = "playtest";
      return params;
    }
    // PopupBuyPacks, for one, arrives here and gets the starter pack that the services file
    // registers.
    default:
      if (const ParamsMaker* typical = FindTypicalParams(id)) return (*typical)(game);
      return nullptr;
  }
}

// A panel of a screen that stands outside both stacks (the quests, a star track): made once above the screens.
void ShowPanel(const std::string& name) {
  engine::Node& layer = skyrend::ViewManager::I().node();
  // A panel made by an earlier `show` is found again and reused, so showing it twice does not
  // stack two copies.
  engine::Node* panel = layer.FindDeep(name);
  if (!panel) panel = engine::Instantiate("ui/Popup/" + name, layer);
  if (!panel) return;
  panel->SetActive(true);
  // Being the last sibling puts it over panels that were made or shown after it.
  panel->SetAsLastSibling();
  if (auto* popup = panel->Get<skyrend::ShownPopup>()) popup->Show();  // a panel that fills itself when shown
}

// The popups outside both stacks, by their template names.
bool ShowPopup(Game& game, const std::string& name) {
  // Tries the names from the most particular to the most general and answers false when nothing
  // fits, which Show turns into an error. The exact names must come before the prefix test:
  // "PopupWinTournament" also starts with "PopupWin" and would otherwise be opened as a mode's win
  // screen. A registered popup likewise goes before the plain template of its name.
  skyrend::DialogManager& dialogs = skyrend::DialogManager::I();
  // Half of 1280 by 720.
  const engine::Vec2 centre{640, 360};
  if (name == "ToolTip")
    dialogs.ShowToolTip(centre, Text(game, "HowTo.Title"), Text(game, "HowTo.Ki"), nullptr, 0);
  else if (name == "ToolTipItem")
    dialogs.ShowToolTipItem(centre, {skyrend::CurrencyType::GEM, 35, -1}, nullptr, 0);
  else if (name == "PopupWarning")
    dialogs.ShowWarning(Text(game, "Gem.ShortTitle"));
  else if (name == "TopUIMenu")
    skyrend::TopUIMenu::Create(skyrend::UIRoot::Of(game.engine()).node());
  else if (name == "PopupWin")
    skyrend::ViewManager::I().ShowWin();
  else if (name == "PopupLose")
    skyrend::ViewManager::I().ShowLose();
  else if (name == "PopupRevive")
    skyrend::ViewManager::I().ShowRevive();
  else if (name == "PopupWinTournament")
    dialogs.ShowPopupWinTournament();
  else if (const auto* show = FindPopup(name))
    (*show)(game);
  else if (name.starts_with("PopupWin") && engine::Templates::Has("ui/Popup/" + name))
    skyrend::ViewManager::I().ShowModeWin("ui/Popup/" + name);
  else if (engine::Templates::Has("ui/Popup/" + name))
    ShowPanel(name);
  else
    return false;
  return true;
}

// Before start-up has read the texts, `show` reads them itself, in the column of the device's language.
void LoadTexts(Game& game) {
  engine::Localization& texts = engine::LocalizationOf(game.engine());
  // A list that is not empty means the texts were read already; the language in use is then left
  // alone.
  if (!texts.languages().empty()) return;
  texts.Load(game.engine().resources());
  // Language 22 selects the column "Japan". A number outside this table, such as the default 10,
  // selects nothing and leaves the language as `Load` set it.
  const std::pair<int, const char*> columns[] = {{22, "Japan"}, {28, "BDN"}, {34, "TBN"}, {39, "VietNam"}};
  for (auto [number, column] : columns)
    if (game.options().language == number) texts.SetLanguage(column);
}

// 1800 steps, or thirty seconds of game time, as the upper limit for loading a fight.
constexpr int kBattleLoadSteps = 60 * 30;

// The screen behind a fight stands behind one: away from a battle, a typical one is loaded first, as `fight VERSUS
// 0 0 0` would, and the screen takes the blank one's place under it.
void ShowBattleView(Game& game) {
  if (StateValue(game, "scene") != "Battle") {
    // The command is looked up by name, so this file needs no link to the code of the fight;
    // without such a command RunCommand throws and `show` fails. Its answer is dropped, because
    // the scene's name tells when the battle is there.
    RunCommand(game, "fight", {"VERSUS", "0", "0", "0"});
    // Stops at the first step that finds the battle scene. The check is repeated after the loop,
    // since the loop also ends when the steps run out.
    for (int step = 0; step < kBattleLoadSteps && StateValue(game, "scene") != "Battle"; ++step) game.Step();
    if (StateValue(game, "scene") != "Battle") throw CommandError("the battle did not load");
  }
  skyrend::ViewManager::SwitchView(ViewIndex::BattleView);
}

// Resolves the name as a screen first, then a dialog, then a popup, and opens the first that fits.
// The texts are read before that because the parameters and tooltips look them up. Every path then
// lets the game settle before it fills the answer, so `dialogs` and `view` tell what is up after
// the opening animations and not at the moment of the call.
void Show(Game& game, const Arguments& args, Json& answer) {
  const std::string& name = args.At(0, "NAME");
  LoadTexts(game);
  // Handled ahead of the template checks, because this screen needs a battle loaded behind it.
  if (skyrend::ViewIndexOf(name) == ViewIndex::BattleView) {
    ShowBattleView(game);
    game.Steps(kSettleSteps);
    Dialogs(game, answer["dialogs"]);
    View(game, answer["view"]);
    return;
  }
  // A name can be known both as a screen and as a dialog. When only the dialog has a template, the
  // screen branch is passed over; when both have one, the screen wins.
  const bool dialogOnly = !engine::Templates::Has(std::string(skyrend::ViewManager::kTemplateRoot) + "/" + name) &&
                          engine::Templates::Has(std::string(skyrend::DialogManager::kTemplateRoot) + "/" + name);
  if (ViewIndex view = skyrend::ViewIndexOf(name); view != ViewIndex::None && !dialogOnly) {
    if (!engine::Templates::Has(std::string(skyrend::ViewManager::kTemplateRoot) + "/" + name))
      throw CommandError("no screen has the template " + name + " yet");
    skyrend::ViewManager::SwitchView(view);
  } else if (DialogIndex dialog = skyrend::DialogIndexOf(name); dialog != DialogIndex::None) {
    // The name is known but has no template, which gets its own message, apart from that for a
    // name nobody knows.
    if (!engine::Templates::Has(std::string(skyrend::DialogManager::kTemplateRoot) + "/" + name))
      throw CommandError("no dialog has the template " + name + " yet");
    skyrend::DialogManager::Show(dialog, TypicalParams(game, dialog));
  } else if (!ShowPopup(game, name)) {
    throw CommandError("no screen, dialog or popup is called " + name);
  }
  game.Steps(kSettleSteps);
  Dialogs(game, answer["dialogs"]);
  View(game, answer["view"]);
}

// The two fields replace the empty built-in ones and keep their places in `state`.
const Registration menus([] {
  RegisterStateField("view", View);
  RegisterStateField("dialogs", Dialogs);
  RegisterCommand("show", Show);
});

}  // namespace
}  // namespace playtest
