#include "engine/render/InterfaceTree.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/SceneVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine {

void InterfaceTree::Refresh(const std::vector<Canvas*>& canvases) {
  if (structure_ == SceneVersion::Structure() && std::ranges::equal(canvases, canvases_)) return;
  structure_ = SceneVersion::Structure();
  canvases_.assign(canvases.begin(), canvases.end());
  nodes_.clear();
  groups_.clear();
  drawn_.clear();
  for (const Canvas* canvas : canvases_) Gather(canvas->GetTransform(), NONE);
}

void InterfaceTree::Gather(const Transform& t, std::size_t parent) {
  const SceneObject& object = t.Owner();
  if (!object.ActiveInHierarchy()) return;
  const std::size_t index = nodes_.size();
  Node node;
  node.parent = parent;
  node.firstGroup = groups_.size();
  object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
    if (group.IsActiveAndEnabled()) groups_.push_back(&group);
  });
  node.groupCount = groups_.size() - node.firstGroup;
  node.firstDrawn = drawn_.size();
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* image = dynamic_cast<const Image*>(component.get())) drawn_.push_back({image, nullptr});
    if (auto* text = dynamic_cast<const Text*>(component.get())) drawn_.push_back({nullptr, text});
  }
  node.drawnCount = drawn_.size() - node.firstDrawn;
  // NOTE: the first mask counts, and only while it is enabled.
  if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled()) node.mask = mask;
  nodes_.push_back(node);
  for (const Transform* child : t.Children()) Gather(*child, index);
  nodes_[index].end = nodes_.size();
}

}  // namespace engine
