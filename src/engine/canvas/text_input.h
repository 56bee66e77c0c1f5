#pragma once
#include <string>

#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"

namespace engine {

/// A field the player types into: a tap gives it the keyboard, typed text is appended, Backspace takes the last
/// character back, Enter or a tap elsewhere ends the editing. What is typed is plain text, never markup.
class TextInput final : public Selectable {
 public:
  Text* textComponent = nullptr;
  Text* placeholder = nullptr;  // shown while the field is empty
  size_t maxLength = 0;         // in characters; 0 for no limit
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& value() const { return value_; }
  void SetValue(std::string value);
  bool focused() const { return focused_; }
  void Focus();
  void EndEdit();

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Type(const std::string& typed);
  void Show();
  std::string value_;
  bool focused_ = false;
  double focusedAt_ = 0;
};

}  // namespace engine
