/*
 * Fills a node's Text from the localization table, turning written line breaks into real ones
 * before changing the case. It listens for language changes only while enabled, and refreshes on
 * enabling to catch up with a change it missed.
 */
#include "engine/locale/localized_text.h"

#include <utf8proc.h>

#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "engine/text/utf8.h"

namespace engine {

std::string ChangeCase(const std::string& text, bool upper) {
  std::string out;
  out.reserve(text.size());
  // NextCodePoint moves the position on, so the loop has no increment of its own.
  for (size_t at = 0; at < text.size();) {
    auto c = static_cast<utf8proc_int32_t>(NextCodePoint(text, at));
    AppendUtf8(out, static_cast<char32_t>(upper ? utf8proc_toupper(c) : utf8proc_tolower(c)));
  }
  return out;
}

namespace {

std::string WithLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    bool escape = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
    out += escape ? '\n' : text[i];
    // Skips the n as well, so the four characters a\nb become three.
    i += escape;
  }
  return out;
}

}  // namespace

void LocalizedText::SetKey(std::string value) {
  key = std::move(value);
  if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::Refresh() {
  auto* text = node().Get<Text>();
  if (!text || key.empty()) return;
  Localization& table = LocalizationOf(engine());
  // Asked separately, because Get's fallback text looks like any other answer.
  untranslated_ = !table.HasText(key);
  std::string shown = table.Get(key);
  if (newLines) shown = WithLineBreaks(shown);
  if (textCase != Case::AsWritten) shown = ChangeCase(shown, textCase == Case::Upper);
  text->text = std::move(shown);
}

void LocalizedText::OnEnable() {
  languageChanged_ = LocalizationOf(engine()).OnLanguageChanged.Connect([this] { Refresh(); });
  Refresh();
}

void LocalizedText::OnDisable() { languageChanged_.Disconnect(); }

}  // namespace engine
