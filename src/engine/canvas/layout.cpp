/*
 * Loads a screen's XML, has the builder turn it into nodes, and keeps what is needed to find them
 * and copy templates later. Load reads the file and passes its text to FromText, which parses it
 * and builds each top-level element under the parent. Errors do not throw: Fail records and logs
 * them, and the caller still gets a Layout to ask through ok().
 */
#include "engine/canvas/layout.h"

#include <cxxabi.h>

#include <pugixml.hpp>

#include "engine/canvas/layout_builder.h"
#include "engine/canvas/theme.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Holds the engine's theme, read once.
class ThemeHolder final : public System {
 public:
  Theme theme;
};

}  // namespace

// The holder is added before the file is read, so a missing theme is reported once and later calls
// get the default one without another attempt.
const Theme& ThemeOf(Engine& engine) {
  if (auto* holder = engine.GetSystem<ThemeHolder>()) return holder->theme;
  auto& holder = engine.AddSystem<ThemeHolder>();
  if (auto text = engine.resources().LoadText("layouts/theme.xml"))
    holder.theme.Parse(*text, "layouts/theme.xml");
  else
    LogError("The theme layouts/theme.xml is missing");
  return holder.theme;
}

// Defined here because deleting source_ needs the complete Source type, which the header only
// declares.
Layout::~Layout() = default;

std::unique_ptr<Layout> Layout::Load(Engine& engine, const std::string& name, Node& parent) {
  std::string file = "layouts/" + name + ".xml";
  auto text = engine.resources().LoadText(file);
  if (!text) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<Layout> empty(new Layout());
    empty->file_ = file;
    empty->Fail("the file is missing");
    return empty;
  }
  return FromText(engine, *text, file, parent);
}

std::unique_ptr<Layout> Layout::FromText(Engine& engine, const std::string& xml, const std::string& file,
                                         Node& parent) {
  std::unique_ptr<Layout> layout(new Layout());
  layout->file_ = file;
  // Kept for the layout's life: the templates are elements of this document, and Instantiate reads
  // them long after loading.
  layout->source_ = std::make_unique<Source>();
  auto result = layout->source_->document.load_buffer(xml.data(), xml.size());
  if (!result) {
    layout->Fail(std::string(result.description()) + " at byte " + std::to_string(result.offset));
    return layout;
  }
  auto top = layout->source_->document.child("layout");
  if (!top) {
    layout->Fail("the file has no <layout> element");
    return layout;
  }
  layout::Builder builder(engine, ThemeOf(engine), *layout);
  Node* first = nullptr;
  for (auto element : top.children()) {
    // Skips comments and stray text between the elements.
    if (element.type() != pugi::node_element) continue;
    Node* built = builder.Build(element, parent, true);
    if (!first) first = built;
  }
  // Only the first node built becomes the root; later top-level ones are siblings under the
  // parent.
  layout->root_ = first;
  return layout;
}

// Also called by binding and Instantiate, so ok() can turn false after a clean load.
void Layout::Fail(const std::string& message) {
  errors_.push_back(file_ + ": " + message);
  LogError("{}", errors_.back());
}

Node* Layout::FindNode(const std::string& name) const {
  auto it = names_.find(name);
  return it == names_.end() ? nullptr : it->second.get();
}

Node* Layout::BindNode(const std::string& name) {
  Node* node = FindNode(name);
  if (!node) Fail("node \"" + name + "\" is missing");
  return node;
}

Node* Layout::Instantiate(const std::string& templateName, Node& parent) {
  // There is no source when the file was missing, and that error is already recorded.
  if (!source_) return nullptr;
  auto it = source_->templates.find(templateName);
  if (it == source_->templates.end()) {
    Fail("template \"" + templateName + "\" is missing");
    return nullptr;
  }
  layout::Builder builder(parent.engine(), ThemeOf(parent.engine()), *this);
  return builder.Build(it->second, parent, false, true);
}

// Turns a mangled type name into a readable one for errors, "engine::Image" becoming "Image"; if
// demangling fails the raw name is used.
std::string Layout::TypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : type.name();
  // The demangler allocates with malloc, so the buffer is released with free, after its text has
  // been copied.
  std::free(name);
  if (result.starts_with("engine::")) result.erase(0, 8);
  return result;
}

}  // namespace engine
