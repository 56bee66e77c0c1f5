#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/match/dialog_index.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"
#include "ui/views/localize_mono.h"

namespace skyrend {

/// The actions run when a dialog closes. One added as `once` takes itself off after it has run.
class CloseActions {
 public:
  void Add(std::function<void()> action, bool once = false) { actions_.push_back({std::move(action), once}); }
  void operator+=(std::function<void()> action) { Add(std::move(action)); }
  void Clear() { actions_.clear(); }
  bool empty() const { return actions_.empty(); }
  /// Runs them all; an action may add others, which run at the next close.
  void Run();

 private:
  struct Action {
    std::function<void()> run;
    bool once = false;
  };
  std::vector<Action> actions_;
};

/// The base of every dialog and popup on the dialog stack. One instance per template is reused, so `Setup` resets
/// what the last showing left. `WalkIn` runs each time the dialog becomes the top of the stack: when shown, and again
/// when a dialog above it closes.
class BaseDialog : public engine::Component {
 public:
  std::vector<LocalizeMono> localizeMonos;
  CloseActions onClose;
  DialogIndex dialogID = DialogIndex::None;
  engine::Ref<engine::RectTransform> contentRect;  // the child named "Content"
  bool isShow = false;
  /// The device's Back key leaves this dialog open.
  bool isSkipDevice = false;
  std::unique_ptr<engine::Layout> layout;

  virtual void Setup(const DialogParams* params);
  virtual void WalkIn();
  virtual void WalkOut() { languageChanged_.Disconnect(); }
  /// While the top dialog answers true, it cannot be closed.
  virtual bool IsTutorial() const { return false; }

  void Localize();
  /// Takes what the dialog needs from its layout; called once when its template is built.
  virtual void Bind() {}
  /// Closes the dialog from its own close button.
  virtual void OnBack();

  /// The pop-in when shown and the fall-away when hidden; the manager plays them.
  void PlayOpen();
  void PlayClose(std::function<void()> whenGone);
  bool closing() const { return closing_; }
  /// Puts the dialog away without running its close actions again (they ran when it left the stack).
  void PutAway();
  /// Keeps a button's click for the dialog's life.
  void OnClick(const std::string& button, std::function<void()> action);

 protected:
  void Awake() override;
  void OnDisable() override;
  /// Binds a text of the layout to a key and keeps it in the current language.
  engine::Text* BindText(const std::string& name, const std::string& key,
                         LocalizeMono::TypeText type = LocalizeMono::TypeText::Abc);

 private:
  engine::CanvasGroup& Group();
  engine::Connection languageChanged_;
  std::vector<engine::Connection> clicks_;
  engine::Tween fade_, pop_;
  bool closing_ = false;
  bool quietly_ = false;
};

}  // namespace skyrend
