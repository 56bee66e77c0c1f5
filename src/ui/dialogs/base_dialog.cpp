/*
 * Gives dialogs their shared behaviour: localised texts, button clicks, close actions and the
 * opening and closing animations. PlayOpen and PlayClose share two tweens, and each kills what the
 * other left running. PutAway deactivates the node silently, while any other deactivation makes
 * OnDisable run the close actions still on the dialog.
 */
#include "ui/dialogs/base_dialog.h"

#include "core/audio/audio_manager.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "ui/dialogs/dialog_manager.h"

namespace skyrend {

void CloseActions::Run() {
  // The loop uses a copy because an action may add to `actions_` while it runs, which could
  // invalidate the iterators.
  std::vector<Action> running = actions_;
  std::erase_if(actions_, [](const Action& action) { return action.once; });
  for (Action& action : running)
    if (action.run) action.run();
}

void BaseDialog::Awake() {
  if (engine::Node* content = node().FindDeep("Content")) contentRect = content->Get<engine::RectTransform>();
}

void BaseDialog::Setup(const DialogParams*) {}

void BaseDialog::WalkIn() {
  isShow = true;
  // The language may have changed while the dialog was not listening, so its texts are refreshed
  // before it connects.
  Localize();
  languageChanged_ = engine::LocalizationOf(engine()).OnLanguageChanged.Connect([this] { Localize(); });
}

void BaseDialog::Localize() {
  for (const LocalizeMono& text : localizeMonos) text.OnShow(engine());
}

void BaseDialog::OnBack() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Hide();
}

// Deactivation is the one place a dialog counts as closed, whoever deactivates it.
void BaseDialog::OnDisable() {
  isShow = false;
  if (!quietly_) onClose.Run();
}

void BaseDialog::PutAway() {
  // OnDisable reads this flag during SetActive, so it has to be raised before that call and
  // lowered after it.
  quietly_ = true;
  node().SetActive(false);
  quietly_ = false;
}

engine::Text* BaseDialog::BindText(const std::string& name, const std::string& key, LocalizeMono::TypeText type) {
  engine::Text* text = layout ? layout->Bind<engine::Text>(name) : nullptr;
  // A text bound without a key is returned but never localised here.
  if (text && !key.empty()) localizeMonos.push_back({text, key, type, true});
  return text;
}

void BaseDialog::OnClick(const std::string& button, std::function<void()> action) {
  if (auto* widget = layout ? layout->Bind<engine::Button>(button) : nullptr)
    clicks_.push_back(widget->onClick.Connect(std::move(action)));
}

engine::CanvasGroup& BaseDialog::Group() {
  auto* group = node().Get<engine::CanvasGroup>();
  return group ? *group : node().Add<engine::CanvasGroup>();
}

void BaseDialog::PlayOpen() {
  closing_ = false;
  engine::CanvasGroup& group = Group();
  // PlayClose switched touches off on this reused instance, so they must come back on.
  group.blocksRaycasts = true;
  group.alpha = 0;
  auto& tweens = engine::Tweens::In(engine());
  fade_.Kill();
  pop_.Kill();
  fade_ = tweens.To(*this, 0.f, 1.f, 0.18f, [&group](float a) { group.alpha = a; });
  if (engine::Node* content = contentRect ? &contentRect->node() : nullptr) {
    content->scale = {0.7f, 0.7f};
    pop_ = tweens.Scale(*content, {1, 1}, 0.32f).SetEase(engine::Ease::OutBack);
  }
}

// The dialog has already left the stack; only its picture lingers, and it lets touches through meanwhile.
void BaseDialog::PlayClose(std::function<void()> whenGone) {
  closing_ = true;
  engine::CanvasGroup& group = Group();
  group.blocksRaycasts = false;
  auto& tweens = engine::Tweens::In(engine());
  fade_.Kill();
  pop_.Kill();
  if (engine::Node* content = contentRect ? &contentRect->node() : nullptr)
    pop_ = tweens.Scale(*content, {0.85f, 0.85f}, 0.16f).SetEase(engine::Ease::InBack);
  // Starting from the current alpha keeps a dialog closed halfway through its fade-in from jumping
  // to full first.
  fade_ = tweens.To(*this, group.alpha, 0.f, 0.16f, [&group](float a) { group.alpha = a; });
  fade_.OnComplete([this, whenGone = std::move(whenGone)] {
    closing_ = false;
    if (whenGone) whenGone();
  });
}

}  // namespace skyrend
