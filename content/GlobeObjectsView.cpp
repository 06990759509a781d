#include "content/GlobeObjectsView.h"

void GlobeObjectsView::SetObjectsGroupActive(ControllerLayers::TypeLayer type, bool status) {
  using Type = ControllerLayers::TypeLayer;
  switch (type) {
    case Type::Landmarks: ChangeObjects(landmarks, status); break;
    case Type::Animals: ChangeObjects(animals, status); break;
    case Type::Peoples: ChangeObjects(peoples, status); break;
    case Type::Flora: ChangeObjects(flora, status); break;
  }
}

void GlobeObjectsView::SetObjectsGroupActive(bool active) {
  if (parentObject) parentObject->SetActive(active);
}

void GlobeObjectsView::ChangeObjects(const Objects& objs, bool status) {
  for (const auto& object : objs)
    if (object) object->SetActive(status);
}
