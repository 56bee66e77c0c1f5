#pragma once
#include <functional>
#include <memory>

#include "core/util/singleton.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
class Layout;
class Node;
class Text;
}  // namespace engine

namespace skyrend {

/// A full-screen loading screen: fades in, loads a scene over several steps while it shows the percentage and a
/// filling bar, and fades out when its owner says so.
class LoadingScreen : public engine::Component {
 public:
  engine::CanvasGroup* canv = nullptr;
  engine::Text* progressTx = nullptr;
  engine::Image* imgProgress = nullptr;
  engine::Text* textLoading = nullptr;
  engine::Node* obj = nullptr;
  engine::CanvasGroup* sklGraphic = nullptr;  // the illustration, faded with the screen

  /// Binds the screen's parts from its layout.
  void Bind(engine::Layout& layout);
  bool isShown() const;

 protected:
  /// Shows the screen and fades it in; `faded` runs once the fade is complete.
  void Show(std::function<void()> faded);
  void Hide();
  /// Loads the scene, showing its progress; for the tutorial scene the screen hides itself at the end.
  engine::Routine LoadScene(int index, bool hideAtEnd);

 private:
  void ShowLoadingText();
  void Fade(float to, std::function<void()> done);
  engine::Connection languageChanged_;
};

/// Loads the menu or the tutorial scene, and leaves the boot scene at start-up.
class LoadMainMenu final : public LoadingScreen {
 public:
  void ShowBackground(int insceneIndex);
  void HideBackground() { Hide(); }
};

/// Loads the battle scene, calling back once the screen covers the view and loading has begun.
class LoadBattle final : public LoadingScreen {
 public:
  void EnterBattle(std::function<void()> callback);
  void HideLoadBattle() { Hide(); }

 private:
  engine::Routine StartLoadScene() { return LoadScene(2, false); }
};

/// The object that outlives every scene and holds the two loading screens, above everything else.
class GlobalGUI final : public SingletonMono<GlobalGUI> {
 public:
  GlobalGUI();
  ~GlobalGUI() override;
  LoadBattle* loadBattle = nullptr;
  LoadMainMenu* loadMainMenu = nullptr;
  /// Where the menus' fade overlay lives; the screen switcher puts it there.
  engine::Node* uiOverlay = nullptr;

 protected:
  void Awake() override;

 private:
  std::unique_ptr<engine::Layout> menuLayout_, battleLayout_;
};

}  // namespace skyrend
