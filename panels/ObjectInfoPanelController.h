#pragma once
// The sights panel or the animals panel: opens for a tap on one of its group's objects or for
// a search result, reports the choice, and turns the globe to the object.

#include <optional>
#include <string>

#include "content/ControllerLayers.h"
#include "content/ServerInfoObject.h"
#include "globe/ObjectSelector.h"
#include "panels/AbstractInfoPanelController.h"
#include "panels/ObjectInfoPanelView.h"
#include "panels/PanelSelection.h"
#include "panels/PanelsManager.h"
#include "services/rateus/ControllerRateUs.h"
#include "ui/AbstractCanvasView.h"

namespace ObjectInfoPanel {

class ObjectInfoPanelController : public AbstractInfoPanelController {
 public:
  ControllerLayers::TypeLayer typeLayer = ControllerLayers::TypeLayer::Landmarks;
  engine::Ref<ObjectInfoPanelView> panelView;
  engine::Ref<AbstractCanvasView> objectInfoPanel;
  engine::Ref<PanelsManager> panelManager;
  engine::Ref<ObjectSelector> objectSelector;
  std::optional<ServerControl::ServerInfoObject> currentObjectInfo;
  engine::Ref<ControllerRateUs> controllerRateUs;
  // Told when this panel opens and closes; optional.
  engine::Ref<PanelSelection> selection;

  void ShowPanel(const std::string& name) override;
  void ClosePanel() override;
  // Hides the globe's selection marker.
  void UnselectObject();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  // Closed by its canvas alone (Escape): the highlight, the preview and the marker go too.
  void OnCanvasClosed();
  // The first catalogue record whose default name or name is `name`, spaces trimmed (the key is
  // the default name).
  static const ServerControl::ServerInfoObject* FindObject(const std::string& name);
  void ReportChoice(const std::string& name);

  engine::Subscription canvasClosed_;
};

}  // namespace ObjectInfoPanel
