#include "ui/TextController_.h"

#include <cmath>

#include "engine/Culture.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/TextMesh.h"

void TextController_::OnUpdate() {
  if (text != text_) {
    text_ = text;
    while (GetTransform().ChildCount() > 0) engine::DestroyImmediate(GetTransform().GetChild(0).Owner());
    letters = engine::DecodeUtf8(text);
    countLetter = static_cast<int>(letters.size());
    Place(true);
  }
  if (widthText != widthText_ || shadow != shadow_ || range != range_) {
    widthText_ = widthText;
    shadow_ = shadow;
    range_ = range;
    Place(false);
  }
  if (sizeText != sizeText_) {
    sizeText_ = sizeText;
    Rescale();
  }
}

void TextController_::Place(bool generate) {
  engine::Transform& own = GetTransform();
  const engine::Vector3 angles = own.LocalEulerAngles();
  own.SetLocalEulerAngles({0, 0, 0});
  const engine::Vector3 p = own.Position();
  const int n = countLetter;
  for (int i = 1; i <= n; ++i) {
    const float a = glm::radians(widthText) / static_cast<float>(n) * static_cast<float>(i);
    const engine::Vector3 point(p.x + std::sin(a) * range, p.y, p.z + std::cos(a) * range);
    engine::Transform* letter = nullptr;
    if (generate) {
      engine::SceneObject* object = letterTemplate ? letterTemplate() : nullptr;
      if (!object) return;
      letter = &object->GetTransform();
      letter->SetPosition(point);
      letter->SetRotation(engine::Quaternion(1, 0, 0, 0));
      if (auto* mesh = object->GetComponent<engine::TextMesh>())
        mesh->text = engine::EncodeUtf8(letters.substr(static_cast<std::size_t>(n - i), 1));
    } else {
      if (i > own.ChildCount()) break;
      letter = &own.GetChild(i - 1);
      letter->SetPosition(point);
    }
    if (centerSphere) letter->LookAt(centerSphere->GetTransform().Position());
    if (generate) letter->SetParent(&own, true);
  }
  own.SetLocalEulerAngles(angles);
  Rescale();
}

void TextController_::Rescale() {
  const float scale = sizeText * size_X;
  for (engine::Transform* child : GetTransform().Children()) child->SetLocalScale({scale, scale, scale});
}
