#pragma once
#include <memory>

namespace engine {

/// Every object that others may point at owns one of these; a Ref to it empties the moment the object is gone.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  const std::shared_ptr<char>& Token() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

/// A checked pointer: it reads as null once its target has been destroyed, so holding one across steps is safe.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: a raw pointer converts like it would to a plain pointer
    if (target) {
      target_ = target;
      token_ = target->lifetime().Token();
    }
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { *this = Ref(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace engine
