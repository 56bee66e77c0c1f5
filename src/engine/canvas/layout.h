#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace engine {

class Theme;
namespace layout {
class Builder;
}

/// A screen's nodes built from `layouts/<name>.xml`, styled by `layouts/theme.xml`. The class that shows the screen
/// binds the nodes it needs by name; a missing one is a load error that names the file and the node.
///
///     <layout>
///       <node name="panel" style="panel.dark" anchor="center" size="900,560">
///         <text name="txtTitle" style="text.title" key="Menu.Title" anchor="stretch-top" size="0,90"/>
///         <button name="btnPlay" style="button.gold" anchor="bottom-right" pos="-40,-40" size="300,110">
///           <text name="txtPlay" style="text.button" key="Menu.Fight"/>
///         </button>
///       </node>
///     </layout>
///
/// The element says what a node is: `node` (a plain node, or a picture when it has a sprite or colour; its style's
/// `widget` may make it anything else), `image`, `text`, `button`, `toggle`, `slider`, `input`, `scroll`, `snaplist`,
/// `list`, `row`, `column`, `grid` and `line`. Every element takes:
///   name, style; anchor (top-left, top, top-right, left, center, right, bottom-left, bottom, bottom-right, stretch,
///   stretch-top, stretch-bottom, stretch-left, stretch-right, stretch-h, stretch-v, or "x,y" or "x0,y0,x1,y1" from
///   the parent's top left); pivot "x,y" (a named anchor's own point unless given); pos "x,y" (y down) and size "w,h";
///   inset "left,top,right,bottom" for stretched anchors; rotation, scale, active, alpha, interactable, blocks,
///   clip, raycast.
/// Pictures: sprite "group/name", color "#rrggbb" or "#rrggbbaa", type simple|sliced|filled, fill
///   horizontal|vertical|radial, fillAmount, reversed, preserveAspect, grey, blend normal|additive.
/// Texts: text or key, font, fontSize, minFontSize (turns on best fit), color, outline, outlineColor, align
/// left|center|right,
///   valign top|middle|bottom (centred both ways unless given), wrap, lineSpacing, markup, case upper|lower. A text
///   with no anchor or size fills its parent.
/// Buttons, toggles, sliders and fields: transition tint|sprite|scale|none, pressedColor, disabledColor,
///   pressedSprite, disabledSprite, pressedScale; toggle: on, checkmark (a child's name), group (a node's name);
///   slider: min, max, value, whole, vertical, fillRect, handle; input: maxLength, textNode, placeholder.
/// Scroll views: horizontal, vertical, inertia, content (a child's name; "content" by default); snaplist: cellExtent,
///   leading; list: cellSize, spacing, cell (the name of a template, built once for each cell).
/// Layout groups: padding "l,t,r,b", spacing, align "x,y" (0-1) or upper-left…lower-right, fit; grid: cellSize,
///   columns. Lines: points "x,y x,y …", width, closed.
/// A `template="true"` element is not built in place: `Instantiate` builds copies of it. An `<animation play="…">`
/// element holds `<clip name length loop>` elements of `<track path property>` with `<key t v color ease>` (ease by the
/// curve's name, "OutBack"), and
/// `<event t name>`.
class Layout {
 public:
  ~Layout();
  /// Builds the layout under `parent`. Errors are logged and kept; what could be built is built.
  static std::unique_ptr<Layout> Load(Engine& engine, const std::string& name, Node& parent);
  /// The same from text, for tools and tests; `file` names it in errors.
  static std::unique_ptr<Layout> FromText(Engine& engine, const std::string& xml, const std::string& file,
                                          Node& parent);

  const Lifetime& lifetime() const { return lifetime_; }
  const std::string& file() const { return file_; }
  Node* root() const { return root_.get(); }
  const std::vector<std::string>& errors() const { return errors_; }
  bool ok() const { return errors_.empty(); }

  /// A named node of this layout (the first of that name), or null.
  Node* FindNode(const std::string& name) const;
  /// A named node's component of that type. Null, and a load error naming the file and the node, when missing.
  template <class C>
  C* Bind(const std::string& name) {
    Node* node = FindNode(name);
    C* component = node ? node->Get<C>() : nullptr;
    if (!node)
      Fail("node \"" + name + "\" is missing");
    else if (!component)
      Fail("node \"" + name + "\" has no " + TypeName(typeid(C)));
    return component;
  }
  Node* BindNode(const std::string& name);
  /// Builds a copy of a template element under `parent`; null when there is no such template.
  Node* Instantiate(const std::string& templateName, Node& parent);

 private:
  struct Source;
  friend class layout::Builder;
  Layout() = default;
  void Fail(const std::string& message);
  static std::string TypeName(const std::type_info& type);

  Lifetime lifetime_;
  std::string file_;
  Ref<Node> root_;
  std::unique_ptr<Source> source_;
  std::unordered_map<std::string, Ref<Node>> names_;
  std::vector<std::string> errors_;
};

/// The theme of the running engine, read from `layouts/theme.xml` the first time a layout asks for it.
const Theme& ThemeOf(Engine& engine);

}  // namespace engine
