/*
 * Builds two loading screens on a canvas that survives scene changes and takes both through the
 * same path: show, fade in, load, hide. The load starts from the completion callback of the
 * fade-in, so the scene changes behind a covering screen. Parts that are null are skipped, so a
 * screen without its layout still loads its scene.
 */
#include "core/scenes/loading_screens.h"

#include "core/scenes/save_notice.h"
#include "core/util/string_extensions.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace skyrend {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void LoadingScreen::Bind(engine::Layout& layout) {
  canv = layout.root()->Get<engine::CanvasGroup>();
  if (!canv) canv = &layout.root()->Add<engine::CanvasGroup>();
  progressTx = layout.Bind<engine::Text>("progressTx");
  imgProgress = layout.Bind<engine::Image>("imgProgress");
  textLoading = layout.Bind<engine::Text>("textLoading");
  obj = layout.BindNode("obj");
  sklGraphic = layout.Bind<engine::CanvasGroup>("sklGraphic");
}

bool LoadingScreen::isShown() const { return node().activeSelf(); }

void LoadingScreen::Fade(float to, std::function<void()> done) {
  auto& tweens = engine::Tweens::In(engine());
  // Show and Hide drive the same alpha values, so a fade still under way is dropped and the new
  // one starts from the current alpha.
  tweens.KillOf(*this);
  if (sklGraphic) {
    engine::CanvasGroup* art = sklGraphic;
    tweens.To(*this, art->alpha, to, kFadeSeconds, [art](float a) { art->alpha = a; }).SetUnscaled();
  }
  engine::CanvasGroup* group = canv;
  // This tween runs even without a group, because `done` hangs on it.
  auto fade = tweens.To(*this, group ? group->alpha : 1.f, to, kFadeSeconds, [group](float a) {
    if (group) group->alpha = a;
  });
  // Unscaled time keeps a slowed or stopped game clock from holding up the fade and the load that
  // waits for it.
  fade.SetUnscaled().OnComplete(std::move(done));
}

void LoadingScreen::ShowLoadingText() {
  if (textLoading) textLoading->Set(engine::LocalizationOf(engine()).Get("Other.Loading") + "...");
}

void LoadingScreen::Show(std::function<void()> faded) {
  node().SetActive(true);
  if (canv) canv->blocksRaycasts = true;
  if (obj) obj->SetActive(true);
  Fade(1, std::move(faded));
  ShowLoadingText();
  // Connected only while the screen is up; the end of the fade-out in Hide disconnects it.
  languageChanged_ = engine::LocalizationOf(engine()).OnLanguageChanged.Connect([this] { ShowLoadingText(); });
}

// While it fades out, touches already reach the screen it uncovers.
void LoadingScreen::Hide() {
  if (canv) canv->blocksRaycasts = false;
  Fade(0, [this] {
    languageChanged_.Disconnect();
    node().SetActive(false);
  });
}

engine::Routine LoadingScreen::LoadScene(int index, bool hideAtEnd) {
  auto load = engine().LoadSceneAsync(index);
  int percent = 0;
  while (percent < 100) {
    // The cast rounds down, so a progress of 0.995 shows 99% and the loop goes on; it ends only
    // once progress reaches 1, after 100% has had a frame on screen.
    percent = static_cast<int>(load->progress * 100);
    if (progressTx) progressTx->Set(std::to_string(percent) + "%");
    if (imgProgress) imgProgress->fillAmount = static_cast<float>(percent) / 100.f;
    co_await engine::NextFrame();
  }
  if (hideAtEnd) Hide();
}

void LoadMainMenu::ShowBackground(int insceneIndex) {
  // Index 3 hides the screen by itself after loading; for other scenes it stays until
  // HideBackground is called.
  Show([this, insceneIndex] { StartRoutine(LoadScene(insceneIndex, insceneIndex == 3)); });
}

void LoadBattle::EnterBattle(std::function<void()> callback) {
  Show([this, callback = std::move(callback)] {
    StartRoutine(StartLoadScene());
    if (callback) callback();
  });
}

GlobalGUI::GlobalGUI() = default;
GlobalGUI::~GlobalGUI() = default;

void GlobalGUI::Awake() {
  engine().DontDestroyOnLoad(node());
  engine::Node& root = engine::Canvas::CreateRoot(*node().scene(), "GlobalGUI.canvas", 1000);
  engine().DontDestroyOnLoad(root);
  auto child = [&root](const char* name) -> engine::Node& {
    engine::Node& node = root.CreateChild(name);
    node.Add<engine::RectTransform>().Stretch();
    return node;
  };
  // Created first, so the loading screens and the notice added later lie over it.
  uiOverlay = &child("LoadUIView");
  auto screen = [&](const char* name, std::unique_ptr<engine::Layout>& layout) -> engine::Node& {
    engine::Node& holder = child(name);
    layout = engine::Layout::Load(engine(), "loading", holder);
    return holder;
  };
  engine::Node& menu = screen("LoadMainMenu", menuLayout_);
  loadMainMenu = &menu.Add<LoadMainMenu>();
  if (menuLayout_) loadMainMenu->Bind(*menuLayout_);
  menu.SetActive(false);
  engine::Node& battle = screen("LoadBattle", battleLayout_);
  loadBattle = &battle.Add<LoadBattle>();
  if (battleLayout_) loadBattle->Bind(*battleLayout_);
  battle.SetActive(false);
  child("SaveNotice").Add<SaveNotice>();  // over the loading screens too
}

}  // namespace skyrend
