#pragma once
#include <memory>

// The one test for an empty object reference; every optional reference (a tween not
// yet made, an image slot, a list entry) goes through it before use.
template <class T>
bool IsNull(const std::shared_ptr<T>& p) {
  return p == nullptr;
}

// A back reference to an owner counts as empty once the owner is gone.
template <class T>
bool IsNull(const std::weak_ptr<T>& p) {
  return p.expired();
}
