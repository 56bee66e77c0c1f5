/*
 * Drives the dialog stack through DialogManager: showing, hiding, the Back key, close actions,
 * tooltips and the currency bar. Traced dialogs stand in under the real template names and append
 * their hooks to the shared calls list, which the Menus fixture clears before each test. Show puts
 * a dialog on the stack and runs Setup, then WalkIn; Hide takes the top one off and walks the one
 * below in again. The closed dialog's node stays active until its fade ends, so tests that look at
 * the node step time first.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "menus.h"
#include "ui/dialogs/generic_dialogs.h"
#include "ui/dialogs/tool_tip.h"
#include "ui/widgets/top_ui_menu.h"

namespace skyrend::testing {
namespace {

// A dialog that writes down its walk-ins; the booster one cannot be closed by the Back key.
class TracedDialog final : public BaseDialog {
 public:
  std::string name;
  void Setup(const DialogParams* params) override {
    calls.push_back(name + ".Setup");
    // The cast gives null for other kinds of params and for a null pointer, so only an opening
    // with shop params adds a panel line.
    if (auto* shop = dynamic_cast<const PopupIapParams*>(params))
      calls.push_back("panel " + std::to_string(shop->targetPanel));
  }
  void WalkIn() override {
    BaseDialog::WalkIn();
    calls.push_back(name + ".WalkIn");
  }
};

engine::TemplateBuilder Traced(std::string name, bool skipDevice = false) {
  // Both values are captured by copy, because the builder runs long after Traced has returned.
  return [name, skipDevice](engine::Engine&) {
    auto root = std::make_unique<engine::Node>(name);
    root->Add<engine::RectTransform>().Stretch();
    auto& dialog = root->Add<TracedDialog>();
    dialog.name = name;
    dialog.isSkipDevice = skipDevice;
    return root;
  };
}

// These register during static initialization, before a test starts an engine. The short names are
// the ones the expected call lists use.
const engine::TemplateRegistrar achievement("ui/Dialog/AchievementDialog", Traced("A"));
const engine::TemplateRegistrar shop("ui/Dialog/PopupIAP", Traced("B"));
const engine::TemplateRegistrar life("ui/Dialog/PopupLife", Traced("Life"));
const engine::TemplateRegistrar spin("ui/Dialog/PopupTicketSpin", Traced("Spin"));
const engine::TemplateRegistrar booster("ui/Dialog/BoosterDialog", Traced("Booster", true));

std::vector<std::string> Open(DialogManager& dialogs) { return dialogs.ShownNames(); }

TEST_F(Menus, TheTopDialogClosesAndTheOneBelowWalksInAgain) {
  DialogManager& dialogs = DialogManager::I();
  DialogManager::Show(DialogIndex::AchievementDialog);
  DialogManager::Show(DialogIndex::PopupIAP);
  EXPECT_EQ(Open(dialogs), (std::vector<std::string>{"AchievementDialog", "PopupIAP"}));
  // Kept because CurrentDialog names another dialog after Hide, while the checks below still need
  // the closed one.
  BaseDialog* b = DialogManager::CurrentDialog();
  DialogManager::Hide();
  // The second A.WalkIn comes from Hide uncovering the dialog. It has no Setup before it, so a
  // dialog that is uncovered keeps what it was set up with.
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Setup", "A.WalkIn", "B.Setup", "B.WalkIn", "A.WalkIn"}));
  EXPECT_FALSE(b->isShow);
  EXPECT_EQ(DialogManager::CurrentDialog()->dialogID, DialogIndex::AchievementDialog);
  Seconds(0.3);
  EXPECT_FALSE(b->node().activeSelf());  // put away once it has faded

  BaseDialog* a = DialogManager::CurrentDialog();
  DialogManager::Hide();
  EXPECT_TRUE(dialogs.dialogStack.empty());
  EXPECT_EQ(DialogManager::CurrentDialog(), a);  // the last one closed is still named, no longer shown
  EXPECT_FALSE(a->isShow);
}

TEST_F(Menus, CloseActionsRunOnceAndAOneShotDoesNotComeBack) {
  int closes = 0, once = 0;
  DialogManager::Show(DialogIndex::AchievementDialog);
  DialogManager::CurrentDialog()->onClose += [&] { ++closes; };
  DialogManager::AddOnCloseCallback([&] { ++once; });
  DialogManager::Hide();
  Seconds(0.3);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(once, 1);
  // This is the same dialog shown again with no actions added. Both counters staying at 1 shows
  // that onClose handlers are dropped after a close, just like one-shot callbacks.
  DialogManager::Show(DialogIndex::AchievementDialog);
  DialogManager::Hide();
  Seconds(0.3);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(once, 1);
}

TEST_F(Menus, ACloseActionMayOpenAnotherDialogOrTheSameOneAgain) {
  DialogManager& dialogs = DialogManager::I();
  DialogManager::Show(DialogIndex::AchievementDialog);
  // The action runs inside Hide, once the closing dialog is off the stack. What it opens therefore
  // stands there alone and isn't taken for the dialog being closed.
  DialogManager::AddOnCloseCallback([] { DialogManager::Show(DialogIndex::PopupIAP); });
  DialogManager::Hide();
  EXPECT_EQ(Open(dialogs), std::vector<std::string>{"PopupIAP"});
  EXPECT_TRUE(DialogManager::CurrentDialog()->isShow);

  int reopenedCloses = 0;
  DialogManager::AddOnCloseCallback([&] {
    DialogManager::Show(DialogIndex::PopupIAP);
    // Added while the close actions are running, this one belongs to the new showing. It must wait
    // for the next Hide, so the count is 1 at the end and not 2.
    DialogManager::AddOnCloseCallback([&] { ++reopenedCloses; });
  });
  DialogManager::Hide();
  // Longer than the fade, so a put-away left over from the first close would have struck by now.
  Seconds(0.3);
  BaseDialog* again = DialogManager::CurrentDialog();
  EXPECT_TRUE(again->isShow);
  EXPECT_TRUE(again->node().activeSelf());  // the fade of its last showing does not put it away
  DialogManager::Hide();
  EXPECT_EQ(reopenedCloses, 1);
}

TEST_F(Menus, BackClosesTheTopDialogUnlessItAsksToBeSpared) {
  DialogManager::Show(DialogIndex::AchievementDialog);
  DialogManager::Show(DialogIndex::BoosterDialog);
  engine.input().BackPressed();
  // The key press gets one step to be handled before the stack is read.
  Steps(1);
  EXPECT_EQ(Open(DialogManager::I()), (std::vector<std::string>{"AchievementDialog", "BoosterDialog"}));
  // Only the Back key spares this dialog; a direct Hide closes it, and the next Back press then
  // reaches the one below.
  DialogManager::Hide();
  engine.input().BackPressed();
  Steps(1);
  EXPECT_TRUE(DialogManager::I().dialogStack.empty());
}

TEST_F(Menus, NothingClosesWhileAPurchaseWaits) {
  DialogManager& dialogs = DialogManager::I();
  DialogManager::Show(DialogIndex::AchievementDialog);
  // From here until OnHideLoadingIAP all three ways of closing are refused, and the action passed
  // to HideAndRun doesn't run, since its dialog did not close.
  dialogs.OnShowLoadingIAP();
  bool ran = false;
  DialogManager::Hide();
  DialogManager::HideAndRun(DialogManager::CurrentDialog(), [&] { ran = true; });
  engine.input().BackPressed();
  Steps(1);
  EXPECT_EQ(dialogs.dialogStack.size(), 1u);
  EXPECT_FALSE(ran);
  dialogs.OnHideLoadingIAP();
  DialogManager::Hide();
  EXPECT_TRUE(dialogs.dialogStack.empty());
}

TEST_F(Menus, HidingADialogThatIsNotOnTopLogsAndLeavesTheStack) {
  DialogManager::Show(DialogIndex::AchievementDialog);
  BaseDialog* below = DialogManager::CurrentDialog();
  DialogManager::Show(DialogIndex::PopupIAP);
  engine::Log::ClearErrors();
  bool ran = false;
  // The dialog is on the stack but covered, so the call is refused as a whole: nothing is popped
  // and the action is skipped.
  DialogManager::HideAndRun(below, [&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(engine::Log::Errors(),
            (std::vector<std::string>{"[DialogManager] Hide wrong dialog!!!", "Current dialog: PopupIAP",
                                      "Hide dialog: AchievementDialog"}));
  EXPECT_EQ(DialogManager::I().dialogStack.size(), 2u);
}

TEST_F(Menus, ATooltipClosesBeforeTheDialogUnderIt) {
  DialogManager& dialogs = DialogManager::I();
  DialogManager::Show(DialogIndex::AchievementDialog);
  int hidden = 0;
  dialogs.ShowToolTipItem(
      {640, 360}, {CurrencyType::GEM, 5, -1}, [&] { ++hidden; }, 0);
  // The tooltip is not counted in dialogStack, yet this Hide is spent on it. It takes a second
  // Hide to reach the dialog.
  DialogManager::Hide();
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(dialogs.dialogStack.size(), 1u);
  DialogManager::Hide();
  EXPECT_TRUE(dialogs.dialogStack.empty());
}

// The option's action runs once the message is gone, so what it opens stands on the screen.
TEST_F(Menus, MessageWithOptionClosesBeforeItsActionAndKeepsOneListener) {
  DialogManager& dialogs = DialogManager::I();
  std::vector<std::string> seen;
  auto ask = [&](std::string tag) {
    auto params = std::make_shared<MessageWithOptionDialogParams>();
    params->msg = "Fight?";
    params->option = "GO";
    // The tag is copied because ask has returned by the time the button is pressed. The stack size
    // noted beside it tells whether the message was already gone.
    params->OnOptionButton = [&, tag] {
      seen.push_back(tag + ":" + std::to_string(dialogs.dialogStack.size()));
      DialogManager::Show(DialogIndex::AchievementDialog);
    };
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
  };
  ask("first");
  // Closes the first message without pressing its button. The same dialog is then shown again, and
  // its old listener must be replaced: if both were kept, seen would hold an entry for "first" as
  // well.
  DialogManager::Hide();
  ask("second");
  auto* dialog = dynamic_cast<MessageWithOptionDialog*>(DialogManager::CurrentDialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->optionText->text, "GO");
  dialog->optionButton->onClick.Emit();
  EXPECT_EQ(seen, std::vector<std::string>{"second:0"});
  EXPECT_EQ(Open(dialogs), std::vector<std::string>{"AchievementDialog"});
}

// Each balance opens its own shop panel or dialog, and the bar aims the fly-ins at its icons once it is laid out.
TEST_F(Menus, CurrencyBarOpensTheMatchingShopAndAimsTheFlyIns) {
  engine::Node& screen = engine::Canvas::CreateRoot(*engine.activeScene(), "screen");
  TopUIMenu& bar = TopUIMenu::Create(screen);
  Steps(2);
  const engine::Vec2 coin = DialogManager::I().vtTargetCoin;
  EXPECT_GT(coin.x, 0);
  EXPECT_EQ(coin, bar.vtCoin->worldRect().Center());
  EXPECT_NE(DialogManager::I().vtTargetDogtag, coin);
  const std::pair<const char*, std::vector<std::string>> taps[] = {
      {"btnCoin", {"B.Setup", "panel 2", "B.WalkIn"}},
      {"btnGem", {"B.Setup", "panel 1", "B.WalkIn"}},
      {"btnLife", {"Life.Setup", "Life.WalkIn"}},
      {"btnTicketSpin", {"Spin.Setup", "Spin.WalkIn"}},
  };
  for (auto& [button, expected] : taps) {
    // Earlier dialogs stay open between taps, so the list is emptied to hold this tap's hooks
    // alone. The gem tap finds PopupIAP still up and sends it through Setup again with the other
    // panel.
    calls.clear();
    bar.layout()->Bind<engine::Button>(button)->onClick.Emit();
    EXPECT_EQ(calls, expected) << button;
  }
}

}  // namespace
}  // namespace skyrend::testing
