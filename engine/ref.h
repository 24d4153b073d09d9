#pragma once

#include <cstddef>
#include <memory>

namespace engine {

// Base of everything a scene owns; lets references notice destruction.
class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
};

// A non-owning reference that reads as empty once its target was destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _raw(target) {
    if (target) _weak = target->weak_from_this();
  }
  Ref(T& target) : Ref(&target) {}

  T* get() const { return _weak.expired() ? nullptr : _raw; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::weak_ptr<Object> _weak;
  T* _raw = nullptr;
};

}  // namespace engine
