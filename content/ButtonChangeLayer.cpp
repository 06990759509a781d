#include "content/ButtonChangeLayer.h"

#include "engine/SceneObject.h"

void ButtonChangeLayer::OnCreate() {
  if (!button) button = Owner().GetComponent<engine::Button>();
  if (!image) image = Owner().GetComponent<engine::Image>();
}

void ButtonChangeLayer::OnStart() {
  isActive = isPreviewActive = isStartActive;
  Change();
  if (!isBlocked && button) Listen(button->onClick, [this] { ChangeLayer(); });
}

void ButtonChangeLayer::ChangeLayer() { ChangeLayer(true); }

void ButtonChangeLayer::ChangeLayer(bool status) {
  isPreviewActive = isActive;
  isActive = status;
  Change();
}

void ButtonChangeLayer::ChangeImage(bool status) {
  if (image) image->sprite = status ? onImage : offImage;
}

void ButtonChangeLayer::Change() {
  ChangeImage(isActive);
  if (isActive) {
    if (controller) controller->ChangeLayer(typeLayer);
    for (const auto& other : anotherButton) {
      if (!other || other.Get() == this) continue;
      other->isPreviewActive = other->isActive;
      other->isActive = false;
      other->Change();
    }
    onShow.Raise(!isPreviewActive);
  }
  onChangeLayer.Raise(isActive);
}
