#pragma once
#include <string>

#include "engine/canvas/text.h"
#include "engine/core/ref.h"

namespace engine {
class Engine;
}

namespace skyrend {

/// One text of a screen or dialog bound to a localisation key, re-applied when the holder walks in and whenever the
/// language changes.
struct LocalizeMono {
  enum class TypeText { abc = 0, ABC = 1, Abc = 2, AbcAbc = 3 };

  engine::Ref<engine::Text> textsLocalize;
  std::string key;
  TypeText typeText = TypeText::Abc;
  bool isNewLine = false;

  void OnShow(engine::Engine& engine) const;
  /// The key's text in the current language, shaped as this record asks.
  std::string Shaped(engine::Engine& engine) const;
};

}  // namespace skyrend
