#pragma once
// How a layout's elements become nodes. Only the layout's own files include this.
#include <map>
#include <pugixml.hpp>
#include <string>

#include "engine/canvas/layout.h"
#include "engine/canvas/layout_attributes.h"

namespace engine {

class RectTransform;
class Selectable;
class Text;

struct Layout::Source {
  pugi::xml_document document;
  std::map<std::string, pugi::xml_node> templates;
};

namespace layout {

/// Builds one element and its children into nodes, noting names in the layout and reporting what it cannot read.
class Builder {
 public:
  Builder(Engine& engine, const Theme& theme, Layout& layout) : engine_(engine), theme_(theme), layout_(layout) {}
  /// `index` notes the names in the layout; `instance` builds a template element itself.
  Node* Build(pugi::xml_node element, Node& parent, bool index, bool instance = false);

 private:
  Attributes AttributesOf(pugi::xml_node element, const std::string& name);
  std::string KindOf(pugi::xml_node element, const Attributes& a) const;
  void Place(RectTransform& rect, const Attributes& a, const std::string& kind);
  void Common(Node& node, const Attributes& a);
  void Picture(Node& node, const Attributes& a, const std::string& kind);
  void Words(Node& node, const Attributes& a);
  void Pressable(Selectable& widget, const Attributes& a);
  void Widget(Node& node, const Attributes& a, const std::string& kind);
  void Group(Node& node, const Attributes& a, const std::string& kind);
  void Line(Node& node, const Attributes& a);
  /// What points at the node's own children, once they are built.
  void Links(Node& node, const Attributes& a, const std::string& kind);
  void Animation(Node& node, pugi::xml_node element);
  Node* Child(Node& node, const std::string& attribute, const Attributes& a, const char* otherwise = nullptr);
  void Bad(const std::string& node, std::string_view key, std::string_view value);

  Engine& engine_;
  const Theme& theme_;
  Layout& layout_;
};

}  // namespace layout
}  // namespace engine
