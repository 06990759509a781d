#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/EnabledList.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

namespace engine {

float Canvas::ScaleFactor() const {
  if (scaleFactor > 0) return scaleFactor;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return Screen::Dpi() / Screen::DEFAULT_DPI;
  const float byWidth = std::log(static_cast<float>(Screen::Width()) / referenceResolution.x);
  const float byHeight = std::log(static_cast<float>(Screen::Height()) / referenceResolution.y);
  const float scale = std::exp(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
  return std::clamp(scale, minScale, maxScale);
}

void Canvas::OnEnable() { EnabledList<Canvas>::Add(this); }
void Canvas::OnDisable() { EnabledList<Canvas>::Remove(this); }

std::vector<Canvas*> Canvas::InDrawOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : EnabledList<Canvas>::Of())
    if (!canvas->GetTransform().Parent()) roots.push_back(canvas);
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return roots;
}

Canvas* Canvas::TopModal() {
  const std::vector<Canvas*> canvases = InDrawOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if ((*it)->modal) return *it;
  return nullptr;
}

bool Canvas::KeyboardReaches(const SceneObject& object) {
  const Canvas* modal = TopModal();
  return !modal || object.GetTransform().IsChildOf(modal->GetTransform()) || &object == &modal->Owner();
}

namespace {

// Walks the enabled groups from the object up; stops after a group that ignores its parents.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit visit) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    for (CanvasGroup* group : t->Owner().GetComponents<CanvasGroup>()) {
      if (!group->IsActiveAndEnabled()) continue;
      visit(*group);
      if (group->ignoreParentGroups) return;
    }
  }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= Clamp01(g.alpha); });
  return alpha;
}

bool CanvasGroup::IsInteractable(const SceneObject& object) {
  bool interactable = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { interactable = interactable && g.interactable; });
  return interactable;
}

bool CanvasGroup::BlocksRaycasts(const SceneObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
  return blocks;
}

}  // namespace engine
