/*
 * Looks up a record's key, converts written line breaks if the record asks for it, applies its
 * letter case and puts the result into the text.
 */
#include "ui/views/localize_mono.h"

#include "core/util/string_extensions.h"
#include "engine/locale/localization.h"
#include "engine/locale/localized_text.h"

namespace skyrend {
namespace {

// Tables write a line break as a backslash and an n.
std::string WithLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text or precedes another character is copied unchanged.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string LocalizeMono::Shaped(engine::Engine& engine) const {
  std::string text = engine::LocalizationOf(engine).Get(key);
  // This has to come before the case change: upper-casing would turn the marker's n into N, and
  // WithLineBreaks would no longer recognise it.
  if (isNewLine) text = WithLineBreaks(text);
  switch (typeText) {
    case TypeText::abc:
      return engine::ChangeCase(text, false);
    case TypeText::ABC:
      return engine::ChangeCase(text, true);
    case TypeText::Abc:
      return StringExtensions::FirstCharToUpper(text);
    case TypeText::AbcAbc:
      return StringExtensions::ToTitleCase(text);
  }
  return text;
}

void LocalizeMono::OnShow(engine::Engine& engine) const {
  if (engine::Text* text = textsLocalize.get()) text->Set(Shaped(engine));
}

}  // namespace skyrend
