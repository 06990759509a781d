#include "content/GlobeObjectNameLabel.h"

#include "content/ServerInfoController.h"

void GlobeObjectNameLabel::OnStart() {
  if (!text) text = Owner().GetComponent<engine::TextMesh>();
  auto* catalogue = ServerControl::ServerInfoController::Instance();
  if (!text || !catalogue) return;
  LocalizeName();
  Listen(catalogue->OnObjectListSetted, [this] { LocalizeName(); });
}

void GlobeObjectNameLabel::LocalizeName() {
  auto* catalogue = ServerControl::ServerInfoController::Instance();
  if (!catalogue || !text) return;
  const ServerControl::ServerInfoObject* record = catalogue->ObjectsInfoList().Find(defaultName);
  text->text = record ? record->name().value_or("") : "";
}
