/*
 * The height of a stack of children is computed here, and the children are placed in it, by two
 * separate walks over the same list. Both filter with TakesPart and measure with
 * Layout::PreferredHeight, so their results agree only while they count padding and spacing alike.
 * Enabling and disabling enter the group in EnabledList and take it out.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/EnabledList.h"
#include "engine/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::OnEnable() { EnabledList<VerticalLayoutGroup>::Add(this); }
void VerticalLayoutGroup::OnDisable() { EnabledList<VerticalLayoutGroup>::Remove(this); }
namespace {

bool TakesPart(SceneObject& child) {
  if (!child.ActiveInHierarchy() || !child.GetComponent<RectTransform>()) return false;
  const auto* element = child.GetComponent<LayoutElement>();
  // A disabled LayoutElement does not exclude its child, even with ignoreLayout set.
  return !(element && element->IsActiveAndEnabled() && element->ignoreLayout);
}

}  // namespace

float VerticalLayoutGroup::PreferredHeight() const {
  float height = paddingTop + paddingBottom;
  int count = 0;
  for (Transform* child : GetTransform().Children()) {
    if (!TakesPart(child->Owner())) continue;
    height += Layout::PreferredHeight(child->Owner());
    ++count;
  }
  // With no children taking part, the max keeps the spacing from being subtracted once.
  return height + spacing * static_cast<float>(std::max(0, count - 1));
}

float VerticalLayoutGroup::Arrange() {
  float y = -paddingTop;  // from the top edge down
  bool first = true;
  for (Transform* child : GetTransform().Children()) {
    SceneObject& object = child->Owner();
    if (!TakesPart(object)) continue;
    if (!first) y -= spacing;
    first = false;
    auto* rect = object.GetComponent<RectTransform>();
    const float height = Layout::PreferredHeight(object);
    // Both anchors lie on the parent's top edge, so y offsets are negative downwards. With top
    // padding 10, spacing 5 and heights 20 and 30, the children span -10 to -30 and -35 to -65; a
    // bottom padding of 10 makes the result 75.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->offsetMin = {paddingLeft, y - height};
    rect->offsetMax = {-paddingRight, y};
    y -= height;
  }
  return -y + paddingBottom;
}

}  // namespace engine
