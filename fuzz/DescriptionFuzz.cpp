// An object's description ("Label: value" summary lines, "@", fact lines) read into the rows of
// an information panel, as a tap on a sight or an animal shows it.

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "fuzz/FuzzRun.h"
#include "panels/ElementInfoView.h"
#include "panels/ObjectInfoPanelView.h"

namespace {

constexpr int ROWS = 6;

ObjectInfoPanel::ObjectInfoPanelView* BuildPanel() {
  engine::SceneObject* panel = engine::SceneObject::Create("ObjectInfoPanel");
  auto* view = panel->AddComponent<ObjectInfoPanel::ObjectInfoPanelView>();
  for (auto* rows : {&view->summariesObjects, &view->factsObjects})
    for (int k = 0; k < ROWS; ++k) {
      engine::SceneObject* row = engine::SceneObject::Create("Row");
      row->GetTransform().SetParent(&panel->GetTransform());
      auto* element = row->AddComponent<ElementInfoView>();
      for (int column = 0; column < 2; ++column) {
        engine::SceneObject* cell = engine::SceneObject::Create("Column");
        cell->GetTransform().SetParent(&row->GetTransform());
        element->texts.emplace_back(cell->AddComponent<engine::Text>());
      }
      rows->emplace_back(element);
    }
  return view;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  static ObjectInfoPanel::ObjectInfoPanelView* view = (run.Start(), BuildPanel());
  const auto parts = fuzz::Split(data, size, 2);
  view->ShowPanelView(parts[0], parts[0], parts[1]);
  run.Steps(1);
  return 0;
}
