#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The named looks that layouts refer to. Each style is a set of the same attributes a layout element takes
/// (sprite, colours, font, size, outline, pressed look…); `base="…"` starts from another style, and the element's own
/// attributes win over its style's.
///
///     <theme>
///       <style name="text.title" font="Mplus1-Black" fontSize="44" minFontSize="24" outline="3"/>
///       <style name="text.small" base="text.title" fontSize="24" outline="2"/>
///       <style name="button.gold" widget="button" sprite="ui/button_gold" type="sliced" transition="scale"/>
///     </theme>
class Theme {
 public:
  using Style = std::map<std::string, std::string, std::less<>>;

  /// Reads a theme file's text; problems are kept in `errors`, each naming the file.
  void Parse(std::string_view xml, const std::string& file);
  /// A style with its bases folded in; null when there is none of that name.
  const Style* Find(std::string_view name) const;
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  void Resolve(std::string name, std::vector<std::string>& chain);
  std::map<std::string, Style, std::less<>> styles_;
  std::map<std::string, std::string, std::less<>> bases_;
  std::vector<std::string> errors_;
};

}  // namespace engine
