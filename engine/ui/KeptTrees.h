#pragma once
// The fields of the enabled components of some kinds in the trees under some roots, kept to tell
// whether any of them changed (or the components themselves) since the last look.

#include <tuple>
#include <vector>

#include "engine/KeptFields.h"
#include "engine/ui/ComponentsUnder.h"

namespace engine {

template <class... T>
class KeptTrees {
 public:
  // Whether anything changed under the roots since the last call; keeps what is there now.
  template <class R>
  bool Changed(const std::vector<R*>& roots) {
    trees_.Refresh(roots);
    bool changed = false;
    // Every copy is brought up to date, even once a change is found.
    ((changed |= std::get<KeptFields<T>>(kept_).Changed(trees_.template Of<T>())), ...);
    return changed;
  }

 private:
  ComponentsUnder<T...> trees_;
  std::tuple<KeptFields<T>...> kept_;
};

}  // namespace engine
