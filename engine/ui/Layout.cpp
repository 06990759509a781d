#include "engine/ui/Layout.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/EnabledList.h"
#include "engine/PerRun.h"
#include "engine/SceneObject.h"
#include "engine/SceneVersion.h"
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

// One group to arrange or one fitter to fit.
struct Step {
  VerticalLayoutGroup* group;
  ContentSizeFitter* fitter;
  const Component& Of() const { return group ? static_cast<const Component&>(*group) : *fitter; }
};

// The steps in order, for the scene's structure they were found in.
struct Work {
  std::uint64_t structure = 0;
  std::vector<Step> steps;
};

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
  Work& work = PerRun<Work>();
  if (work.structure != SceneVersion::Structure()) {
    work.structure = SceneVersion::Structure();
    work.steps.clear();
    for (auto* group : EnabledList<VerticalLayoutGroup>::Of()) work.steps.push_back({group, nullptr});
    for (auto* fitter : EnabledList<ContentSizeFitter>::Of()) work.steps.push_back({nullptr, fitter});
    // Deepest first, so that a parent sees its children's final sizes; a group before the
    // fitter of the same object.
    std::stable_sort(work.steps.begin(), work.steps.end(), [](const Step& a, const Step& b) {
      return Depth(a.Of().GetTransform()) > Depth(b.Of().GetTransform());
    });
  }
  for (const Step& step : work.steps) {
    if (step.group) step.group->Arrange();
    if (step.fitter) step.fitter->Fit();
  }
}

}  // namespace engine
