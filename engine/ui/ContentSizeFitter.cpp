#include "engine/ui/ContentSizeFitter.h"

#include "engine/EnabledList.h"
#include "engine/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::OnEnable() { EnabledList<ContentSizeFitter>::Add(this); }
void ContentSizeFitter::OnDisable() { EnabledList<ContentSizeFitter>::Remove(this); }

void ContentSizeFitter::Fit() {
  auto* rect = Owner().GetComponent<RectTransform>();
  if (!rect || !fitVertical) return;
  const float height = Layout::PreferredHeight(Owner());
  const Vector2 size = rect->SizeDelta();
  const float anchorSpan = rect->LocalRect().height - size.y;  // the part the anchors give
  rect->SetSizeDelta({size.x, height - anchorSpan});
}

}  // namespace engine
