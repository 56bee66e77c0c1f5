/*
 * Gathers small helpers for mode screens: sounds, translated texts, screen changes, messages,
 * layout lookups and panel entrances. Screen changes go through the LoadUIView overlay and run as
 * its callback, so the switch happens only once the fade-in is complete. The lookups accept a
 * missing node and do nothing or give null. Both entrances first kill the tweens already running
 * on the panel, so the one called last is the one that plays.
 */
#include "ui/modes/mode_kit.h"

#include <algorithm>
#include <memory>

#include "core/audio/audio_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/view_manager.h"

namespace skyrend::modes {

void Click() { AudioManager::I().PlaySound(MenuSoundIndex::CLICK); }
void Choose() { AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE); }
void Back() { AudioManager::I().PlaySound(MenuSoundIndex::BACK); }

std::string Loc(const std::string& key) { return engine::LocalizationOf(engine::Engine::Current()).Get(key); }

// Handles one argument at a time, replacing every occurrence of its mark: "{0}/{1}" with "3" and
// "10" becomes "3/10". A mark without an argument stays in the text.
std::string Format(std::string pattern, const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // The search resumes behind the inserted text, so an argument that contains its own mark
    // cannot loop forever.
    for (size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + args[i].size()))
      pattern.replace(at, mark.size(), args[i]);
  }
  return pattern;
}

void FadeTo(ViewIndex view) {
  LoadUIView::I().StartoadView([view] { ViewManager::SwitchView(view); });
}

void FadeToEmptied(ViewIndex view) {
  LoadUIView::I().StartoadView([view] { ViewManager::BackEmptyWithView(view); });
}

void WarnFeature(int level, const std::string& featureName) {
  auto params = std::make_shared<MessageWithOptionDialogParams>();
  // The arguments fill {0}, {1} and {2} of the translated pattern in this order, so a translation
  // may move the marks but not renumber them.
  params->msg = Format(Loc("Other.WarningFeature"), {std::to_string(level), "1", featureName});
  params->option = Loc("Modes.Go");
  params->OnOptionButton = [] { FadeTo(ViewIndex::SelectMapView); };
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

void Tell(const std::string& message) {
  auto params = std::make_shared<MessageWithOptionDialogParams>();
  params->msg = message;
  params->option = Loc("Other.OK");
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

std::string Shortened(const std::string& name, size_t most) {
  std::vector<size_t> starts;  // where each letter begins; a letter may take several bytes
  // In UTF-8 the bytes after a letter's first have the form 10xxxxxx; all others begin a letter.
  for (size_t at = 0; at < name.size(); ++at)
    if ((static_cast<unsigned char>(name[at]) & 0xC0) != 0x80) starts.push_back(at);
  // A limit of 0 returns the name whole, which also keeps `most - 1` below from wrapping around.
  if (most == 0 || starts.size() <= most) return name;
  // The ellipsis takes the last place: with a limit of 22, a name of 23 letters keeps 21. Cutting
  // at a recorded start never splits a letter.
  return name.substr(0, starts[most - 1]) + "…";
}

void SetPlain(engine::Text* text, const std::string& value) {
  if (!text) return;
  // Turned off before the text is set, so that brackets or tags in a name appear as typed.
  text->format.markup = false;
  text->Set(Shortened(value, kShownNameLetters));
}

void OnButton(engine::Layout& layout, const std::string& name, std::function<void()> action,
              std::vector<engine::Connection>& keep) {
  engine::Node* node = layout.FindNode(name);
  auto* button = node ? node->Get<engine::Button>() : nullptr;
  // The connection goes into the caller's `keep`, whose owner decides how long it is held.
  if (button) keep.push_back(button->onClick.Connect(std::move(action)));
}

void SetActive(engine::Layout& layout, const std::string& name, bool active) {
  if (engine::Node* node = layout.FindNode(name)) node->SetActive(active);
}

engine::Node* Child(engine::Node& node, const std::string& name) { return node.FindDeep(name); }

namespace {

engine::CanvasGroup& GroupOf(engine::Node& panel) {
  auto* group = panel.Get<engine::CanvasGroup>();
  return group ? *group : panel.Add<engine::CanvasGroup>();
}

}  // namespace

void PopIn(engine::Node* panel, float delay) {
  if (!panel) return;
  engine::Tweens& tweens = engine::Tweens::In(panel->engine());
  tweens.KillOf(*panel, true);
  engine::CanvasGroup& group = GroupOf(*panel);
  engine::Ref<engine::Node> target = panel;
  // The start state is set at once rather than by the tween, so the panel does not stand at full
  // size during the delay.
  panel->scale = {0.85f, 0.85f};
  group.alpha = 0;
  tweens
      .Run(*panel, 0.35f,
           [target](float e) {
             if (!target) return;
             float s = 0.85f + 0.15f * e;
             target->scale = {s, s};
             // Opacity runs ahead of the scale and is full at e = 0.625. OutBack carries e past 1
             // before it settles, so the scale overshoots a little while the alpha is clamped.
             if (auto* g = target->Get<engine::CanvasGroup>()) g->alpha = std::min(1.f, e * 1.6f);
           })
      .SetDelay(delay)
      .SetEase(engine::Ease::OutBack);
}

void RiseIn(engine::Node* panel, float rise, float delay) {
  auto* rect = panel ? panel->Get<engine::RectTransform>() : nullptr;
  if (!rect) return;
  engine::Tweens& tweens = engine::Tweens::In(panel->engine());
  tweens.KillOf(*panel, true);  // a showing cut short leaves the panel at rest, not half-way
  engine::Ref<engine::RectTransform> target = rect;
  // Read only after the kill, or a second call in mid-slide would take a passing position for the
  // resting one. With a rest of 100 and a rise of 60 the panel starts at 160 and ends at 100.
  const engine::Vec2 rest = rect->anchoredPosition;
  rect->anchoredPosition = {rest.x, rest.y + rise};
  tweens
      .To(*panel, rest.y + rise, rest.y, 0.45f,
          [target, rest](float y) {
            if (target) target->anchoredPosition = {rest.x, y};
          })
      .SetDelay(delay)
      .SetEase(engine::Ease::OutCubic);
}

}  // namespace skyrend::modes
