/*
 * Keeps the text of an editable field and mirrors it into the text components. While the field has
 * focus, Update reads the step's taps, typed text and keys; changes go through SetValue, which
 * refreshes the display and then tells the listeners. Show derives the text, caret and placeholder
 * from the value and the focus, so it runs after each change of either.
 */
#include "engine/canvas/text_input.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"
#include "engine/text/utf8.h"

namespace engine {

void TextInput::Start() {
  Selectable::Start();
  if (textComponent) textComponent->format.markup = false;
  Show();
}

void TextInput::SetValue(std::string value) {
  if (value == value_) return;
  value_ = std::move(value);
  Show();
  onValueChanged.Emit(value_);
}

void TextInput::Focus() {
  focused_ = true;
  focusedAt_ = engine().time().unscaledTime;
  Show();
}

void TextInput::EndEdit() {
  // Enter, a tap elsewhere and disabling all end here; the guard keeps onEndEdit to one emission
  // per edit.
  if (!focused_) return;
  focused_ = false;
  Show();
  onEndEdit.Emit(value_);
}

void TextInput::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

void TextInput::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Focus();
}

void TextInput::Update() {
  if (!focused_) return;
  Input& input = engine().input();
  for (const Pointer& p : input.pointers())  // a tap anywhere else takes the keyboard away
    if (p.pressed && !CanvasOf(engine()).Reaches(node(), p.pressPosition)) return EndEdit();
  if (!input.typedText().empty()) Type(input.typedText());
  if (input.WasKeyPressed(Key::Backspace) && !value_.empty()) {
    // Edited as a copy: SetValue compares with value_, so a change made in place would look like
    // none and emit nothing.
    std::string shorter = value_;
    PopCodePoint(shorter);
    SetValue(std::move(shorter));
  }
  if (input.WasKeyPressed(Key::Enter)) return EndEdit();
  Show();
}

void TextInput::Type(const std::string& typed) {
  std::string grown = value_;
  // The limit counts code points, not bytes: a two-byte letter uses up one.
  size_t count = CountCodePoints(grown);
  for (size_t at = 0; at < typed.size();) {
    char32_t c = NextCodePoint(typed, at);
    if (c < 0x20 || c == 0x7f) continue;  // control characters are keys, not text
    if (maxLength && count >= maxLength) break;
    AppendUtf8(grown, c);
    ++count;
  }
  SetValue(std::move(grown));
}

void TextInput::Show() {
  if (textComponent) {
    if (textComponent->text != value_) textComponent->text = value_;
    // The caret blinks twice a second, and shows at once when the field is tapped.
    double since = engine().time().unscaledTime - focusedAt_;
    // Shown at 0.3 seconds, hidden at 0.7, shown again at 1.2.
    textComponent->caret = focused_ && std::fmod(since, 1.0) < 0.5;
  }
  if (placeholder) placeholder->node().SetActive(value_.empty() && !focused_);
}

}  // namespace engine
