#pragma once
// The enabled components of a few kinds in the trees under some roots, each kind in tree order
// (a parent before its children, earlier siblings first), gathered again only when the scene's
// structure or the roots change. The lists hold no pointer past a change of the structure.

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/SceneVersion.h"

namespace engine {

template <class... T>
class ComponentsUnder {
 public:
  // Gathers again under the roots (components or transforms) when they or the structure changed.
  template <class R>
  void Refresh(const std::vector<R*>& roots) {
    scratch_.clear();
    for (R* root : roots) scratch_.push_back(&TransformOf(*root));
    if (structure_ == SceneVersion::Structure() && scratch_ == roots_) return;
    structure_ = SceneVersion::Structure();
    roots_.swap(scratch_);
    (std::get<std::vector<T*>>(lists_).clear(), ...);
    for (const Transform* root : roots_) Gather(*root);
  }
  template <class U>
  const std::vector<U*>& Of() const {
    return std::get<std::vector<U*>>(lists_);
  }

 private:
  static const Transform& TransformOf(const Transform& t) { return t; }
  static const Transform& TransformOf(const Component& c) { return c.GetTransform(); }
  void Gather(const Transform& t) {
    const SceneObject& object = t.Owner();
    if (!object.ActiveInHierarchy()) return;
    (GatherOn<T>(object), ...);
    for (const Transform* child : t.Children()) Gather(*child);
  }
  template <class U>
  void GatherOn(const SceneObject& object) {
    object.ForEachComponent<U>([this](U& c) {
      if (c.IsActiveAndEnabled()) std::get<std::vector<U*>>(lists_).push_back(&c);
    });
  }

  std::uint64_t structure_ = 0;
  std::vector<const Transform*> roots_, scratch_;
  std::tuple<std::vector<T*>...> lists_;
};

}  // namespace engine
