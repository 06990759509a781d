#include "engine/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "engine/EnabledList.h"
#include "engine/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

int Depth(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
  return depth;
}

}  // namespace

float Layout::PreferredHeight(SceneObject& object) {
  if (const auto* element = object.GetComponent<LayoutElement>(); element && element->IsActiveAndEnabled()) {
    if (element->preferredHeight >= 0) return element->preferredHeight;
  }
  if (const auto* group = object.GetComponent<VerticalLayoutGroup>(); group && group->IsActiveAndEnabled())
    return group->PreferredHeight();
  if (const auto* text = object.GetComponent<Text>(); text && text->IsActiveAndEnabled()) return text->PreferredHeight();
  const auto* rect = object.GetComponent<RectTransform>();
  return rect ? rect->LocalRect().height : 0;
}

void Layout::Apply() {
  std::vector<Component*> work;
  for (auto* group : EnabledList<VerticalLayoutGroup>::Of()) work.push_back(group);
  for (auto* fitter : EnabledList<ContentSizeFitter>::Of()) work.push_back(fitter);
  if (work.empty()) return;
  // Deepest first, so that a parent sees its children's final sizes; a group before the
  // fitter of the same object.
  std::stable_sort(work.begin(), work.end(),
                   [](Component* a, Component* b) { return Depth(a->GetTransform()) > Depth(b->GetTransform()); });
  for (Component* c : work) {
    if (auto* group = dynamic_cast<VerticalLayoutGroup*>(c)) group->Arrange();
    if (auto* fitter = dynamic_cast<ContentSizeFitter*>(c)) fitter->Fit();
  }
}

}  // namespace engine
