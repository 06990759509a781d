#include "content/NewLayerView.h"

#include "engine/PrefStore.h"
#include "ui/ButtonTasks.h"

void NewLayerView::OnCreate() { numberSession = engine::PrefStore::GetInt(NUMBER_SESSIONS, 0); }

void NewLayerView::OnStart() {
  const bool even = numberSession % 2 == 0;
  if (popupLayerAnimals) popupLayerAnimals->alpha = even ? VISIBLE : INVISIBLE;
  if (popupLayerTasks) popupLayerTasks->alpha = even ? INVISIBLE : VISIBLE;
  for (const auto& button : buttonChangeLayer)
    if (button) Listen(button->onChangeLayer, [this](bool status) { ClosePopup(status); });
  Listen(ButtonTasks::OnShowPopup(), [this](bool status) { ClosePopup(status); });
}

void NewLayerView::ClosePopup(bool status) {
  if (status) return;
  if (popupLayerAnimals) popupLayerAnimals->alpha = INVISIBLE;
  if (popupLayerTasks) popupLayerTasks->alpha = INVISIBLE;
}
