#pragma once
// The enabled components of one type, kept up to date by the components themselves, so that
// per-frame passes need not search every component. Part of the run's state.

#include <algorithm>
#include <vector>

#include "engine/PerRun.h"

namespace engine {

template <class T>
struct EnabledList {
  std::vector<T*> items;  // in the order they were enabled

  static std::vector<T*>& Of() { return PerRun<EnabledList<T>>().items; }
  static void Add(T* item) { Of().push_back(item); }
  static void Remove(T* item) { std::erase(Of(), item); }
};

}  // namespace engine
