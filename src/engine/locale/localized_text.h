#pragma once
#include <string>

#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Keeps its node's text in the current language: set when it is shown, and again whenever the language changes.
class LocalizedText final : public Component {
 public:
  enum class Case : uint8_t { AsWritten, Lower, Upper };

  std::string key;
  /// Tables write a line break as the two characters backslash and n.
  bool newLines = true;
  Case textCase = Case::AsWritten;

  void SetKey(std::string value);
  /// Shows the key's text now.
  void Refresh();
  /// The table had no text for the key in the language shown.
  bool untranslated() const { return untranslated_; }

 protected:
  void OnEnable() override;
  void Start() override { Refresh(); }  // for a key given just after the component was added
  void OnDisable() override;

 private:
  Connection languageChanged_;
  bool untranslated_ = false;
};

/// Upper or lower case, for every script that has them.
std::string ChangeCase(const std::string& text, bool upper);

}  // namespace engine
