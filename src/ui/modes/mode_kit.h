#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/match/view_index.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"

namespace skyrend {

/// What the mode screens, their popups and their win screens share: the button sounds, texts in the current
/// language, the fade before a screen change, the level gate's warning and the little pop every panel opens with.
namespace modes {

void Click();
void Choose();
void Back();

/// A key's text in the current language.
std::string Loc(const std::string& key);
/// `{0}`, `{1}`, … of a translated pattern replaced by the arguments, in order.
std::string Format(std::string pattern, const std::vector<std::string>& args);

/// Fades the overlay in, then switches to the screen.
void FadeTo(ViewIndex view);
/// The same, clearing the back stack first.
void FadeToEmptied(ViewIndex view);

/// The locked-feature message: the total level needed, the feature's name, and a "GO" to the chapter map.
void WarnFeature(int level, const std::string& featureName);
/// A message with one option that only closes it.
void Tell(const std::string& message);

/// The most letters of a name that a panel shows; a longer one ends in an ellipsis there, and is kept whole.
inline constexpr size_t kShownNameLetters = 22;
/// At most `most` letters (not bytes) of a name, the last of them an ellipsis when it was longer.
std::string Shortened(const std::string& name, size_t most);
/// Names, the player's above all, are shown as typed: never read as markup, and cut short only on screen.
void SetPlain(engine::Text* text, const std::string& value);

/// Connects a layout button; a missing one is left out quietly (some layouts omit a button).
void OnButton(engine::Layout& layout, const std::string& name, std::function<void()> action,
              std::vector<engine::Connection>& keep);
/// A layout node's component, or null without a load error.
template <class C>
C* Find(engine::Layout& layout, const std::string& name) {
  engine::Node* node = layout.FindNode(name);
  return node ? node->Get<C>() : nullptr;
}
void SetActive(engine::Layout& layout, const std::string& name, bool active);
/// The first node of that name below `node`, searching depth first; null when there is none.
engine::Node* Child(engine::Node& node, const std::string& name);
template <class C>
C* ChildOf(engine::Node& node, const std::string& name) {
  engine::Node* child = Child(node, name);
  return child ? child->Get<C>() : nullptr;
}

/// The panel pops in from 85 % and fades up, the way every screen of this game opens.
void PopIn(engine::Node* panel, float delay = 0);
/// Slides a panel in from below by `rise` units.
void RiseIn(engine::Node* panel, float rise, float delay = 0);

}  // namespace modes
}  // namespace skyrend
