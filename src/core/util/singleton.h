#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace skyrend {

/// The simple name of a type, without its namespace: "DataManager".
template <class T>
std::string SimpleTypeName() {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(T).name();
  std::free(demangled);
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

/// The base of the managers: `I()` answers the one instance, finding it in the loaded scenes or creating a node
/// "[@TypeName]" that carries it. It does not make the node survive scene changes; a manager that must, arranges that
/// itself (and after its scene is gone, the next call finds or creates a fresh one).
template <class T>
class SingletonMono : public engine::Component {
 public:
  static T& I() {
    if (T* live = singleton_.get()) return *live;
    auto& engine = engine::Engine::Current();
    if (T* found = engine.FindObjectOfType<T>()) {
      singleton_ = found;
      return *found;
    }
    engine::Scene& scene = engine.activeScene() ? *engine.activeScene() : engine.persistentScene();
    T& made = scene.CreateRoot("[@" + SimpleTypeName<T>() + "]").template Add<T>();
    singleton_ = &made;
    return made;
  }
  /// Whether an instance is alive now, without creating one.
  static bool Exists() { return singleton_.get() != nullptr; }

 private:
  static inline engine::Ref<T> singleton_;
};

/// A singleton that registers itself: the first one created becomes `I()`, and only its destruction clears it.
template <class T>
class ManualSingletonMono : public engine::Component {
 public:
  static T* I() { return instance_.get(); }
  static void SetI(T* value) { instance_ = value; }

 protected:
  void Awake() override {
    if (!instance_) instance_ = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (instance_.get() == this) instance_.reset();
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace skyrend
